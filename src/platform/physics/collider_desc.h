#pragma once
// What a collider is made with. A body may hold several, each at its own offset from the body's origin (a collider
// on a child object of the body's object gives that child's pose relative to the body).

#include "platform/geometry/mesh_data.h"
#include "platform/math/types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hearth {

enum class ColliderShape : std::uint8_t { Box, Sphere, Capsule, ConvexHull, TriangleMesh };

struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    Vec3 position{0.f};         ///< Offset from the body's origin, in the body's space.
    Quat rotation{1, 0, 0, 0};  ///< Turn from the body's space.
    Vec3 center{0.f};           ///< Centre of the shape in the collider's own (unscaled) space.
    Vec3 scale{1.f};            ///< The collider object's scale; a zero component disables the collider.

    Vec3 size{1.f};            ///< Box: full size.
    float radius = 0.5f;       ///< Sphere and capsule.
    float height = 2.f;        ///< Capsule: end to end, caps included.
    int capsuleAxis = 1;       ///< Capsule: 0 x, 1 y, 2 z.
    std::vector<Vec3> points;  ///< Convex hull.
    /// Triangle mesh: every submesh's triangles. Only for static and kinematic bodies.
    std::shared_ptr<const MeshData> mesh;

    bool trigger = false;    ///< Reports overlaps, never pushes.
    float friction = 0.6f;   ///< Two touching colliders use the mean of theirs.
    float bounciness = 0.f;  ///< 0..1; two touching colliders use the mean of theirs.
    int layer = 0;           ///< 0..31.
};

}  // namespace hearth
