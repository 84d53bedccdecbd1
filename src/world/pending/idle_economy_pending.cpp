// Scaffolding: the smallest stand-ins for operations of the idle room's neighbours that this branch calls before
// their own definitions meet it. Nothing here is the room's behaviour; it goes when the real ones arrive.

#include "platform/scene/object.h"
#include "ui/tutorials/room/widget_idle_focus.h"

#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/idle_progress.h"
#include "world/idle/room.h"
#include "world/idle/room_item.h"
#include "world/idle/room_shower.h"

void Room::Describe(hearth::Fields&) {}
void Room::OnEnable() {}
void Room::OnDisable() {}
void Room::LateUpdate() {}
void Room::UpdateAllButtons() {}
float Room::GetMultiplier(const std::vector<RoomItem::ItemType>&) const { return 1.f; }

void RoomItem::Describe(hearth::Fields&) {}
void RoomItem::OnEnable() {}
float RoomItem::Multiplier() const { return 1.f; }

void RoomShower::Describe(hearth::Fields&) {}
void RoomShower::Setup() {}
Room* RoomShower::GetInstanceRoom() { return nullptr; }

void IdleProgress::Describe(hearth::Fields&) {}
void IdleProgress::Start() {}
void IdleProgress::UpdateDisplay(UpgradeButton*, bool) {}
int IdleProgress::CurrentUpdatesCount() const { return 0; }

void IdleKitchen::Describe(hearth::Fields&) {}
void IdleKitchen::Awake() {}
void IdleKitchen::ActivateItems() {}
void KitchenUnlockDisplay::Describe(hearth::Fields&) {}
void KitchenUnlockDisplay::FocusHide(std::function<void()> action) {
    if (action) action();
}

void WidgetIdleFocus::StartTutorialUpgrade() {}
void WidgetIdleFocus::Describe(hearth::Fields&) {}
void WidgetIdleFocus::Show(bool) {}
void WidgetIdleFocus::Hide(bool) {}
