#pragma once
// A spinning blade on the track. When a diving roll comes within its reach (the ray straight up from the saw meets
// the roll's box no farther than the reach marker stands from its parent), the roll is cut into its four pieces,
// which fly apart, and two seconds later the stage starts again. A flying roll passes over it. It cuts once.

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <optional>

namespace hearth {
class Template;
}

class Saw : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    /// The spin (per frame) and the contact test.
    void Update() override;

    hearth::Routine Slice();
    void SetEnabled(bool active) { Component::SetEnabled(active); }
    /// Gives each object a woken body pushed by a random impulse (nothing in the game calls it).
    void OnSliceResult(hearth::Handle<hearth::Object> neg, hearth::Handle<hearth::Object> pos);
    void UpdatePositionTo(hearth::Vec3 newPosition);

    const hearth::Ray& Ray() const { return ray_; }
    bool IsSlicing() const { return static_cast<bool>(sliceRoutine); }

    float speed = 1.f;  ///< Degrees per frame.
    hearth::Vec3 axis{0.f, 0.f, 1.f};
    hearth::Handle<hearth::Object> root;
    float yPositionAtRollRadius = 1.f;
    std::shared_ptr<hearth::Template> fxSlice;
    float time = 0.f;
    hearth::Handle<hearth::Object> _startRootPoint;
    hearth::Vec3 _startPosition{0.f};
    hearth::RoutineHandle sliceRoutine;

private:
    hearth::Ray ray_;
};

/// Where a ray first meets a box: the distance along it, or none when it misses. A ray starting inside meets it at 0.
std::optional<float> RayHitsBox(const hearth::Ray& ray, const hearth::Box& box);
