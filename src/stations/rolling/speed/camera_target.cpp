#include "stations/rolling/speed/camera_target.h"

#include "stations/rolling/owner/player_roll.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(CameraTarget);

void CameraTarget::Describe(hearth::Fields&) {}
void CameraTarget::Awake() {}
void CameraTarget::LateUpdate() {}
void CameraTarget::Prepare() {}
hearth::Routine CameraTarget::SetCameraPosition() { co_return; }
void CameraTarget::SetActive(bool) {}
void CameraTarget::Setup(PlayerRoll& playerRoll) { player = &playerRoll; }
float CameraTarget::GetRadius() const { return 0.2f; }
hearth::Vec3 CameraTarget::CalculateCamPos() { return hearth::Vec3(0.f); }
void CameraTarget::UpdateSpeed(float, float) {}
void CameraTarget::SpeedUp(float, float) {}
void CameraTarget::Break(float) {}
void CameraTarget::Noise() {}
void CameraTarget::Drop(float) {}
void CameraTarget::SetupOffset() {}
