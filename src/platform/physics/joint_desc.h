#pragma once
// What a configurable joint is made with. The joint ties `body` to `connected` (or to the world) at the pose both
// have when it is made: that pose is its rest, with every angle and offset zero.

#include "platform/base/enum_names.h"
#include "platform/math/types.h"
#include "platform/physics/physics_ids.h"

#include <cstdint>

namespace hearth {

enum class JointMotion : std::uint8_t { Locked, Limited, Free };

enum class JointProjection : std::uint8_t {
    None,
    Position,             ///< Pull the bodies back together when they drift apart further than projectionDistance.
    PositionAndRotation,  ///< Also turn a body back when its locked angles drift further than projectionAngle.
};

struct JointLimit {
    float limit = 0.f;          ///< Degrees for angles, units for the linear limit.
    float bounciness = 0.f;     ///< 0..1: how much speed a body keeps when it reaches the limit.
    float contactDistance = 0;  ///< Kept with the data; limits here are always hard, so it changes nothing.
};

struct JointDesc {
    BodyId body;
    BodyId connected;  ///< Empty: the joint holds the body to the world.
    Vec3 anchor{0.f};  ///< In the body's space.
    /// In the connected body's space (world space without one); by default the anchor's place at creation.
    Vec3 connectedAnchor{0.f};
    bool autoConnectedAnchor = true;
    Vec3 axis{1, 0, 0};           ///< The joint's x, in the body's space.
    Vec3 secondaryAxis{0, 1, 0};  ///< The joint's y; z completes the frame.

    JointMotion linearX = JointMotion::Free, linearY = JointMotion::Free, linearZ = JointMotion::Free;
    JointMotion angularX = JointMotion::Free, angularY = JointMotion::Free, angularZ = JointMotion::Free;
    JointLimit lowAngularXLimit{-30.f};  ///< -180..180.
    JointLimit highAngularXLimit{30.f};  ///< -180..180.
    JointLimit angularYLimit{30.f};  ///< Symmetric, 0..90 (the middle axis of the joint's angles cannot go further).
    JointLimit angularZLimit{30.f};  ///< Symmetric, 0..180.
    JointLimit linearLimit{0.f};     ///< Each limited linear axis stays within -limit..limit.

    bool enableCollision = false;  ///< Whether the two joined bodies collide with each other.
    JointProjection projection = JointProjection::None;
    float projectionDistance = 0.1f;  ///< Units.
    float projectionAngle = 180.f;    ///< Degrees.
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::JointMotion, Locked, Limited, Free);

HEARTH_ENUM_NAMES(hearth::JointProjection, None, Position, PositionAndRotation);
