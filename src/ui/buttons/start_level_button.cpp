/*
 * Drives a start from tap to action. OnEnable puts the button at rest and subscribes it to the
 * order bubble; a click or the bubble then goes through Begin, which disarms the button and
 * launches the derived Animate. Each animation invokes the action itself, so a new one has to do
 * so too or the level never starts.
 */
#include "ui/buttons/start_level_button.h"

#include "ui/buttons/anchored_move.h"
#include "ui/widgets/order_bubble_link.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(RollButton);
HEARTH_COMPONENT(SqueezeButton);
HEARTH_COMPONENT(WokButton);

void StartLevelButton::Describe(hearth::Fields& f) {
    CustomButton::Describe(f);
    f("buttonAnimation", buttonAnimation);
}

void StartLevelButton::OnEnable() {
    // The last start's move may still run (tweens go on while hidden): it must not carry the button away again.
    hearth::tween::Kill(OwnerHandle());
    CustomButton::OnEnable();
    ResetLook();
    order_bubble::Listen(*this, [this] { Play(); });
}

void StartLevelButton::OnDisable() { order_bubble::StopListening(*this); }

void StartLevelButton::OnClick() { Begin(true); }

void StartLevelButton::Play() {
    // A button that is already disarmed must not clear the bubble's listeners, so this depends on
    // Begin's answer.
    if (Begin(false)) order_bubble::ClearListeners();
}

bool StartLevelButton::Begin(bool withSound) {
    if (!isClickable) return false;
    // Cleared before the routine starts, so a second tap during the animation cannot launch it
    // twice.
    isClickable = false;
    VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Soft);
    if (withSound) Brevano::AudioManager::PlaySfx(StartSound());
    StartRoutine(Animate());
    return true;
}

void StartLevelButton::ShowFrame(std::size_t i) {
    hearth::ui::Image* image = buttonImage.Get();
    // With no frames at all the current sprite stays, and the animations still run on to their
    // action.
    if (!image || i >= buttonAnimation.size()) return;
    image->sprite = buttonAnimation[i];
    image->SetNativeSize();
}

// Each frame stays for two rendered frames, so its speed follows the frame rate. Ten sprites at 60
// fps take about 0.33 s, which puts the action near 0.07 + 0.33 + 0.26 = 0.66 s, with about 0.64 s
// of the slide still to run.
hearth::Routine StartLevelButton::PlayThenSlideRight() {
    co_await hearth::WaitRealtime(0.07f);
    for (std::size_t i = 0; i < buttonAnimation.size(); ++i) {
        ShowFrame(i);
        co_await hearth::NextFrame();
        co_await hearth::NextFrame();
    }
    Owner().MoveLocalX(1000.f, 0.9f);
    co_await hearth::WaitRealtime(0.26f);
    InvokeOnClickAction();
}

hearth::ui::RectTransform* StartLevelButton::Rect() const { return hearth::ui::RectOf(Owner()); }

namespace {
void SetLocalX(hearth::Object& object, float x) {
    hearth::Vec3 at = object.LocalPosition();
    at.x = x;
    object.SetLocalPosition(at);
}
}  // namespace

void RollButton::ResetLook() {
    ShowFrame(0);
    // Undoes the slide, which moves the object's local x.
    SetLocalX(Owner(), 0.f);
}

hearth::Routine RollButton::Animate() { return PlayThenSlideRight(); }

void SqueezeButton::ResetLook() {
    ShowFrame(0);
    if (hearth::ui::RectTransform* rect = Rect()) {
        hearth::Vec2 at = rect->AnchoredPosition();
        // Only x is put back, because the slide leaves y alone; the bowl below does the reverse.
        rect->SetAnchoredPosition({205.f, at.y});
    }
}

hearth::Routine SqueezeButton::Animate() { return PlayThenSlideRight(); }

void WokButton::ResetLook() {
    ShowFrame(0);
    if (hearth::ui::RectTransform* rect = Rect()) {
        hearth::Vec2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition({at.x, 0.f});
    }
}

hearth::Routine WokButton::Animate() {
    co_await hearth::WaitRealtime(0.07f);
    // The drop is not awaited, so the frames play during the fall.
    if (hearth::ui::RectTransform* rect = Rect())
        MoveAnchored(*rect, {rect->AnchoredPosition().x, -700.f}, 0.7f).Ease(hearth::Easing::Flash);
    for (std::size_t i = 0; i < buttonAnimation.size(); ++i) {
        ShowFrame(i);
        co_await hearth::NextFrame();
    }
    // Counted from the last frame: ten sprites at 60 fps bring the action at about 0.07 + 0.17 +
    // 0.6 = 0.84 s, just after the 0.7 s drop has ended.
    co_await hearth::WaitRealtime(0.6f);
    InvokeOnClickAction();
}
