/*
 * Keeps one boost value, _multiplier, and turns its whole part into the index of the running speed
 * stage. Update reads the roll and passes plain values to Step, which grows the boost while the
 * roll collects, holds it for a timeout afterwards and then drains it; being on deck drains it
 * without the timeout. SelectStage swaps the stages and tells them the direction of the change,
 * and they act on the roll and the camera through their PlayerRoll. InitializeWithRoll has to come
 * first, as it hands out that owner and the speeds.
 */
#include "stations/rolling/speed/x_system.h"

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_settings.h"
#include "stations/rolling/speed/boost_rules.h"
#include "stations/rolling/speed/camera_target.h"

#include "core/audio/vibration_initiator.h"
#include "core/level/environment.h"
#include "core/screens/ui_screens.h"

#include "ui/widgets/widget_x_boost.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(XSystem);
HEARTH_RECORD(Speed0);
HEARTH_RECORD(Speed1);
HEARTH_RECORD(Speed2);
HEARTH_RECORD(Speed3);

namespace {
HEARTH_STATIC_RESET([] { XSystem::Instance(nullptr); });

Roll* RollOf(const hearth::Handle<PlayerRoll>& owner) { return owner ? owner->GetRoll() : nullptr; }
CameraTarget* CameraOf(const hearth::Handle<PlayerRoll>& owner) { return owner ? owner->CameraFollower() : nullptr; }

void Vibrate(int step) { VibrationInitiator::Instance().UpdateVibrationByX(step); }

void SetRollSpeed(const hearth::Handle<PlayerRoll>& owner, float speed) {
    if (Roll* roll = RollOf(owner)) roll->MoveSpeed(speed);
}

void Emit(const hearth::Handle<hearth::ParticleEffect>& effect, bool on) {
    hearth::ParticleEffect* particles = effect.Get();
    if (!particles) return;
    // An effect that is already playing is not restarted; switching off only ends the emission and
    // leaves the effect running.
    if (on && !particles->IsPlaying()) particles->Play();
    particles->SetEmission(on);
}

void FollowRoll(const hearth::Handle<hearth::ParticleEffect>& effect, const hearth::Handle<PlayerRoll>& owner) {
    hearth::ParticleEffect* particles = effect.Get();
    Roll* roll = RollOf(owner);
    if (particles && roll) particles->SetPosition(roll->Position());
}

void CameraBoost(const hearth::Handle<PlayerRoll>& owner, bool decrease, float percent) {
    // In decrease mode 20 percent becomes -20, which narrows the view below the anchor's instead
    // of widening it.
    if (CameraTarget* camera = CameraOf(owner)) camera->UpdateSpeed(decrease ? -percent : percent, 1.f);
}
}  // namespace

// ---- the speed stages

void Speed0::Describe(hearth::Fields& fields) {
    fields("rollSpeed", rollSpeed);
    fields("_playerRoll", _playerRoll);
}
void Speed0::OnPrepare(PlayerRoll& playerRoll) { _playerRoll = &playerRoll; }
void Speed0::OnEnter(int) {
    Vibrate(1);
    if (CameraTarget* camera = CameraOf(_playerRoll)) camera->UpdateSpeed(0.f, 1.f);
    SetRollSpeed(_playerRoll, speed());
}
void Speed0::OnExit(int) {}
void Speed0::OnStay() {}

void SpeedBoost::Describe(hearth::Fields& fields) {
    fields("rollSpeed", rollSpeed);
    fields("_playerRoll", _playerRoll);
    fields("speedParticle", speedParticle);
    fields("_decreaseMode", _decreaseMode);
    fields("_cameraBoostPercent", _cameraBoostPercent);
}
void SpeedBoost::OnPrepare(PlayerRoll& playerRoll) { _playerRoll = &playerRoll; }
// The direction is the new stage index minus the old one, so a positive value means speeding up;
// the camera's SpeedUp is skipped when the boost falls into this stage from above.
void SpeedBoost::OnEnter(int direction) {
    Vibrate(VibrationStep());
    UpdateCameraBoost();
    SetRollSpeed(_playerRoll, speed());
    Emit(speedParticle, true);
    if (direction > 0)
        if (CameraTarget* camera = CameraOf(_playerRoll)) camera->SpeedUp(1.f, SpeedUpLength());
}
void SpeedBoost::OnExit(int direction) {
    Emit(speedParticle, false);
    if (direction < 0)
        if (CameraTarget* camera = CameraOf(_playerRoll)) camera->Break(1.f);
}
void SpeedBoost::OnStay() { FollowRoll(speedParticle, _playerRoll); }
void SpeedBoost::UpdateCameraBoost() { CameraBoost(_playerRoll, _decreaseMode, _cameraBoostPercent); }

void Speed3::Describe(hearth::Fields& fields) {
    SpeedBoost::Describe(fields);
    fields("colorA", colorA);
    fields("colorB", colorB);
}
void Speed3::OnPrepare(PlayerRoll& playerRoll) {
    SpeedBoost::OnPrepare(playerRoll);
    Environment& environment = Environment::Instance();
    // Read before any OnEnter of this stage tints the environment, because OnExit fades back to
    // these colors.
    previusColorA = environment.ColorA();
    previusColorB = environment.ColorB();
}
void Speed3::OnEnter(int direction) {
    SpeedBoost::OnEnter(direction);
    Environment& environment = Environment::Instance();
    environment.DoColorA(colorA, 0.5f);
    environment.DoColorB(colorB, 0.5f);
    if (Roll* roll = RollOf(_playerRoll)) roll->EmissionSpeed(true);
}
// Stop also calls this on a stage that was never entered, so it must work without an OnEnter
// before it.
void Speed3::OnExit(int direction) {
    SpeedBoost::OnExit(direction);
    Environment& environment = Environment::Instance();
    environment.DoColorA(previusColorA, 0.5f);
    environment.DoColorB(previusColorB, 0.5f);
    if (Roll* roll = RollOf(_playerRoll)) roll->EmissionSpeed(false);
}
// Its sparkles travel with the roll like the lower stages' lines (the boost stages' own step), or they would be left
// behind at the stage's start.

// ---- the system

void XSystem::Describe(hearth::Fields& fields) {
    fields("_multiplier", _multiplier);
    fields("stepMultipliers", stepMultipliers);
    fields("timeoutToDeplete", timeoutToDeplete);
    fields("speedTimeoutDeplete", speedTimeoutDeplete);
    fields("speedBrakeDeplete", speedBrakeDeplete);
    fields("stages", stages);
}

void XSystem::Update() {
    Roll* roll = RollOf(_playerRoll);
    Step(roll != nullptr, roll && roll->IsCollectSurafceNow(), roll && roll->IsOnDeck(),
         hearth::World::Current().Delta());
}

void XSystem::Step(bool hasRoll, bool collectingNow, bool onDeck, float deltaTime) {
    if (WidgetXBoost* widget = _widgetXBoost.Get()) widget->SetProgressValue(_multiplier);
    if (!hasRoll) return;
    deltaTime_ = deltaTime;
    // Growth comes before the change of state: the frame in which collecting begins adds nothing
    // yet, and the frame in which it ends still adds its share.
    if (isNowCollect) Collect();
    if (collectingNow != isNowCollect) {
        if (collectingNow)
            BeginCollect();
        else
            EndCollect();
    }
    // Only BeginCollect sets isActive_, so nothing drains before the first collecting, nor after
    // Stop or Reset until collecting begins again.
    if (!isActive_ || isNowCollect) return;
    if (onDeck) {
        Break();
    } else if (time >= 0.f) {
        // Counts down until it is below zero: from 0.5 with frames of 0.2 s it goes 0.3, 0.1,
        // -0.1, and the fourth frame drains.
        time -= deltaTime;
        return;
    } else if (_multiplier > 0.f) {
        Multiplier(_multiplier - deltaTime * speedTimeoutDeplete);
    }
    step_ = static_cast<int>(std::floor(_multiplier));
    SelectStage(step_);
}

void XSystem::OnDestroy() {
    // An older system destroyed after a newer one was initialized must not clear the newer one's
    // instance.
    if (Instance() == this) Instance(nullptr);
}

void XSystem::InitializeWithRoll(PlayerRoll& playerRoll) {
    Instance(this);
    const auto& speeds = RollSettings::speeds;
    if (stages.size() < speeds.size())
        hearth::log::Error("XSystem: {} speed stages for {} speeds", stages.size(), speeds.size());
    // Stops at the shorter of the two lists, so a stage beyond the speeds keeps the speed it
    // already has.
    for (std::size_t i = 0; i < speeds.size() && i < stages.size(); ++i)
        if (stages[i]) stages[i]->speed(speeds[i]);
    _widgetXBoost = UIScreens::Instance().GetElement<WidgetXBoost>();
    _playerRoll = &playerRoll;
    _multiplier = 0.f;
    isActive_ = false;
    for (const auto& s : stages)
        if (s) s->OnPrepare(playerRoll);
}

void XSystem::Collect() {
    Multiplier(_multiplier + deltaTime_ * GetMultiplierAtStep(step_));
    // The rate is that of the step before the growth. From 1.95 at a rate of 1, a frame of 0.1 s
    // gives 2.05, and the step goes from 1 to 2.
    step_ = static_cast<int>(std::floor(_multiplier));
    SelectStage(step_);
}

void XSystem::BeginCollect() {
    isActive_ = true;
    isNowCollect = true;
}

void XSystem::EndCollect() {
    isNowCollect = false;
    time = timeoutToDeplete;
}

// Uses the frame time stored by the last Step, so that must be set before this is called.
void XSystem::Break() { Multiplier(_multiplier - deltaTime_ * speedBrakeDeplete); }

// Takes a whole step off: 2.7 becomes 1.7, while 0.4 stops at 0. The stage itself changes only at
// the next SelectStage.
void XSystem::Deplete() { Multiplier(_multiplier - 1.f); }

void XSystem::SelectStage(int index) {
    // Runs for the current stage even when it is about to be left below.
    if (stage) stage->OnStay();
    if (stages.empty()) return;
    // With three stages, step 3 selects index 2, the last one.
    index = std::clamp(index, 0, static_cast<int>(stages.size()) - 1);
    if (index == selectedStage) return;
    const int direction = index - selectedStage;
    // The old stage leaves before the new one enters, so what the new one sets for the roll, view
    // and colors is written last.
    if (stage) stage->OnExit(direction);
    stage = stages[static_cast<std::size_t>(index)];
    selectedStage = index;
    if (stage) stage->OnEnter(direction);
}

float XSystem::GetMultiplierAtStep(int step) const {
    // This is asked for on every collecting frame, so the flag keeps the error to one entry.
    if (stepMultipliers.empty() && !reportedNoRates_) {
        reportedNoRates_ = true;
        hearth::log::Error("XSystem: no stepMultipliers; the boost does not grow");
    }
    return boost_rules::MultiplierAtStep(stepMultipliers, step);
}

void XSystem::Stop() {
    isActive_ = false;
    // The decrement in the condition makes the body see the lowered index: four stages are left in
    // the order 3, 2, 1, and stage 0 is skipped. An empty list ends at once.
    for (std::size_t i = stages.size(); i-- > 1;)
        if (stages[i]) stages[i]->OnExit(-1);
}

void XSystem::Reset() {
    _multiplier = 0.f;
    isActive_ = false;
}

// Growth, draining and Deplete all pass through this clamp, so callers need no range checks; the
// top of 3.99 keeps the whole part at 3 or below.
void XSystem::Multiplier(float value) { _multiplier = std::clamp(value, 0.f, boost_rules::kMaxMultiplier); }
