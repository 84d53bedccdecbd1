#pragma once
// The catalogue: every item of the content folder "Inventory/Items/", the starter pack granted to every player, the
// remote shop values laid over the items, and the questions stations, shop and presents ask of it. What the player
// owns and has chosen lives only in the saved owned items (PlayerData::inventory); the catalogue holds no player
// state. One per scene; the items themselves, with their overrides, are shared by the whole run.

#include "core/items/item.h"
#include "core/remote/remote_records.h"
#include "core/saves/player_data.h"
#include "core/singleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Database : public Singleton<Database> {
public:
    static constexpr const char* ITEMS_PATH = "Inventory/Items/";
    /// The starter pack of a catalogue that was not given one in its scene, so that every scene grants the same.
    static constexpr const char* STARTER_PACK_PATH = "Inventory/StarterPack";

    void Describe(hearth::Fields& fields) override;
    /// Loads the items, grants the starter pack and lays the remote shop values over the items.
    void Setup() override;

    /// Grants the starter items not owned yet, each with its own default selection; saves the owned items.
    void SetStarterPackItems();
    /// Lays the remote shop values over the items by name; an entry naming no item is passed over.
    void SetJSON(const JSONInventoryItems* jsonInventory);

    const std::vector<std::shared_ptr<Inventory::Item>>& Items() const { return items; }
    /// A copy of the catalogue list, for the caller to change.
    std::vector<std::shared_ptr<Inventory::Item>> GetItems() const { return items; }
    std::shared_ptr<Inventory::Item> GetItemByName(std::string_view name) const;

    /// The items whose exact kind is T (a subkind does not count), in catalogue order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsByType() const;
    /// Those of them that the player owns.
    template <class T>
    std::vector<std::shared_ptr<T>> GetInventoryItems() const;
    int GetInventoryItemsCount(const std::type_info& kind) const;
    /// The last owned item of kind T marked selected; else the first owned one; else none.
    template <class T>
    std::shared_ptr<T> GetSelectedItemByType() const;
    /// Makes the item the one chosen among the owned items of its exact kind; saves the owned items.
    void SelectItemByType(const Inventory::Item& item);
    /// Owns every item of the catalogue folder (for testing); saves.
    void GetAllContent();

    /// Whether the saved owned items hold an entry of that name.
    static bool IsOwned(std::string_view name);

    std::shared_ptr<Inventory::StarterPack> starterPack;
    std::vector<std::shared_ptr<Inventory::Item>> items;

private:
    /// The first owned entry of that name, or none.
    static const PlayerData::Item* OwnedEntry(std::string_view name);
};

template <class T>
std::vector<std::shared_ptr<T>> Database::GetItemsByType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const std::shared_ptr<Inventory::Item>& item : items)
        if (item && item->Kind() == typeid(T)) found.push_back(std::static_pointer_cast<T>(item));
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> Database::GetInventoryItems() const {
    std::vector<std::shared_ptr<T>> owned;
    for (std::shared_ptr<T>& item : GetItemsByType<T>())
        if (IsOwned(item->Name())) owned.push_back(std::move(item));
    return owned;
}

template <class T>
std::shared_ptr<T> Database::GetSelectedItemByType() const {
    std::vector<std::shared_ptr<T>> owned = GetInventoryItems<T>();
    if (owned.empty()) return nullptr;
    std::shared_ptr<T> selected = owned.front();
    for (const std::shared_ptr<T>& item : owned) {
        const PlayerData::Item* entry = OwnedEntry(item->Name());
        if (entry && entry->isSelected) selected = item;
    }
    return selected;
}
