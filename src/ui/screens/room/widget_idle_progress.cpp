/*
 * Shows the progress toward a present as a filled image and a slider, and sends diamonds from a
 * bought item to the slider. SetProgress writes the fill at once but normally leaves the slider
 * alone, because a diamond flight moves it step by step. StartSpawnDiamondsProcess splits the
 * distance into equal shares, and the SpawnDiamonds routine adds one share per diamond.
 * _isSpawnMoneyProcess allows one flight at a time, and Hide uses it to finish a flight that is
 * still running.
 */
#include "ui/screens/room/widget_idle_progress.h"

#include "world/idle/idle_model.h"
#include "world/idle/idle_progress.h"
#include "world/money/money_particle_part.h"

#include "core/audio/vibration_initiator.h"

#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"

#include <algorithm>

HEARTH_COMPONENT(WidgetIdleProgress);

namespace {
constexpr float kPopSeconds = 0.3f;
constexpr float kDiamondGap = 0.025f;
constexpr float kDelayStep = 0.01f;
constexpr float kAfterLast = 1.f;
}  // namespace

void WidgetIdleProgress::Describe(hearth::Fields& f) {
    f("_progressFill", _progressFill);
    f("_progressTransform", _progressTransform);
    f("_progressPresentTransform", _progressPresentTransform);
    f("_focusItem", _focusItem);
    f("_sliderInfo", _sliderInfo);
    f("diamondTemplate", diamondTemplate);
    f("_delayParticleMove", _delayParticleMove);
    f("_particleDurationMove", _particleDurationMove);
    f("_isSpawnMoneyProcess", _isSpawnMoneyProcess);
    f("_currentProgress", _currentProgress);
}

void WidgetIdleProgress::Show(bool) {
    ::IdleProgress* progress = Idle::IdleModel::Instance().IdleProgress();
    // Once the bar is finished the widget is not brought up again.
    if (progress && progress->IsBarFinished()) return;
    // Both parts shrink to nothing before the object is activated, so they do not flash at full
    // size before popping in.
    if (_progressTransform) _progressTransform->Owner().SetLocalScale(0.f);
    if (_progressPresentTransform) _progressPresentTransform->Owner().SetLocalScale(0.f);
    Owner().SetActive(true);
    if (!_progressTransform) return;
    hearth::Handle<hearth::ui::RectTransform> present = _progressPresentTransform;
    // The present waits for the bar's 0.3 second pop, then grows and turns together. It is held by
    // a handle because it may be gone when the bar is done.
    _progressTransform->Owner().Scale(1.f, kPopSeconds).OnComplete([present] {
        if (!present) return;
        present->Owner().Scale(1.f, kPopSeconds).Ease(hearth::Easing::OutBack);
        present->Owner().RotateLocal({0.f, 0.f, 1.f}, kPopSeconds, true);
    });
}

void WidgetIdleProgress::Hide(bool) {
    // A diamond flight cut short by the hide still lands its value, and the next purchase may fly again.
    if (_isSpawnMoneyProcess) {
        StopRoutine(flight_);
        // Only the shares of diamonds already sent are on the slider, so it is set straight to the
        // flight's target.
        if (_sliderInfo) _sliderInfo->SetValue(flightTarget_);
        _isSpawnMoneyProcess = false;
    }
    Owner().SetActive(false);
}

void WidgetIdleProgress::SetProgress(float progress, bool updateSlider) {
    if (_progressFill) _progressFill->fillAmount = progress;
    _currentProgress = progress;
    // The slider follows only on request or at 0, which empties it for a new start. In other cases
    // it lags behind the fill until a flight brings it up.
    if ((progress == 0.f || updateSlider) && _sliderInfo) _sliderInfo->SetValue(progress);
}

float WidgetIdleProgress::CurrentProgressValue() const { return _progressFill ? _progressFill->fillAmount : 0.f; }

void WidgetIdleProgress::StartSpawnDiamondsProcess(hearth::Object& spawnPoint, hearth::Object*, float targetValue,
                                                   unsigned count) {
    // A request made during a flight is dropped whole, target included.
    if (_isSpawnMoneyProcess) return;
    // At least one diamond flies, which also keeps the division below from dividing by zero.
    count = std::max(1u, count);
    const float from = _sliderInfo ? _sliderInfo->Value() : 0.f;
    // From 0.2 to 0.7 with five diamonds, each one adds 0.1. A target below the current value
    // gives negative shares and moves the slider back.
    const float share = (targetValue - from) / static_cast<float>(count);
    _isSpawnMoneyProcess = true;
    // Kept for Hide, which needs the end value if it cuts the flight short.
    flightTarget_ = targetValue;
    VibrationInitiator::Instance().QuickVibrate();
    flight_ = StartRoutine(SpawnDiamonds(spawnPoint.Self(), share, count));
}

hearth::Routine WidgetIdleProgress::SpawnDiamonds(hearth::Handle<hearth::Object> spawnPoint, float share,
                                                  unsigned count) {
    // The flight time is taken from the diamond's own particle effect when it has one, replacing
    // the field's value.
    if (diamondTemplate && diamondTemplate->Source())
        if (const hearth::ParticleEffect* effect = diamondTemplate->Source()->Get<hearth::ParticleEffect>())
            _particleDurationMove = effect->Settings().duration;
    for (unsigned i = 0; i < count; ++i) {
        FlyDiamond(spawnPoint, _delayParticleMove - kDelayStep * static_cast<float>(i));
        // The share is added as the diamond leaves, not when it lands, so the slider moves even
        // without a template.
        if (_sliderInfo) _sliderInfo->SetValue(_sliderInfo->Value() + share);
        co_await hearth::Wait(kDiamondGap);
    }
    // The flag stays up for a second after the last gap: ten diamonds block a new flight for about
    // 1.25 seconds.
    co_await hearth::Wait(kAfterLast);
    _isSpawnMoneyProcess = false;
}

void WidgetIdleProgress::FlyDiamond(hearth::Handle<hearth::Object> spawnPoint, float delay) {
    if (!diamondTemplate) return;
    // Diamonds head for the middle of the slider's handle as it stands at launch, or for the
    // widget itself if there is no handle.
    const hearth::Vec3 to = _sliderInfo && _sliderInfo->handleRect
                                ? MoneyParticlePart::CenterOf(*_sliderInfo->handleRect)
                                : Owner().Position();
    float duration = _particleDurationMove;
    hearth::Handle<WidgetIdleProgress> self(this);
    // First among the bar's children, so that it draws beneath them.
    if (MoneyParticlePart* part = MoneyParticlePart::Launch(
            *diamondTemplate, OwnerHandle(), spawnPoint ? spawnPoint->Get<hearth::ui::RectTransform>() : nullptr, to,
            duration, _delayParticleMove, delay,
            [self] {
                if (self) self->ProgressBarPunch();
            },
            "The progress bar"))
        part->Owner().SetAsFirstSibling();
}

void WidgetIdleProgress::ProgressBarPunch() {
    // Diamonds land close together. A punch is skipped while the last one still runs, so punches
    // do not pile up on the scale.
    if (_tweener.IsActive() || !_focusItem) return;
    _tweener = _focusItem->Owner().PunchScale(hearth::Vec3(0.05f), 0.04f, 10, 1.f);
}
