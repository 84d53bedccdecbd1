#pragma once
// A curve as a polyline with a frame at each vertex: what followers walk and tubes are swept along.

#include "platform/base/enum_names.h"
#include "platform/geometry/bezier_path.h"
#include "platform/math/types.h"

#include <vector>

namespace hearth {

/// What a distance beyond either end of the path reads as.
enum class PathEnd {
    Stop,     ///< Held at the nearer end.
    Loop,     ///< Wrapped round from the start again.
    Reverse,  ///< Back and forth.
};

class VertexPath {
public:
    VertexPath() = default;

    /// A vertex wherever the curve has turned by more than `maxAngleError` degrees away from the last vertex's
    /// tangent, and at each anchor, but none nearer to the previous one than `minVertexDistance`; both ends are
    /// always vertices.
    static VertexPath ByAngleError(const BezierPath& path, float maxAngleError = 0.3f, float minVertexDistance = 0.f);
    /// Vertices at even distances along the curve: `spacing`, or a little less, so that the last one lands on the end.
    static VertexPath BySpacing(const BezierPath& path, float spacing);
    /// The points as they are; tangents bisect their neighbouring edges.
    static VertexPath FromPolyline(std::vector<Vec3> points, bool closed = false, float normalsAngle = 0.f);

    /// A closed path repeats its first vertex at the end, at the full length.
    bool IsClosed() const { return closed_; }
    std::size_t Count() const { return points_.size(); }
    float Length() const { return distances_.empty() ? 0.f : distances_.back(); }
    const std::vector<Vec3>& Points() const { return points_; }
    const std::vector<Vec3>& Tangents() const { return tangents_; }  ///< Unit.
    /// Unit, at right angles to the tangents: world up laid flat against the first tangent (forward if the path
    /// starts straight up), carried along turning no more than the curve makes it, then turned by the normals angle.
    const std::vector<Vec3>& Normals() const { return normals_; }
    const std::vector<float>& Distances() const { return distances_; }  ///< From the start, along the polyline.
    const std::vector<float>& Times() const { return times_; }          ///< Distances over the length, 0..1.

    Vec3 PointAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Vec3 DirectionAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Vec3 NormalAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    /// Looks along the direction with the normal as up.
    Quat RotationAtDistance(float distance, PathEnd end = PathEnd::Loop) const;

    /// Time is the share of the length, 0 at the start and 1 at the end.
    Vec3 PointAtTime(float time, PathEnd end = PathEnd::Loop) const { return PointAtDistance(time * Length(), end); }
    Vec3 DirectionAtTime(float time, PathEnd end = PathEnd::Loop) const;
    Vec3 NormalAtTime(float time, PathEnd end = PathEnd::Loop) const;
    Quat RotationAtTime(float time, PathEnd end = PathEnd::Loop) const;

    /// Distance along the path of the point on it nearest to `point`.
    float ClosestDistance(Vec3 point) const;

    /// The same path moved by a matrix (into an object's local space, say); distances are measured anew.
    VertexPath Transformed(const Mat4& matrix) const;

private:
    struct Place {
        std::size_t index;
        float blend;
    };
    Place Locate(float distance, PathEnd end) const;
    void Finish(float normalsAngle);

    bool closed_ = false;
    std::vector<Vec3> points_, tangents_, normals_;
    std::vector<float> distances_, times_;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::PathEnd, Stop, Loop, Reverse);
