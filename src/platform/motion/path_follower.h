#pragma once
// Paths as scene objects, and objects that walk them.
//
// A PathComponent holds a smooth path through points in its object's space (or through its child objects), sampled
// by distance; a PathFollower advances along one by speed x frame time from a start distance (a negative speed runs
// backwards) and takes the path's point and rotation.

#include "platform/geometry/vertex_path.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

#include <optional>

namespace hearth {

class PathComponent : public Component {
public:
    void Describe(Fields& f) override;
    void Awake() override { Rebuild(); }

    /// Points in this object's space; empty uses the positions of its children, in order.
    std::vector<Vec3> points;
    bool closed = false;
    float normalsAngle = 0.f;    ///< Degrees, for every normal along the path.
    float maxAngleError = 0.3f;  ///< Degrees between vertices; or, when spacing is above 0, even spacing instead.
    float spacing = 0.f;

    /// Samples the path again from the points (after changing them).
    void Rebuild();
    /// The path in world space, as sampled now.
    const VertexPath& Path() const;
    Vec3 PointAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Vec3 DirectionAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Quat RotationAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    float Length() const { return Path().Length(); }

private:
    VertexPath local_;
    mutable VertexPath world_;
    mutable std::uint64_t worldVersion_ = 0;
};

class PathFollower : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Handle<PathComponent> path;
    float speed = 1.f;          ///< Units per second along the path; negative runs backwards.
    float startDistance = 0.f;
    PathEnd end = PathEnd::Loop;
    bool rotate = true;         ///< Take the path's rotation too.
    float distance = 0.f;       ///< Travelled so far.
};

}  // namespace hearth

