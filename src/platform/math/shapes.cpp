/*
 * Box growth, overlap and transform tests, and the ray test against a plane. Both Encapsulate
 * forms rebuild centre and half size from corners through SetMinMax.
 */
#include "platform/math/shapes.h"

#include "platform/math/math.h"

#include <cmath>

namespace hearth {

// A default box is a point at the origin, so growing one keeps the origin inside; start from a
// real point instead.
void Box::Encapsulate(Vec3 point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Box::Encapsulate(const Box& other) { SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }

bool Box::Contains(Vec3 point) const {
    Vec3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Box::Intersects(const Box& other) const {
    Vec3 d = glm::abs(center - other.center);
    Vec3 e = extents + other.extents;
    // Boxes that merely touch count as intersecting.
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Vec3 Box::ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

Box Box::Transformed(const Mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1.f));
    Mat3 a(m);
    Vec3 e{0.f};
    // Absolute values keep negative matrix entries from shrinking the box.
    for (int column = 0; column < 3; ++column) e += glm::abs(a[column]) * extents[column];
    return {c, e};
}

Plane Plane::FromPointNormal(Vec3 point, Vec3 normal) {
    Vec3 n = Normalized(normal);
    return {n, -glm::dot(n, point)};
}

bool Plane::Raycast(const Ray& ray, float& hitDistance) const {
    float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < 1e-7f) {
        hitDistance = 0.f;
        return false;
    }
    // Written even when the plane lies behind, as a negative distance.
    hitDistance = -(glm::dot(ray.origin, normal) + distance) / along;
    return hitDistance > 0.f;
}

}  // namespace hearth
