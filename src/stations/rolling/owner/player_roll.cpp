#include "stations/rolling/owner/player_roll.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/speed/camera_target.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/level_object.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(Sticks);
HEARTH_COMPONENT(PlayerRoll);
HEARTH_COMPONENT(RollGateChanger);

void Sticks::Describe(hearth::Fields&) {}
hearth::Routine Sticks::DoDrop(hearth::Handle<Roll>, BezierBase*, float) { co_return; }
hearth::Routine Sticks::DoPickup(hearth::Handle<Roll>, BezierBase*, float) { co_return; }
hearth::Routine Sticks::AnimateSticks(hearth::Handle<hearth::Object>) { co_return; }
hearth::Animator* Sticks::StickAnimator() { return stickAnimator.Get(); }

void PlayerRoll::Describe(hearth::Fields&) {}
void PlayerRoll::Awake() {}
void PlayerRoll::Launch(RollingPhaseData& descriptor) { _rollingPhaseData = &descriptor; }
void PlayerRoll::Reset(RollingPhaseData&) {}
void PlayerRoll::Stop() { isRuning_ = false; }
void PlayerRoll::DropRoll() {}
void PlayerRoll::PickupRoll() {}
void PlayerRoll::InitializeRollGates() {}
void PlayerRoll::DestroyRoll() {}
float PlayerRoll::TotalLenghtGoodSurfaces() const { return 0.f; }
float PlayerRoll::TotalLenghtBadSurfaces() const { return 0.f; }
void PlayerRoll::SetRoll(Roll* roll) { roll_ = roll; }
RollMover* PlayerRoll::Mover() { return mover.Get(); }
CameraTarget* PlayerRoll::CameraFollower() { return cameraFollower.Get(); }
LevelObject* PlayerRoll::CurrentRollLevelObject() const {
    return _rollingPhaseData ? _rollingPhaseData->GetLevelObject() : nullptr;
}
hearth::Routine PlayerRoll::Launching(hearth::Handle<LevelObject>) { co_return; }
hearth::Routine PlayerRoll::Dropping() { co_return; }
hearth::Routine PlayerRoll::PickingUp() { co_return; }

void RollGateChanger::Describe(hearth::Fields&) {}
void RollGateChanger::OnEnable() {}
void RollGateChanger::Update() {}
void RollGateChanger::SetPlayerRoll(PlayerRoll* owner) { _playerRoll = owner; }
hearth::Routine RollGateChanger::Change(hearth::Handle<PlayerRoll>) { co_return; }
void RollGateChanger::RegisterSurfaceAndOffset(ComplexSurface& sheet, float offsetZ) {
    _surface = &sheet;
    _offsetPositionZ = offsetZ;
}
void RollGateChanger::UpdatePositionTo(hearth::Vec3) {}
Roll* PlayerRoll::GetRoll() const { return roll_.Get(); }
