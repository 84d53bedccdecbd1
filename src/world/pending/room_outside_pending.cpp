// SCAFFOLDING for the room_outside branch, dropped when the idle room's owners land: the Describe and registration
// of the room components the kitchen and street templates carry, so they load and can be photographed. No
// behaviour lives here; every body is the plainest default.

#include "world/idle/customer_slot.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/idle_persons_queue.h"
#include "world/idle/room_cars.h"
#include "world/idle/room_item.h"

#include "ui/screens/room/upgrade_button.h"

#include "platform/base/enum_names.h"

HEARTH_ENUM_NAMES(RoomItem::RoomType, MainHall, Kitchen);

HEARTH_COMPONENT(RoomItem);
HEARTH_COMPONENT(IdleKitchen);
HEARTH_COMPONENT(KitchenUnlockDisplay);
HEARTH_COMPONENT(IdlePersonsQueue);
HEARTH_COMPONENT(RoomCars);

void RoomItem::State::Describe(hearth::Fields& f) {
    f("stateTemplate", stateTemplate);
    f("price", price);
    f("multiplier", multiplier);
    f("points", points);
    f("byReward", byReward);
    f("currencyType", currencyType);
}

void RoomItem::Describe(hearth::Fields& f) {
    f("startItemLevel", startItemLevel);
    f("itemType", itemType);
    f("room", room);
    f("states", states);
    f("upgradeButtonPosition", upgradeButtonPosition);
    f("upgradeButtonTemplate", upgradeButtonTemplate);
    f("showUpgradeAnimation", showUpgradeAnimation);
}
void RoomItem::OnEnable() {}

void IdleKitchen::Describe(hearth::Fields& f) { f("_items", _items); }
void IdleKitchen::Awake() {}

void KitchenUnlockDisplay::Describe(hearth::Fields& f) {
    f("_hidePanel", _hidePanel);
    f("fx", fx);
    f("_infoText", _infoText);
    f("_eye", _eye);
}

void IdlePersonsQueue::Describe(hearth::Fields& f) { f("_personsSpawnPositions", _personsSpawnPositions); }
void IdlePersonsQueue::OnEnable() {}

void RoomCars::Describe(hearth::Fields& f) {
    f("cars", cars);
    f("minTimeRest", minTimeRest);
    f("maxTimeRest", maxTimeRest);
    f("followerSpeed", followerSpeed);
    f("paths", paths);
}
void RoomCars::OnEnable() {}
void RoomCars::OnDisable() {}

namespace Idle {
HEARTH_COMPONENT_NAMED(CustomerSlot, "Idle.CustomerSlot");
void CustomerSlot::Describe(hearth::Fields& f) { f("pathCreator", pathCreator); }
}  // namespace Idle
