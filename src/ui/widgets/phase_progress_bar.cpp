/*
 * Drives a progress bar with two smiles from values pushed in by its stage. Activate takes the
 * border, clears any hide in progress and starts the entrance; UpdatePgrogressBar then eases the
 * fill and pulses a smile when its threshold is crossed in either direction. Hide plays the exit
 * and switches the owner off. The two pulsed flags remember which smiles are lit, so an effect
 * plays once per crossing and not on every update.
 */
#include "ui/widgets/phase_progress_bar.h"

#include "ui/screens/order_result/screen_order_completion.h"

#include "platform/animation/animator.h"
#include "platform/math/math.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(PhaseProgressBar);

void PhaseProgressBar::Describe(hearth::Fields& f) {
    f("_progressImage", _progressImage);
    f("_borderSlider", _borderSlider);
    f("burstEffect", burstEffect);
    f("_badSmileTransform", _badSmileTransform);
    f("_goodSmileTransform", _goodSmileTransform);
    f("_badSmileImage", _badSmileImage);
    f("_goodSmileImage", _goodSmileImage);
    f("_badSmileBackground", _badSmileBackground);
    f("_goodSmileBackground", _goodSmileBackground);
    f("_startColor", _startColor);
    f("_targetColor", _targetColor);
}

void PhaseProgressBar::Awake() { Owner().SetActive(false); }

void PhaseProgressBar::Activate(float) {
    // The border comes as a percentage and is kept as a fraction: 40 becomes 0.4, on the same
    // scale as barValue.
    _badBorderValue = ScreenOrderCompletion::badResultBorder() / 100.f;
    if (_borderSlider) _borderSlider->SetValue(_badBorderValue, false);
    // A hide on its way would shrink and switch off the bar under this showing.
    StopRoutine(hiding_);
    // Stopping the routine is not relied on to end the scale tweens it began, so those of the bar
    // and of both smiles are killed too before their scales are zeroed.
    hearth::tween::Kill(OwnerHandle());
    Owner().SetLocalScale(0.f);
    for (const auto& smile : {_badSmileTransform, _goodSmileTransform})
        if (smile) {
            hearth::tween::Kill(smile->OwnerHandle());
            smile->Owner().SetLocalScale(0.f);
        }
    Owner().SetActive(true);
    StartRoutine(Showing());
}

hearth::Routine PhaseProgressBar::Showing() {
    Owner().Scale(1.f, 0.3f);
    co_await hearth::Wait(0.3f);
    if (_badSmileTransform) _badSmileTransform->Owner().Scale(1.f, 0.3f);
    co_await hearth::Wait(0.1f);
    if (_goodSmileTransform) _goodSmileTransform->Owner().Scale(1.f, 0.3f);
}

void PhaseProgressBar::UpdatePgrogressBar(float barValue) {
    // Each call starts from the fill the last one left, so the bar trails barValue and its speed
    // depends on how often this is called.
    if (_progressImage) _progressImage->fillAmount = hearth::SmoothStep(_progressImage->fillAmount, barValue, 0.2f);
    // The border is judged on the stage's own value, the full bar on the eased fill.
    if (barValue > _badBorderValue && !_isBadSmilePulsed) {
        // Both border tests are strict, so a value equal to the border changes nothing: with 0.5,
        // 0.51 lights the smile, 0.5 keeps its state and 0.49 dims it.
        Pulse(_badSmileTransform.Get(), _badSmileImage.Get(), _badSmileBackground.Get(), true);
        _isBadSmilePulsed = true;
    } else if (barValue < _badBorderValue && _isBadSmilePulsed) {
        Pulse(_badSmileTransform.Get(), _badSmileImage.Get(), _badSmileBackground.Get(), false);
        _isBadSmilePulsed = false;
    }
    const float fill = FillAmount();
    if (fill >= GOOD_FILL && !_isGoodSmilePulsed) {
        Pulse(_goodSmileTransform.Get(), _goodSmileImage.Get(), _goodSmileBackground.Get(), true);
        _isGoodSmilePulsed = true;
    } else if (fill < GOOD_FILL && _isGoodSmilePulsed) {
        Pulse(_goodSmileTransform.Get(), _goodSmileImage.Get(), _goodSmileBackground.Get(), false);
        _isGoodSmilePulsed = false;
    }
}

void PhaseProgressBar::Pulse(hearth::ui::RectTransform* smile, hearth::ui::Image* face, hearth::ui::Image* background,
                             bool reached) {
    // The burst and the animation belong to reaching only; dimming just tweens the background back
    // to _startColor.
    if (reached) {
        if (smile && burstEffect)
            if (hearth::Handle<hearth::Object> burst = burstEffect->Instantiate(smile->OwnerHandle())) {
                burst->SetPosition(smile->Owner().Position() + hearth::Vec3(0.f, 15.f, 0.f));
                burst->SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
                burst->SetAsFirstSibling();
            }
        if (face)
            if (hearth::Animator* animator = face->Owner().Get<hearth::Animator>()) animator->SetTrigger("achieve");
    }
    if (background) hearth::ui::TweenColor(*background, reached ? _targetColor : _startColor, 0.3f);
}

// The handle is kept so that Activate can stop this routine before its last step switches the bar
// off.
void PhaseProgressBar::Hide() { hiding_ = StartRoutine(Hiding()); }

hearth::Routine PhaseProgressBar::Hiding() {
    for (const auto& smile : {_badSmileTransform, _goodSmileTransform})
        if (smile) smile->Owner().Scale(0.f, 0.3f);
    co_await hearth::Wait(0.3f);
    Owner().Scale(0.f, 0.3f);
    // Slightly longer than the 0.3 s shrink, so the bar has finished it before being switched off,
    // 0.65 s after Hide.
    co_await hearth::Wait(0.35f);
    Owner().SetActive(false);
}
