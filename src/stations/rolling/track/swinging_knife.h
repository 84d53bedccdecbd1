#pragma once
// A blade swinging back and forth over the track, leaving a fading trail on each forward swing. It looks dangerous
// and never touches the roll.

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

namespace hearth {
class Template;
class TrailRenderer;
}  // namespace hearth

/// The trail of one swing: the trail renderers among its children, faded out together and then destroyed.
class KnifeTrail : public hearth::Component {
public:
    void Start() override;
    /// Fades the trails' "_Color" from white to clear over 0.3 s and destroys the trail 0.1 s after.
    void Hide();

    std::vector<hearth::Handle<hearth::TrailRenderer>> _trails;
};

class Knife : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    /// The swing and its trail.
    void Update() override;

    hearth::Routine Slice();
    void SetEnabled(bool active) { Component::SetEnabled(active); }
    void OnSliceResult(hearth::Handle<hearth::Object> neg, hearth::Handle<hearth::Object> pos);
    void UpdatePositionTo(hearth::Vec3 newPosition);
    const hearth::Ray& Ray() const { return ray_; }

    hearth::Vec2 angle{-45.f, 45.f};  ///< Degrees, the two ends of the swing.
    float speed = 1.f;                ///< Radians of swing phase per game second.
    hearth::Vec3 axis{0.f, 0.f, 1.f};
    hearth::Handle<hearth::Object> root;
    float yPositionAtRollRadius = 1.f;
    std::shared_ptr<hearth::Template> fxSlice;
    float time = 0.f;  ///< The swing phase.
    std::shared_ptr<hearth::Template> trail;
    hearth::Handle<KnifeTrail> _sliceTrail;
    hearth::Handle<hearth::Object> _sliceSpawnPosition;
    hearth::Vec3 _startPosition{0.f};
    hearth::RoutineHandle sliceRoutine;  ///< Stays empty: the knife never cuts.

private:
    hearth::Ray ray_;
};
