/*
 * Places the camera rig after each frame's updates: the owner's position plus an offset, at a
 * fixed height, pushed back smoothly as the roll grows and turned by the sum of the running
 * shakes. Setup gives it the player and the radius that growth is measured from; without a roll
 * GetRadius answers 0.2. LateUpdate writes the rotation stored by OnEnable back every time, so a
 * turn of the rig made elsewhere is overwritten while this component is enabled.
 */
#include "stations/rolling/speed/camera_target.h"

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"

#include "core/camera/eye.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(CameraTarget);

void CameraTarget::Describe(hearth::Fields& fields) {
    fields("cameraOffset", cameraOffset);
    fields("defaultHeightLevel", defaultHeightLevel);
    fields("radiusChangeFactor", radiusChangeFactor);
    fields("lerpSpeed", lerpSpeed);
    fields("startingRadius", startingRadius);
    fields("eyeAnchor", eyeAnchor);
    fields("cameraEffects", cameraEffects);
    fields("speedUpCurve", speedUpCurve);
    fields("breakUpCurve", breakUpCurve);
}

void CameraTarget::Awake() {
    camera = Eye::Instance().OwnerHandle();
    // A zero offset counts as not set, and the rig's place in the scene then gives both offset and
    // height. With a set offset the height is left as it was set too.
    if (cameraOffset == hearth::Vec3(0.f) && camera) {
        cameraOffset = camera->Position() - Position();
        defaultHeightLevel = camera->Position().y;
    }
}

void CameraTarget::OnEnable() {
    if (camera) baseRotation_ = camera->Rotation();
}

void CameraTarget::LateUpdate() {
    if (!camera) return;
    camera->SetPosition(CalculateCamPos());
    // The shakes are offsets over the view the follow started with, so overlapping ones never leave it tilted.
    hearth::Vec3 shake(0.f);
    // Finished shakes go before the sum; two running ones at 2 and -1 degrees about x tilt the
    // view by 1.
    std::erase_if(shakes_, [](const Shake& s) { return !s.tween.IsActive(); });
    for (const Shake& s : shakes_) shake += *s.offset;
    camera->SetRotation(baseRotation_ * hearth::Euler(shake));
}

void CameraTarget::Prepare() {
    if (hearth::SceneCamera* anchor = eyeAnchor.Get()) Eye::Instance().DoCamera(*anchor, 0.5f, false);
}

hearth::Routine CameraTarget::SetCameraPosition() {
    if (hearth::SceneCamera* anchor = eyeAnchor.Get()) Eye::Instance().DoCamera(*anchor, 1.2f, false);
    // As long as the turn above, plus one frame; without an anchor the time passes all the same.
    co_await hearth::Wait(1.2f);
    co_await hearth::NextFrame();
}

void CameraTarget::SetActive(bool active) { SetEnabled(active); }

void CameraTarget::Setup(PlayerRoll& playerRoll) {
    player = &playerRoll;
    startingRadius = std::max(startingRadius, GetRadius());
    radius = startingRadius;
}

float CameraTarget::GetRadius() const {
    const PlayerRoll* owner = player.Get();
    const Roll* roll = owner ? owner->GetRoll() : nullptr;
    return roll ? roll->CalculatedRadius() : 0.2f;
}

hearth::Vec3 CameraTarget::CalculateCamPos() {
    hearth::Vec3 p = Position() + cameraOffset;
    // It only grows, so a shrinking roll does not pull the camera in. From a starting radius of 1
    // with a factor of 2, a roll of radius 3 gives (3 - 1) x 2 = 4.
    radius = std::max(radius, (GetRadius() - startingRadius) * radiusChangeFactor);
    // Normalizing a zero vector would divide by zero.
    hearth::Vec3 direction = cameraOffset == hearth::Vec3(0.f) ? hearth::Vec3(0.f) : glm::normalize(cameraOffset);
    // A fixed share of the way each frame, whatever the frame's length.
    displacement = glm::mix(displacement, direction * radius, std::clamp(lerpSpeed, 0.f, 1.f));
    // The owner's own height is left out, so its rises and dips do not move the camera.
    return hearth::Vec3(p.x, defaultHeightLevel, p.z) + displacement + cameraEffects;
}

void CameraTarget::UpdateSpeed(float percentOfBoost, float speedOfUpdate) {
    hearth::SceneCamera* main = Eye::Instance().MainCamera();
    const hearth::SceneCamera* anchor = eyeAnchor.Get();
    if (!main || !anchor) return;
    // Measured from the anchor's view, so repeated calls do not add up: at 60 degrees, 20 percent
    // gives 72 and -20 gives 48.
    const float p = std::min(percentOfBoost, 100.f);
    const float f = anchor->fieldOfView;
    hearth::Handle<hearth::SceneCamera> lens = main;
    // Not kept: a later call runs beside this one, and the later writes last.
    hearth::tween::Value(main->fieldOfView, f + p / 100.f * f, speedOfUpdate, [lens](float value) {
        if (lens) lens->fieldOfView = value;
    }).Target(lens);
}

void CameraTarget::SpeedUp(float, float) {}
void CameraTarget::Break(float) {}

void CameraTarget::Noise() {
    camera = Eye::Instance().OwnerHandle();
    Punch(hearth::World::Current().Rng().InsideUnitSphere() * 2.f, 0.5f, 5);
}

void CameraTarget::Drop(float strenght) {
    Punch(hearth::World::Current().Rng().InsideUnitSphere() * strenght, 0.2f, 3);
}

void CameraTarget::Punch(hearth::Vec3 degrees, float seconds, int vibrato) {
    // Shared by the tween's callbacks and the list, so it stays valid when shakes_ moves its
    // elements.
    auto offset = std::make_shared<hearth::Vec3>(0.f);
    hearth::TweenHandle tween = hearth::tween::Punch(
        hearth::TweenTarget(this), [offset] { return *offset; },
        [offset](const hearth::Vec3& value) { *offset = value; }, degrees, seconds, vibrato, 1.f);
    shakes_.push_back({tween, offset});
}

void CameraTarget::SetupOffset() {
    if (camera) cameraOffset = camera->Position() - Position();
}
