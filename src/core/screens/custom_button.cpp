/*
 * Runs a button through press, release and click, all gated by isClickable. Enabling or resetting
 * makes it clickable and plays the pop-in, unless the flags hold either back. A click goes through
 * the virtual OnClick, so subclasses can extend it.
 */
#include "core/screens/custom_button.h"

#include "core/audio/audio_manager.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(CustomButton);

void CustomButton::Describe(hearth::Fields& f) {
    f("scaleOnPress", scaleOnPress);
    f("reusable", reusable);
    f("notSetisClickableOnEnable", notSetisClickableOnEnable);
    f("noShowingAnimation", noShowingAnimation);
}

void CustomButton::Awake() { buttonImage = Owner().Get<hearth::ui::Image>(); }

void CustomButton::OnEnable() {
    if (!notSetisClickableOnEnable) isClickable = true;
    if (!noShowingAnimation) PopIn();
}

void CustomButton::PopIn() {
    Owner().SetLocalScale(0.f);
    // Both tweens are started together; the delay on the second makes it wait for the first, so
    // the button swells to 1.2 in 0.1 seconds and settles at 1 by 0.15.
    Owner().Scale(1.2f, 0.1f).Ease(hearth::Easing::OutCubic);
    Owner().Scale(1.f, 0.05f).Delay(0.1f).Ease(hearth::Easing::InCubic);
}

void CustomButton::ResetState() {
    // Stops tweens still running on the button, which would otherwise work against the new pop-in
    // on the same scale.
    hearth::tween::Kill(OwnerHandle());
    StopAllRoutines();
    if (!notSetisClickableOnEnable) isClickable = true;
    if (!noShowingAnimation) PopIn();
}

void CustomButton::OnPointerDown(const hearth::ui::PointerEvent&) {
    if (!isClickable) return;
    scaleTween_ = Owner().Scale(scaleOnPress, 0.2f);
    Brevano::AudioManager::PlaySfx(&Sounds::clickDown);
}

void CustomButton::OnPointerUp(const hearth::ui::PointerEvent&) {
    if (!isClickable) return;
    // A quick tap ends before the 0.2 second shrink does; it is stopped so that the two tweens
    // don't pull against each other.
    scaleTween_.Kill();
    Owner().Scale(1.f, 0.2f);
    Brevano::AudioManager::PlaySfx(&Sounds::clickUp);
}

void CustomButton::OnPointerClick(const hearth::ui::PointerEvent&) { OnClick(); }

void CustomButton::OnClick() {
    if (!isClickable) return;
    // Cleared before the action runs, so an action that resets the button or makes it clickable
    // again has the last word.
    if (!reusable) isClickable = false;
    if (OnClickAction) OnClickAction();
    UIScreens::Instance().WaitInteractable(0.5f);
}

// Does not look at isClickable, so it works on a spent button too and leaves it as it was.
void CustomButton::InvokeOnClickAction() {
    if (OnClickAction) OnClickAction();
}

void CustomButton::Active() { Owner().SetActive(true); }
void CustomButton::Disable() { Owner().SetActive(false); }
