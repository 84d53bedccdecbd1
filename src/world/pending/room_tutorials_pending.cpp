// Scaffolding: the smallest definitions of the room's neighbours that the tutorials call, until their own land.
// Deleted at merge.

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/room.h"
#include "world/idle/room_item.h"
#include "world/idle/room_shower.h"

// Gives empty bodies to setup, description, display and click methods of five types, so that calls
// to them link and return with no effect. The Describe bodies register no field with the Fields
// they are given. Each member may be defined only once per program, so a body here cannot stay
// beside a full one.
void RoomShower::Describe(hearth::Fields&) {}
void RoomShower::Setup() {}

void RoomItem::OnEnable() {}
void RoomItem::ActivateTutorialTouch() {}

void UpgradeButton::Describe(hearth::Fields&) {}
void UpgradeButton::OnEnable() {}
void UpgradeButton::OnPointerClick(const hearth::ui::PointerEvent&) {}
void UpgradeButton::OnClick() {}

void ScreenRoom::Describe(hearth::Fields&) {}
void ScreenRoom::Start() {}
void ScreenRoom::Show(bool) {}
void ScreenRoom::Hide(bool) {}
void ScreenRoom::SetButtonsClickable(bool) {}

void WidgetIdleMoney::Describe(hearth::Fields&) {}
void WidgetIdleMoney::Show(bool) {}
void WidgetIdleMoney::Hide(bool) {}
