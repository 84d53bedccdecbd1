/*
 * Runs the take button's two idle loops and its single take. Active starts the loops; a click or
 * the order bubble leads to Take, which stops them, plays the exit and invokes the action.
 * Clearing isClickable there makes whichever comes second do nothing.
 */
#include "ui/buttons/reward_button.h"

#include "ui/buttons/anchored_move.h"
#include "ui/widgets/order_bubble_link.h"

#include "core/audio/vibration_initiator.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(RewardButton);

hearth::Routine PulseLoop(hearth::Handle<hearth::Object> target) {
    co_await hearth::WaitRealtime(0.5f);
    while (target) {
        // The first punch is awaited, the second is not: its 0.6 s runs inside the 1.5 s wait,
        // leaving 0.9 s of rest, and 0.6 + 1.5 gives the 2.1 s cycle.
        co_await target->PunchScale(hearth::Vec3(0.08f), 0.6f, 0, 1.f);
        if (!target) break;
        target->PunchScale(hearth::Vec3(0.08f), 0.6f, 0, 1.f);
        co_await hearth::WaitRealtime(1.5f);
    }
}

void RewardButton::Describe(hearth::Fields& f) {
    CustomButton::Describe(f);
    f("blink", blink);
}

void RewardButton::Active() {
    CustomButton::Active();
    // Active may be called while the loops run; without this stop a second pair would run beside
    // them.
    StopLoops();
    pulse_ = StartRoutine(PulseLoop(OwnerHandle()));
    shine_ = StartRoutine(Shine());
}

void RewardButton::ResetState() {
    CustomButton::ResetState();
    Active();
}

void RewardButton::OnEnable() {
    CustomButton::OnEnable();
    order_bubble::Listen(*this, [this] { Play(); });
}

void RewardButton::OnDisable() { order_bubble::StopListening(*this); }

void RewardButton::OnClick() { Take(); }

void RewardButton::Play() {
    // A button that was already taken leaves the other listeners in place.
    if (Take()) order_bubble::ClearListeners();
}

bool RewardButton::Take() {
    if (!isClickable) return false;
    isClickable = false;
    // The loops stop before the kill, or the pulse could start another punch that fights the
    // shrink.
    StopLoops();
    hearth::tween::Kill(OwnerHandle());
    VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Soft);
    Owner().Scale(1.2f, 0.1f);
    // The delay lets the 0.1 s swell finish first, so the button is gone after 0.4 s.
    Owner().Scale(0.f, 0.3f).Delay(0.1f);
    InvokeOnClickAction();
    return true;
}

void RewardButton::StopLoops() {
    StopRoutine(pulse_);
    StopRoutine(shine_);
}

hearth::Routine RewardButton::Shine() {
    for (;;) {
        hearth::ui::RectTransform* strip = blink.Get();
        // Without a strip the shine ends and the pulse goes on alone.
        if (!strip) co_return;
        co_await MoveAnchored(*strip, {700.f, strip->AnchoredPosition().y}, 0.5f).Ease(hearth::Easing::Linear);
        co_await hearth::WaitRealtime(2.f);
        if (hearth::ui::RectTransform* back = blink.Get()) back->SetAnchoredPosition({0.f, back->AnchoredPosition().y});
    }
}
