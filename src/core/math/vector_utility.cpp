/*
 * Small vector geometry: component-wise helpers, line crossings and the nearest point on a
 * segment. LineIntersection lets RayIntersection cross the endless lines, then keeps the hit only
 * if it lies within both segments.
 */
#include "core/math/vector_utility.h"

#include "platform/math/math.h"

#include <cmath>
#include <limits>

namespace VectorUtility {

using hearth::Vec3;

Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max) {
    return {hearth::Clamp(v.x, min.x, max.x), hearth::Clamp(v.y, min.y, max.y), hearth::Clamp(v.z, min.z, max.z)};
}

// Neither line is bounded: s may be negative, so a crossing behind an origin counts too.
bool RayIntersection(Vec3& intersection, Vec3 aOrigin, Vec3 aDirection, Vec3 bOrigin, Vec3 bDirection) {
    Vec3 c = bOrigin - aOrigin;
    Vec3 n = glm::cross(aDirection, bDirection);
    float nn = glm::dot(n, n);
    // The first test fails lines that share no plane. The second fails parallel ones, coinciding
    // lines included, where dividing by nn would break down.
    if (!hearth::Approximately(glm::dot(c, n), 0.f) || hearth::Approximately(nn, 0.f)) {
        intersection = Vec3(0.f);
        return false;
    }
    // From (0,0,0) along x against (2,-1,0) along y: c x b is (0,0,2), n is (0,0,1), so s = 2 and
    // the hit is (2,0,0).
    float s = glm::dot(glm::cross(c, bDirection), n) / nn;
    intersection = aOrigin + aDirection * s;
    return true;
}

bool LineIntersection(Vec3 A0, Vec3 A1, Vec3 B0, Vec3 B1, Vec3& intersection) {
    if (!RayIntersection(intersection, A0, A1 - A0, B0, B1 - B0)) return false;
    auto squared = [](Vec3 v) { return glm::dot(v, v); };
    // On a segment when no farther from either end than the ends are from each other.
    float a = squared(A1 - A0);
    float b = squared(B1 - B0);
    // A miss here leaves `intersection` at the crossing of the extended lines, not at zero.
    return squared(intersection - A0) <= a && squared(intersection - A1) <= a && squared(intersection - B0) <= b &&
           squared(intersection - B1) <= b;
}

Vec3 ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1, float& distance, float& normalize) {
    Vec3 d = p1 - p0;
    float length = glm::length(d);
    bool hasLength = length > std::numeric_limits<float>::denorm_min();
    Vec3 direction = hasLength ? d / length : d;
    // The direction has unit length, so the dot product is a distance along the segment: on 0..10
    // along x, a point at x = 14 is held to s = 10 and normalize 1.
    float s = hearth::Clamp(glm::dot(point - p0, direction), 0.f, length);
    Vec3 result = p0 + direction * s;
    distance = glm::length(result - point);
    normalize = hasLength ? s / length : 0.f;  // A point of a segment has nowhere along it to be but its start.
    return result;
}

Vec3 ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1) {
    float distance = 0.f, normalize = 0.f;
    return ProjectPointLine(point, p0, p1, distance, normalize);
}

}  // namespace VectorUtility
