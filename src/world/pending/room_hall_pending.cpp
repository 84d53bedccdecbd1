// SCAFFOLDING, dropped at merge: the field lists and registrations of the room's components, so that the room's
// template loads, is photographed and is checked against the remote room table before the classes themselves land.
// Each body here is as small as it can be; the real definitions replace the whole file.

#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "world/idle/customer_slot.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/room.h"
#include "world/idle/room_camera_mover.h"
#include "world/idle/room_item.h"

HEARTH_COMPONENT(Room);
HEARTH_COMPONENT(IdleGame);
HEARTH_COMPONENT(RoomItem);
HEARTH_COMPONENT(RoomCameraMover);
HEARTH_COMPONENT(IdleCameraMover);
HEARTH_COMPONENT(IdleKitchen);
HEARTH_COMPONENT(KitchenUnlockDisplay);
namespace Idle {
// The registered name is spelled out here and includes the namespace, unlike the plain
// registrations above.
HEARTH_COMPONENT_NAMED(CustomerSlot, "Idle.CustomerSlot");
}

// Each call ties a name to the member that takes its value. The strings are the keys the template
// is read by, so renaming a member must leave its key alone or change the template with it.
void Room::Describe(hearth::Fields& fields) {
    fields("eye", eye);
    fields("_tutorialTableId", _tutorialTableId);
    fields("_idleKitchen", _idleKitchen);
    fields("roomItems", roomItems);
    fields("UpgradeEffectTransform", UpgradeEffectTransform);
    fields("UpgradeKitchenEffectTransform", UpgradeKitchenEffectTransform);
    fields("_upgradeFenceEffectTransforms", _upgradeFenceEffectTransforms);
    // The key repeats the member's spelling letter for letter; a corrected spelling on one side
    // only would no longer match.
    fields("_upgradeOutsideTressEffectTransforms", _upgradeOutsideTressEffectTransforms);
    fields("_upgradeOutsideLampsEffectTransforms", _upgradeOutsideLampsEffectTransforms);
    fields("_kitchenUnlockDisplay", _kitchenUnlockDisplay);
    fields("_kitchenUnlockSteps", _kitchenUnlockSteps);
    fields("crystalsTutor", crystalsTutor);
}
// With these hooks empty, enabling the room or running a frame changes nothing, and its fields
// stay as the template set them.
void Room::OnEnable() {}
void Room::OnDisable() {}
void Room::LateUpdate() {}

// Describes a single state of an item, so price, multiplier, points and currency belong to each
// state and not to the item as a whole.
void RoomItem::State::Describe(hearth::Fields& f) {
    f("stateTemplate", stateTemplate);
    f("price", price);
    f("multiplier", multiplier);
    f("points", points);
    f("byReward", byReward);
    f("currencyType", currencyType);
}
void RoomItem::Describe(hearth::Fields& fields) {
    fields("startItemLevel", startItemLevel);
    fields("itemType", itemType);
    fields("room", room);
    fields("states", states);
    fields("upgradeButtonPosition", upgradeButtonPosition);
    fields("upgradeButtonTemplate", upgradeButtonTemplate);
    fields("showUpgradeAnimation", showUpgradeAnimation);
    // This list goes on where the one in room_outside_pending.cpp stops, at showUpgradeAnimation.
    // Joining the two must keep these last five keys, or values a template holds for them are no
    // longer read.
    fields("upgradeButton", upgradeButton);
    fields("stateInstance", stateInstance);
    fields("_isSpawned", _isSpawned);
    fields("IsHided", IsHided);
    fields("_isSetTutorialFinger", _isSetTutorialFinger);
}

// Written outside the namespace block, so the class name needs its Idle:: prefix.
void Idle::CustomerSlot::Describe(hearth::Fields& fields) { fields("pathCreator", pathCreator); }

// Working values such as dragVelocity, isDrag and prevCameraPos are listed beside speed, so they
// too start from whatever the template holds. The empty Awake and Update below leave them that
// way.
void RoomCameraMover::Describe(hearth::Fields& fields) {
    fields("cameraPositionTransform", cameraPositionTransform);
    fields("cameraTransform", cameraTransform);
    fields("speed", speed);
    fields("center", center);
    fields("dragVelocity", dragVelocity);
    fields("isDrag", isDrag);
    fields("movingPoint", movingPoint);
    fields("prevCameraPos", prevCameraPos);
    fields("borderPointsParent", borderPointsParent);
    fields("borderPoints", borderPoints);
    fields("start1", start1);
    fields("end1", end1);
}
void RoomCameraMover::Awake() {}
void RoomCameraMover::OnEnable() {}
void RoomCameraMover::OnDisable() {}
void RoomCameraMover::Update() {}

// This key has a leading underscore and RoomCameraMover's speed has none, so the two components'
// entries cannot be swapped in a template.
void IdleCameraMover::Describe(hearth::Fields& fields) { fields("_speed", _speed); }
void IdleCameraMover::Update() {}

void IdleKitchen::Describe(hearth::Fields& fields) { fields("_items", _items); }
void IdleKitchen::Awake() {}

// The same four keys stand in room_outside_pending.cpp. A key changed in one list has to change in
// the other, or a template loads differently depending on which definition is linked.
void KitchenUnlockDisplay::Describe(hearth::Fields& fields) {
    fields("_hidePanel", _hidePanel);
    fields("fx", fx);
    fields("_infoText", _infoText);
    fields("_eye", _eye);
}
