#pragma once
// A small presenter of a finished order: it slides the order away, plays confetti under the camera and can put the
// order back where it stood when it woke.

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>

class LevelOrder : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;

    hearth::Object* StartDishPosition() const { return startDishPosition.Get(); }
    void ResetPosition();
    /// After `delay` game seconds: 20 units along x from where it stands now, turning a quarter about the vertical.
    void MoveOrderToFinish(float delay);
    hearth::Routine GiveDishToCustomer();
    /// Confetti under the main camera for 3 s.
    void PlayParticles();
    void Launch() {}
    void SetCameraPosition() {}

    hearth::Handle<hearth::Object> cameraTransform;
    hearth::Handle<hearth::Object> dishGiveFinalPosition;
    hearth::Handle<hearth::Object> startDishPosition;
    std::shared_ptr<hearth::Template> confetti;

private:
    hearth::Routine MoveAfter(float delay, hearth::Vec3 from, hearth::Quat rotation);

    hearth::Quat startRotation{1.f, 0.f, 0.f, 0.f};
    hearth::Vec3 startPosition{0.f};
};
