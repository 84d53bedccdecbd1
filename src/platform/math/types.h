#pragma once
// The engine's value types. Left-handed space: y up, +z forward, angles in degrees.

#define GLM_FORCE_SILENT_WARNINGS
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace hearth {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// RGBA as written in a palette, each channel 0..1; the renderer squares it to light it.
using Color = glm::vec4;

/// An instant on the device clock, in milliseconds since the Unix epoch.
using Instant = std::int64_t;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};

}  // namespace hearth
