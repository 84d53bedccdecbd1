#pragma once
// The finished dish and what happens on it: the roll dish that catches its cut pieces, the dish's special effect that
// the customer puts on it when eating, a clip-plane growth, and a warning sign.

#include "core/level/dish_effect.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

namespace hearth {
class MeshRenderer;
}

/// The roll dish: its pieces rain down onto their slots one after another.
class FinishDish : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    /// The camera turns to the dish and the pieces drop onto the slots under `rollsRoot`, 0.12 s apart.
    hearth::Routine Serving(std::vector<hearth::Handle<hearth::Object>> rolls);
    /// The camera turns to the dish.
    hearth::Routine Prepare();
    /// From halfway through the camera's move on, the scene's sun points at one fixed angle.
    hearth::Routine FixingLight(hearth::TweenHandle tweener);
    const std::vector<hearth::Handle<hearth::Object>>& DefaultSoucesTransforms() const {
        return _defaultSoucesTransforms;
    }

    hearth::Handle<hearth::Object> cameraPosition;
    hearth::Handle<hearth::Object> rollsRoot;
    std::shared_ptr<hearth::Template> fxLandingRoll;
    std::vector<hearth::Handle<hearth::Object>> _defaultSoucesTransforms;

private:
    /// Moves the main camera to `cameraPosition` over 1 s; the position tween, or none.
    hearth::TweenHandle MoveCamera();
};

/// The dish's special effect, on an effect template: it grows in, puts a part onto the dish, may pin a moving part
/// to the customer, and shrinks away when the customer leaves.
class DishMainEffect : public hearth::Component, public IDishEffect {
public:
    struct SpecificLocalTransform {
        hearth::Vec3 specificPosition{0.f};
        hearth::Vec3 specificScale{1.f};
        void Describe(hearth::Fields& f) {
            f("specificPosition", specificPosition);
            f("specificScale", specificScale);
        }
    };

    void Describe(hearth::Fields& fields) override;
    /// The appearance, as the copy is made: the parts one by one, or the whole growing in.
    void Awake() override;
    /// The follow step, after the frame's tweens, so that a growing effect does not drag the part off its target.
    void LateUpdate() override;

    /// A copy of the on-dish part on the dish, at its own local place and scale.
    void ActivateOnDishEffect(hearth::Object& finishDish) override;
    /// The moving part jumps to the target and follows it, then becomes its child.
    void MoveObjectToTarget(hearth::Object& targetPosition) override;
    /// The moving part follows a new target for as long as both are there.
    void UpdateMoveObjectParentToMove(hearth::Object& newParent) override;
    void Kill() override;

    hearth::Object* MoveableObject() const override { return _moveableObject.Get(); }
    hearth::Vec2 StartPosition() const override { return _startPosition; }
    const std::shared_ptr<hearth::Template>& OnDishEffect() const { return _onDishEffect; }
    int Order() const { return _order; }
    void Order(int order) { _order = order; }

    hearth::Handle<hearth::Object> _scalerObject;
    bool _immediateSpawn = false;
    float _spawnDuration = 1.f;
    float _hideDuration = 1.f;
    float _spawnDelay = 0.f;
    hearth::Vec3 _zeroScale{0.f};
    bool _moveableObjectFolorRotation = false;
    hearth::Vec2 _startPosition{0.f};
    std::vector<hearth::Handle<hearth::Object>> _additionalObjects;
    float _delayBetweenSpawnObjects = 0.1f;
    hearth::Handle<hearth::Object> _moveableObject;
    float _delayMoveObjectToParent = 1.f;
    std::shared_ptr<hearth::Template> _onDishEffect;
    SpecificLocalTransform _specificLocalTransform;
    hearth::Vec3 _startScale{1.f};
    int _order = 1;
    hearth::Handle<hearth::Object> targetFollow;
    bool _isTargeted = false;

private:
    void Scaling();
    hearth::Routine SpawnAdditionalObjects();
    hearth::Routine ScalingParts();
    hearth::Routine MovingObject(hearth::Handle<hearth::Object> newParent);
    hearth::Routine UpdatePositionToExit(hearth::Handle<hearth::Object> newParent);
    void Gone();

    hearth::Handle<hearth::Object> exitFollow_;
};

/// A plane rises through the object, and the object shows only below it: a herb growing up out of the dish.
class EmojXiangcaiGrowup : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    hearth::Handle<hearth::MeshRenderer> renderer;
    hearth::Handle<hearth::Object> cutPlane;  ///< Its forward direction is the plane's normal.
};

/// A sign that pops twice when shown, then hides.
class WarningSign : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void ShowSign();

    hearth::Handle<hearth::Object> signTransform;
    float detectRollDistance = 20.f;
    bool isShow = false;
};
