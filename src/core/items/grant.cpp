/*
 * Adds an unowned item to the player's saved entries, reporting the gain first and then selecting
 * or equipping it where that applies.
 */
#include "core/items/grant.h"

#include "core/items/database.h"
#include "core/saves/player_data.h"

#include "platform/sdk/quibkit.h"

#include <algorithm>
#include <cctype>

namespace Inventory {

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void GrantWithoutScreen(const Item& item) {
    const std::string name = item.Name();
    if (Database::IsOwned(name)) return;
    Database& database = Database::Instance();
    // Counted before the item is added: with two knives owned, a third reports 2.
    QuibKit::trackItem(Lower(name), database.GetInventoryItemsCount(item.Kind()), QuibKitInternal::SourceType::Free,
                       {{"type", Lower(item.TypeName())}, {"source", "screen_present"}});
    PlayerData& player = PlayerData::Instance();
    // The entry must exist before SelectItemByType, which only flags entries already in the list.
    player.inventory.Value().push_back({name, false});
    if (item.canSelect) database.SelectItemByType(item);
    player.inventory.Save();
    if (item.Kind() == typeid(Knife)) {
        player.currentKnife.Value().name = name;
        player.currentKnife.Save();
    }
}

}  // namespace Inventory
