/*
 * Finds the table item a seat belongs to and passes on its multiplier.
 */
#include "world/idle/customer_slot.h"

#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"

#include "world/idle/room_item.h"

#include "platform/scene/object.h"

namespace Idle {

HEARTH_COMPONENT_NAMED(CustomerSlot, "Idle.CustomerSlot");

void CustomerSlot::Describe(hearth::Fields& f) {
    f("pathCreator", pathCreator);
    f("item", item_);
}

RoomItem* CustomerSlot::Item() {
    // An item already set skips the search; a search that finds nothing is repeated on the next
    // call.
    if (!item_) item_ = Owner().GetInParent<RoomItem>(true);
    return item_.Get();
}

float CustomerSlot::Multiplier() {
    RoomItem* table = Item();
    return table ? table->Multiplier() : 1.f;
}

}  // namespace Idle
