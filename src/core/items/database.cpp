/*
 * Loads the item catalogue, grants the starter pack and overlays remote shop values, then answers
 * questions by joining two lists: the catalogue items and the player's saved entries. Item names
 * are the only link between them, so kinds are always looked up on the catalogue side. Methods
 * that change ownership or selection edit the saved list in place and then save it.
 */
#include "core/items/database.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/sdk/quibkit.h"

#include <filesystem>

HEARTH_COMPONENT(Database);

void Database::Describe(hearth::Fields& f) { f("starterPack", starterPack); }

void Database::Setup() {
    hearth::Content& content = hearth::Content::Current();
    // Items load first because SetJSON finds its targets in this list. The grant precedes the
    // overlay, so an isDefaultSelected laid on by this call comes too late for entries the grant
    // adds.
    items = content.LoadAll<Inventory::Item>(ITEMS_PATH);
    // A pack set in the scene wins. The file check leaves starterPack null when there is no such
    // file, and then nothing is granted.
    if (!starterPack && std::filesystem::exists(content.FilePath(std::string(STARTER_PACK_PATH) + ".json")))
        starterPack = content.Load<Inventory::StarterPack>(STARTER_PACK_PATH);
    SetStarterPackItems();
    std::optional<JSONInventoryItems> remote =
        ReadRemoteRecord<JSONInventoryItems>(QuibKit::gameConfig().json_inventory, "json_inventory");
    SetJSON(remote ? &*remote : nullptr);
}

void Database::SetStarterPackItems() {
    PlayerPrefsData<std::vector<PlayerData::Item>>& owned = PlayerData::Instance().inventory;
    if (starterPack) {
        for (const std::shared_ptr<Inventory::Item>& item : starterPack->items) {
            // IsOwned reads the list being extended, so an item listed twice in the pack is added
            // once, and entries owned earlier keep their selection.
            if (!item || IsOwned(item->Name())) continue;
            owned.Value().push_back({item->Name(), item->isDefaultSelected});
        }
    }
    owned.Save();
}

void Database::SetJSON(const JSONInventoryItems* jsonInventory) {
    if (!jsonInventory) {
        hearth::log::Info("Null JSON Room");
        return;
    }
    for (const JSONInventoryItems::JSONInventoryItem& entry : jsonInventory->items) {
        std::shared_ptr<Inventory::Item> item = GetItemByName(entry.name);
        if (!item) continue;
        // Writes into the shared item objects, so every holder sees the new values. When two
        // entries carry one name, the later wins.
        item->isVisible = entry.isVisible;
        item->canBuy = entry.canBuy;
        item->currency = entry.currency;
        item->price = entry.price;
        item->showName = entry.showName;
        item->order = entry.order;
        item->isDefaultSelected = entry.isDefaultSelected;
    }
    hearth::log::Info("JSON Room load done!");
}

std::shared_ptr<Inventory::Item> Database::GetItemByName(std::string_view name) const {
    for (const std::shared_ptr<Inventory::Item>& item : items)
        if (item && item->Name() == name) return item;
    return nullptr;
}

int Database::GetInventoryItemsCount(const std::type_info& kind) const {
    int count = 0;
    // Counts catalogue items, not saved entries: an owned name that no catalogue item bears adds
    // nothing.
    for (const std::shared_ptr<Inventory::Item>& item : items)
        if (item && item->Kind() == kind && IsOwned(item->Name())) ++count;
    return count;
}

void Database::SelectItemByType(const Inventory::Item& chosen) {
    PlayerPrefsData<std::vector<PlayerData::Item>>& owned = PlayerData::Instance().inventory;
    for (const std::shared_ptr<Inventory::Item>& item : items) {
        if (!item || item->Kind() != chosen.Kind()) continue;
        // Clears the flag on the kind's other owned items as it sets the chosen one. The chosen
        // item must be owned beforehand; otherwise none stays selected and GetSelectedItemByType
        // falls back to the first owned.
        for (PlayerData::Item& entry : owned.Value())
            if (entry.name == item->Name()) {
                entry.isSelected = item->Name() == chosen.Name();
                break;
            }
    }
    owned.Save();
}

void Database::GetAllContent() {
    PlayerPrefsData<std::vector<PlayerData::Item>>& owned = PlayerData::Instance().inventory;
    for (const std::shared_ptr<Inventory::Item>& item : hearth::Content::Current().LoadAll<Inventory::Item>(ITEMS_PATH))
        if (!IsOwned(item->Name())) owned.Value().push_back({item->Name(), item->isDefaultSelected});
    owned.Save();
}

bool Database::IsOwned(std::string_view name) { return OwnedEntry(name) != nullptr; }

// The pointer leads into the saved vector, so use it before anything is added there.
const PlayerData::Item* Database::OwnedEntry(std::string_view name) {
    for (const PlayerData::Item& entry : PlayerData::Instance().inventory.Value())
        if (entry.name == name) return &entry;
    return nullptr;
}
