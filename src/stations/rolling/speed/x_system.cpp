#include "stations/rolling/speed/x_system.h"

#include "stations/rolling/owner/player_roll.h"

#include "ui/widgets/widget_x_boost.h"

#include "platform/particles/particle_effect.h"

#include <algorithm>

HEARTH_COMPONENT(XSystem);
HEARTH_RECORD(Speed0);
HEARTH_RECORD(Speed1);
HEARTH_RECORD(Speed2);
HEARTH_RECORD(Speed3);

void Speed0::Describe(hearth::Fields&) {}
void Speed0::OnPrepare(PlayerRoll& playerRoll) { _playerRoll = &playerRoll; }
void Speed0::OnEnter(int) {}
void Speed0::OnExit(int) {}
void Speed0::OnStay() {}

void SpeedBoost::Describe(hearth::Fields&) {}
void SpeedBoost::OnPrepare(PlayerRoll& playerRoll) { _playerRoll = &playerRoll; }
void SpeedBoost::OnEnter(int) {}
void SpeedBoost::OnExit(int) {}
void SpeedBoost::OnStay() {}
void SpeedBoost::UpdateCameraBoost() {}

void Speed3::Describe(hearth::Fields&) {}
void Speed3::OnPrepare(PlayerRoll& playerRoll) { _playerRoll = &playerRoll; }
void Speed3::OnEnter(int) {}
void Speed3::OnExit(int) {}
void Speed3::OnStay() {}
void Speed3::UpdateCameraBoost() {}

void XSystem::Describe(hearth::Fields&) {}
void XSystem::Update() {}
void XSystem::OnDestroy() {}
void XSystem::InitializeWithRoll(PlayerRoll& playerRoll) {
    instance_ = this;
    _playerRoll = &playerRoll;
}
void XSystem::Collect() {}
void XSystem::BeginCollect() {}
void XSystem::EndCollect() {}
void XSystem::Break() {}
void XSystem::Deplete() {}
void XSystem::SelectStage(int) {}
float XSystem::GetMultiplierAtStep(int) const { return 0.f; }
void XSystem::Stop() { isActive_ = false; }
void XSystem::Reset() {}
void XSystem::Multiplier(float value) { _multiplier = std::clamp(value, 0.f, 3.99f); }
