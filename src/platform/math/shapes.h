#pragma once
// Boxes, rectangles, rays and planes.

#include "platform/math/types.h"

namespace hearth {

/// Axis-aligned box as centre and half size.
struct Box {
    Vec3 center{0.f};
    Vec3 extents{0.f};

    static Box FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    void SetMinMax(Vec3 min, Vec3 max) { *this = FromMinMax(min, max); }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Box& other);
    void Expand(float amount) { extents += Vec3(amount * 0.5f); }
    bool Contains(Vec3 point) const;
    bool Intersects(const Box& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The box that holds this box after the matrix moved it.
    Box Transformed(const Mat4& matrix) const;
    bool operator==(const Box&) const = default;
};

/// Screen or UI rectangle: origin at the lower left, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0, 0, 1};  ///< Unit length.
    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Points p with dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0.f;

    static Plane FromPointNormal(Vec3 point, Vec3 normal);
    float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(Vec3 point) const { return SignedDistance(point) > 0.f; }
    /// Distance along the ray to the plane; false when parallel or behind.
    bool Raycast(const Ray& ray, float& hitDistance) const;
};

}  // namespace hearth
