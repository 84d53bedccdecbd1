/*
 * Turns a Camera into matrices, culling planes, rays and point conversions, with no state kept
 * between calls. Matrices are built from the viewport's aspect, while the point conversions skip
 * the projection matrix and scale by half the view's size at the point's depth. Screen conversions
 * are the viewport ones plus the viewport rectangle's offset and size. The same screen size must
 * be passed both ways for a round trip to return the same point.
 */
#include "platform/math/math.h"
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hearth {

Frustum Frustum::FromMatrix(const Mat4& m) {
    // Rows of the clip matrix combine into the planes (clip-space test -w <= x,y,z <= w).
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is right of the left edge when x >= -w, that is when (r3 + r0) dotted with it is at
    // least 0; the other five follow the same pattern.
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        // Dividing normal and offset by the same length makes signed distances come out in world
        // units, which Intersects compares with the box's extents.
        float length = glm::length(Vec3(raw[i]));
        f.planes[i] = {Vec3(raw[i]) / length, raw[i].w / length};
    }
    return f;
}

bool Frustum::Intersects(const Box& box) const {
    for (const Plane& p : planes) {
        // How far the box extends along the normal: extents (1, 2, 3) against normal (0, 1, 0)
        // reach 2, so a centre at -2.5 is rejected and one at -1.5 is kept.
        float reach = glm::dot(box.extents, glm::abs(p.normal));
        if (p.SignedDistance(box.center) < -reach) return false;
    }
    return true;
}

Rect ViewportRect(const Camera& camera, Vec2 screenSize) {
    const Rect& v = camera.viewport;
    return {v.x * screenSize.x, v.y * screenSize.y, v.width * screenSize.x, v.height * screenSize.y};
}

float Aspect(const Camera& camera, Vec2 screenSize) {
    Rect r = ViewportRect(camera, screenSize);
    // A viewport without height gets aspect 1 instead of a division by zero.
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Mat4 ViewMatrix(const Camera& camera) { return ComposeInverse(camera.position, camera.rotation, Vec3(1.f)); }

Mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    if (camera.orthographic) {
        // Size 5 at aspect 2 shows a view 20 units wide and 10 high.
        float h = camera.orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, camera.nearClip, camera.farClip);
    }
    return glm::perspectiveLH_NO(camera.fieldOfView * kDegToRad, aspect, camera.nearClip, camera.farClip);
}

Mat4 ViewProjectionMatrix(const Camera& camera, Vec2 screenSize) {
    return ProjectionMatrix(camera, Aspect(camera, screenSize)) * ViewMatrix(camera);
}

namespace {

// Half the view's size at a distance, in world units.
Vec2 HalfExtent(const Camera& camera, float aspect, float distance) {
    // An orthographic view is equally large at every distance; a perspective one grows with it,
    // e.g. 60 degrees at distance 10 gives a half height of about 5.77.
    float h =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    return {h * aspect, h};
}

}  // namespace

// Behind a perspective camera the half size turns negative and x and y come out mirrored, so
// callers should check that z is positive.
Vec3 WorldToViewportPoint(const Camera& camera, Vec2 screenSize, Vec3 world) {
    Vec3 local = Vec3(ViewMatrix(camera) * Vec4(world, 1.f));
    Vec2 half = HalfExtent(camera, Aspect(camera, screenSize), local.z);
    // Points on the camera plane of a perspective camera have no image; send them far off rather than dividing by 0.
    if (half.y == 0.f) half = {1e-6f, 1e-6f};
    Vec2 ndc = Vec2(local) / half;
    return {ndc * 0.5f + 0.5f, local.z};
}

Vec3 ViewportToWorldPoint(const Camera& camera, Vec2 screenSize, Vec3 viewport) {
    Vec2 half = HalfExtent(camera, Aspect(camera, screenSize), viewport.z);
    // Undoes the mapping above: viewport x 0.75 becomes 0.5, half way from the centre to the right
    // edge.
    Vec3 local{(Vec2(viewport) * 2.f - 1.f) * half, viewport.z};
    return camera.position + camera.rotation * local;
}

Vec3 ScreenToViewportPoint(const Camera& camera, Vec2 screenSize, Vec3 screen) {
    Rect r = ViewportRect(camera, screenSize);
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vec3 ViewportToScreenPoint(const Camera& camera, Vec2 screenSize, Vec3 viewport) {
    Rect r = ViewportRect(camera, screenSize);
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 WorldToScreenPoint(const Camera& camera, Vec2 screenSize, Vec3 world) {
    return ViewportToScreenPoint(camera, screenSize, WorldToViewportPoint(camera, screenSize, world));
}

Vec3 ScreenToWorldPoint(const Camera& camera, Vec2 screenSize, Vec3 screen) {
    return ViewportToWorldPoint(camera, screenSize, ScreenToViewportPoint(camera, screenSize, screen));
}

Ray ViewportPointToRay(const Camera& camera, Vec2 screenSize, Vec2 viewport) {
    Vec3 from = ViewportToWorldPoint(camera, screenSize, {viewport, camera.nearClip});
    // A second point one unit deeper gives the direction for both projections: spreading rays in
    // perspective, parallel ones in orthographic.
    Vec3 to = ViewportToWorldPoint(camera, screenSize, {viewport, camera.nearClip + 1.f});
    return {from, Normalized(to - from)};
}

Ray ScreenPointToRay(const Camera& camera, Vec2 screenSize, Vec2 screen) {
    return ViewportPointToRay(camera, screenSize, Vec2(ScreenToViewportPoint(camera, screenSize, {screen, 0.f})));
}

std::array<Vec3, 8> FrustumCorners(const Camera& camera, float aspect, float nearDistance, float farDistance) {
    std::array<Vec3, 8> corners;
    int i = 0;
    for (float d : {nearDistance, farDistance}) {
        Vec2 half = HalfExtent(camera, aspect, d);
        // Each ring runs lower left, lower right, upper right, upper left.
        for (Vec2 s : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            corners[i++] = camera.position + camera.rotation * Vec3(s * half, d);
    }
    return corners;
}

}  // namespace hearth
