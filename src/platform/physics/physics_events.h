#pragma once
// Contact and trigger reports. They are gathered during a fixed step and handed out after it, so a listener may add
// or remove bodies, colliders and joints, those of the event included.

#include "platform/math/types.h"
#include "platform/physics/physics_ids.h"

#include <cstdint>
#include <vector>

namespace hearth {

enum class ContactPhase : std::uint8_t { Begin, Stay, End };

struct ContactPoint {
    Vec3 point{0.f};
    Vec3 normal{0, 1, 0};  ///< Unit, from b toward a: the way a is pushed.
    float separation = 0;  ///< Negative while the two overlap.
    float impulse = 0;     ///< Newton seconds along the normal in the step.
    ColliderId colliderA, colliderB;
};

struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    BodyId a, b;
    std::vector<ContactPoint> points;  ///< Empty at End.
    Vec3 impulse{0.f};                 ///< Sum over the points, pushing a.
    Vec3 relativeVelocity{0.f};        ///< a's velocity less b's, taken before the step.
};

enum class TriggerPhase : std::uint8_t { Enter, Stay, Exit };

/// One trigger collider and one collider of another body; a body with two colliders inside gets two reports.
struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    ColliderId trigger;
    BodyId triggerBody;
    ColliderId other;
    BodyId otherBody;
};

}  // namespace hearth
