#pragma once
// The follow camera of the rolling stage, on the roll owner: it holds the camera rig at a fixed offset and height
// from the owner, backs it away smoothly as the roll grows, turns it to the stage's anchor view when a roll is
// launched, widens the view for the speed stages and shakes it on touch-downs and obstacles.

#include "platform/math/types.h"
#include "platform/motion/curve.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

namespace hearth {
class SceneCamera;
}

class PlayerRoll;

class CameraTarget : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    /// Takes the rig's rotation as the view the shakes swing around.
    void OnEnable() override;
    void LateUpdate() override;

    void Prepare();
    hearth::Routine SetCameraPosition();
    void SetActive(bool active);
    void Setup(PlayerRoll& playerRoll);
    float GetRadius() const;
    hearth::Vec3 CalculateCamPos();
    void UpdateSpeed(float percentOfBoost, float speedOfUpdate);
    void SpeedUp(float duration, float lenght);
    void Break(float duration);
    void Noise();
    void Drop(float strenght);
    void SetupOffset();

    hearth::Vec3 cameraOffset{0.f};
    float defaultHeightLevel = 0.f;
    float radiusChangeFactor = 1.f;
    float lerpSpeed = 0.1f;
    hearth::Handle<PlayerRoll> player;
    hearth::Handle<hearth::Object> camera;
    float startingRadius = 0.f;
    hearth::Vec3 displacement{0.f};
    hearth::Handle<hearth::SceneCamera> eyeAnchor;
    hearth::Vec3 cameraEffects{0.f};
    /// Content may set them; the speed-ups and brakes they were for do nothing.
    hearth::Curve speedUpCurve;
    hearth::Curve breakUpCurve;
    hearth::TweenHandle speedUpTweener;
    hearth::TweenHandle speedBreakTweener;
    hearth::TweenHandle noiseTweener;
    float radius = 0.f;

private:
    struct Shake {
        hearth::TweenHandle tween;
        std::shared_ptr<hearth::Vec3> offset;  ///< Degrees, swinging back to nothing.
    };
    void Punch(hearth::Vec3 degrees, float seconds, int vibrato);

    std::vector<Shake> shakes_;
    hearth::Quat baseRotation_{1.f, 0.f, 0.f, 0.f};
};
