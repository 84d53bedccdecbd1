#pragma once
// What a ray cast reports.

#include "platform/math/types.h"
#include "platform/physics/physics_ids.h"

#include <cstdint>
#include <limits>

namespace hearth {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

enum class QueryTriggers : std::uint8_t { Ignore, Hit };

struct RaycastHit {
    BodyId body;
    ColliderId collider;
    Vec3 point{0.f};
    Vec3 normal{0, 1, 0};  ///< Unit, facing the ray's origin.
    float distance = 0.f;  ///< Along the ray from its origin.
};

}  // namespace hearth
