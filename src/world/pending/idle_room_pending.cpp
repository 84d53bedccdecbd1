// Scaffolding of the idle_room branch: the smallest stand-ins for neighbours' operations that the room calls, so the
// branch links on its own. Removed at merge, when the real definitions arrive. Nothing here is finished work.

#include "world/city/leader_board_system.h"
#include "world/idle/idle_model.h"

#include "ui/screens/room/screen_kitchen_unlocked.h"
#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/screens/room/widget_idle_progress.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "ui/tutorials/room/widget_idle_focus.h"

#include "platform/scene/object.h"

// Idle::IdleModel (idle_economy): registered so that the scene's Idle object loads; only the effect template is read.
namespace Idle {
HEARTH_COMPONENT_NAMED(IdleModel, "Idle.IdleModel");
void IdleModel::Describe(hearth::Fields& f) { f("upgradeEffect", upgradeEffect); }
void IdleModel::Setup() {}
void IdleModel::Start() {}
void IdleModel::Update() {}
void IdleModel::CutomerModel::Describe(hearth::Fields&) {}
void IdleModel::Launch() {}
void IdleModel::Stop() {}
void IdleModel::ModifyUpdate() {}
}  // namespace Idle

// ScreenRoom, WidgetIdleMoney, WidgetIdleProgress, ScreenKitchenUnlocked (idle_economy).
// Only the three fields the stand-in room screen of this branch sets (content/ui/screens/room/pending_room_screen).
void ScreenRoom::Describe(hearth::Fields& f) {
    f("backButton", backButton);
    f("buttonsView", buttonsView);
    f("backgroundButton", backgroundButton);
}
HEARTH_COMPONENT(ScreenRoom);
void ScreenRoom::Start() {}
void ScreenRoom::Show(bool) { Owner().SetActive(true); }
void ScreenRoom::Hide(bool) { Owner().SetActive(false); }
void ScreenRoom::SetButtonsClickable(bool) {}
void ScreenRoom::StartWorldTutorial() {}

void WidgetIdleMoney::Describe(hearth::Fields&) {}
void WidgetIdleMoney::Show(bool) { Owner().SetActive(true); }
void WidgetIdleMoney::Hide(bool) { Owner().SetActive(false); }
void WidgetIdleMoney::SetFillAmount(float) {}
void WidgetIdleMoney::SetLevel(int) {}
void WidgetIdleMoney::UpdateLevelDisplay() {}

void WidgetIdleProgress::Describe(hearth::Fields&) {}
void WidgetIdleProgress::Show(bool) { Owner().SetActive(true); }
void WidgetIdleProgress::Hide(bool) { Owner().SetActive(false); }
void WidgetIdleProgress::SetProgress(float, bool) {}
float WidgetIdleProgress::CurrentProgressValue() const { return 0.f; }
void WidgetIdleProgress::StartSpawnDiamondsProcess(hearth::Object&, hearth::Object*, float, unsigned) {}

void ScreenKitchenUnlocked::Describe(hearth::Fields&) {}
void ScreenKitchenUnlocked::Awake() {}
void ScreenKitchenUnlocked::Show(bool) {}
void ScreenKitchenUnlocked::Hide(bool) {}
bool ScreenKitchenUnlocked::IsShowing() const { return false; }

// ObjectFocuser, WidgetIdleFocus, CrystalsTutor (room_tutorials).
HEARTH_COMPONENT(ObjectFocuser);
void ObjectFocuser::Describe(hearth::Fields&) {}

void WidgetIdleFocus::Describe(hearth::Fields&) {}
void WidgetIdleFocus::Show(bool) {}
void WidgetIdleFocus::Hide(bool) {}
void WidgetIdleFocus::StartTutorialFocus(hearth::Object*, hearth::Object*, hearth::ui::Image*, hearth::Object*) {}
void WidgetIdleFocus::ActivateBarFocus() {}

void CrystalsTutor::Describe(hearth::Fields&) {}
void CrystalsTutor::Awake() {}
void CrystalsTutor::StartTutorial() {}

// LeaderBoardSystem (city).
void LeaderBoardSystem::Describe(hearth::Fields&) {}
void LeaderBoardSystem::OnUpgrade() {}
