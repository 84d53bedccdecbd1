/*
 * Announces the opened kitchen with a sound and a fade, then passes the collect tap on to the
 * room. The tap blocks the camera drag, starts the sign's FocusHide and closes the popup without
 * waiting for it. The callback given to the sign frees the drag and activates the kitchen's items.
 */
#include "ui/screens/room/screen_kitchen_unlocked.h"

#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/room.h"
#include "world/idle/room_camera_mover.h"
#include "world/idle/room_shower.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(ScreenKitchenUnlocked);

namespace {
constexpr float kFadeIn = 0.4f;
constexpr float kFadeOut = 0.5f;
}  // namespace

void ScreenKitchenUnlocked::Describe(hearth::Fields& f) {
    f("collectButton", collectButton);
    f("canvasGroup", canvasGroup);
}

void ScreenKitchenUnlocked::Awake() {
    if (!canvasGroup) canvasGroup = Owner().Get<hearth::ui::CanvasGroup>();
}

bool ScreenKitchenUnlocked::IsShowing() const { return Owner().ActiveSelf(); }

void ScreenKitchenUnlocked::Show(bool) {
    Owner().SetActive(true);
    Brevano::AudioManager::PlaySfx(&Sounds::unlockDefault);
    if (canvasGroup) {
        // Stops a fade-out still running from Hide, which would otherwise pull the alpha back
        // down.
        hearth::tween::Kill(hearth::TweenTarget(canvasGroup.Get()));
        canvasGroup->alpha = 0.f;
        hearth::ui::FadeAlpha(*canvasGroup, 1.f, kFadeIn);
    }
    if (collectButton) collectButton->OnClickAction = [this] { OnCollectClick(); };
}

void ScreenKitchenUnlocked::Hide(bool immediately) {
    if (immediately || !canvasGroup) {
        Owner().SetActive(false);
        return;
    }
    hearth::Handle<hearth::Object> self = OwnerHandle();
    hearth::tween::Kill(hearth::TweenTarget(canvasGroup.Get()));
    hearth::ui::FadeAlpha(*canvasGroup, 0.f, kFadeOut).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void ScreenKitchenUnlocked::OnCollectClick() {
    RoomCameraMover::IsEnabled = false;
    VibrationInitiator::Instance().QuickVibrate();
    Room* room = RoomShower::Instance().room();
    hearth::Handle<Room> shown(room);
    auto done = [shown] {
        // The drag comes back before the room is checked, so it is freed even if the room has gone
        // in the meantime.
        RoomCameraMover::IsEnabled = true;
        if (shown && shown->Kitchen()) shown->Kitchen()->ActivateItems();
    };
    // With no room the sign is null as well, so both cases end in the direct call.
    if (KitchenUnlockDisplay* sign = room ? room->UnlockDisplay() : nullptr)
        sign->FocusHide(done);
    else
        done();  // no sign to visit: the drag must not stay off
    Hide(false);
}
