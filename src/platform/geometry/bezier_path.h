#pragma once
// A smooth curve through a list of points in free 3D space, made of cubic Bezier segments whose control points
// are placed automatically.

#include "platform/math/types.h"

#include <array>
#include <vector>

namespace hearth {

class BezierPath {
public:
    BezierPath() = default;
    /// Passes through every point in order; a closed path also runs from the last point back to the first.
    /// `controlSpacing` is how far each control point reaches, as a share of the distance to the neighbouring
    /// point (0.35 follows a circle through evenly spaced points closely).
    explicit BezierPath(std::vector<Vec3> points, bool closed = false, float controlSpacing = 0.35f);

    const std::vector<Vec3>& Anchors() const { return anchors_; }
    bool IsClosed() const { return closed_; }
    /// Moves one anchor; the control points around it follow.
    void SetAnchor(std::size_t index, Vec3 position);

    /// Degrees that vertex paths turn their normals about the tangent, after the twist-free frame.
    float normalsAngle = 0.f;

    std::size_t SegmentCount() const;
    /// Anchor, control, control, anchor.
    std::array<Vec3, 4> Segment(std::size_t index) const;
    Vec3 Evaluate(std::size_t segment, float t) const;
    /// Derivative along t; zero only where control points coincide with their anchor.
    Vec3 Derivative(std::size_t segment, float t) const;

private:
    void PlaceControls();

    std::vector<Vec3> anchors_;
    std::vector<Vec3> controls_;  // Two per segment.
    bool closed_ = false;
    float controlSpacing_ = 0.35f;
};

}  // namespace hearth
