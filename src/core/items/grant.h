#pragma once
// Giving the player a catalogue item with no screen (a level's gifts, a loot-box prize): reported once as gained
// for free, owned, chosen where it can be, and for a knife made the knife in hand.

#include "core/items/item.h"

namespace Inventory {

/// Nothing when the item is owned already.
void GrantWithoutScreen(const Item& item);

}  // namespace Inventory
