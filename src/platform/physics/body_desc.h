#pragma once
// What a rigid body is made with. A body's origin is its centre of mass; its colliders sit at offsets from it.

#include "platform/base/enum_names.h"
#include "platform/math/types.h"

#include <cstdint>

namespace hearth {

enum class BodyKind : std::uint8_t {
    Static,     ///< Never moves by itself; moved only by SetPose.
    Kinematic,  ///< Follows the poses it is given, pushes dynamic bodies, is not pushed back.
    Dynamic,    ///< Moved by gravity, forces, contacts and joints.
};

/// World axes, for frozen position and rotation.
enum AxisMask : std::uint8_t { kAxisNone = 0, kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisAll = 7 };

/// How AddForce and AddTorque read their vector.
enum class ForceMode : std::uint8_t {
    Force,           ///< Newtons over the next fixed step; mass matters.
    Acceleration,    ///< Units per second squared over the next fixed step; mass ignored.
    Impulse,         ///< Newton seconds, at once; mass matters.
    VelocityChange,  ///< Units per second, at once; mass ignored.
};

struct Pose {
    Vec3 position{0.f};
    Quat rotation{1, 0, 0, 0};
};

struct BodyDesc {
    BodyKind kind = BodyKind::Dynamic;
    Pose pose;
    float mass = 1.f;           ///< Kilograms; used while dynamic.
    float linearDrag = 0.f;     ///< Per second: speed decays as exp(-drag * seconds), whatever the step.
    float angularDrag = 0.05f;  ///< Per second, as linearDrag.
    bool useGravity = true;
    std::uint8_t freezePosition = kAxisNone;  ///< AxisMask.
    std::uint8_t freezeRotation = kAxisNone;  ///< AxisMask.
    bool continuous = false;     ///< Swept detection, so that small fast pieces do not pass through thin walls.
    std::uint64_t userData = 0;  ///< The owner's own tag (for instance its scene object); never read here.
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::ForceMode, Force, Acceleration, Impulse, VelocityChange);
