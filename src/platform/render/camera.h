#pragma once
// A camera as plain values, and the pure math that turns points between world, viewport and screen.
// Screen points are in whatever units the caller's screen size is given in (pixels, or the UI's 1080x1920), origin at
// the lower left, y up. Viewport points run 0..1 over the camera's viewport rectangle; their z is the distance in front
// of the camera.

#include "platform/base/enum_names.h"
#include "platform/math/shapes.h"
#include "platform/math/types.h"

#include <array>
#include <cstdint>
#include <memory>

namespace hearth {

class RenderTexture;

enum class ClearFlags : std::uint8_t { None = 0, Color = 1, Depth = 2, ColorAndDepth = 3 };

struct Camera {
    Vec3 position{0.f};
    Quat rotation{1, 0, 0, 0};  ///< The camera looks along its +z with +y up.
    bool orthographic = false;
    float fieldOfView = 60.f;      ///< Vertical, degrees.
    float orthographicSize = 5.f;  ///< Half the view's height, world units.
    float nearClip = 0.3f;
    float farClip = 1000.f;
    Rect viewport{0, 0, 1, 1};  ///< Fraction of the target, lower left origin.

    ClearFlags clear = ClearFlags::ColorAndDepth;
    Color clearColor{0.f, 0.f, 0.f, 1.f};
    std::uint32_t layerMask = ~0u;          ///< Draws whose layer bit is not set here are skipped.
    bool shadows = true;                    ///< Draw a shadow map fitted to this camera for its lit draws.
    std::shared_ptr<RenderTexture> target;  ///< Null: the window.

    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
};

/// Six inward-facing planes: left, right, bottom, top, near, far.
struct Frustum {
    std::array<Plane, 6> planes;

    static Frustum FromMatrix(const Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane (conservative).
    bool Intersects(const Box& box) const;
};

/// The camera's viewport in screen units.
Rect ViewportRect(const Camera& camera, Vec2 screenSize);
float Aspect(const Camera& camera, Vec2 screenSize);
/// World to camera space: +z in front.
Mat4 ViewMatrix(const Camera& camera);
/// Camera space to clip space, depth -1..1 from near to far.
Mat4 ProjectionMatrix(const Camera& camera, float aspect);
Mat4 ViewProjectionMatrix(const Camera& camera, Vec2 screenSize);

Vec3 WorldToViewportPoint(const Camera& camera, Vec2 screenSize, Vec3 world);
Vec3 ViewportToWorldPoint(const Camera& camera, Vec2 screenSize, Vec3 viewport);
Vec3 WorldToScreenPoint(const Camera& camera, Vec2 screenSize, Vec3 world);
Vec3 ScreenToWorldPoint(const Camera& camera, Vec2 screenSize, Vec3 screen);
Vec3 ScreenToViewportPoint(const Camera& camera, Vec2 screenSize, Vec3 screen);
Vec3 ViewportToScreenPoint(const Camera& camera, Vec2 screenSize, Vec3 viewport);
/// From the near plane through the screen point, unit direction.
Ray ScreenPointToRay(const Camera& camera, Vec2 screenSize, Vec2 screen);
Ray ViewportPointToRay(const Camera& camera, Vec2 screenSize, Vec2 viewport);

/// The eight corners of the view volume between two distances in front of the camera: near four, then far four.
std::array<Vec3, 8> FrustumCorners(const Camera& camera, float aspect, float nearDistance, float farDistance);

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::ClearFlags, None, Color, Depth, ColorAndDepth);
