#pragma once
// Splitting a mesh in two along a plane, closing each half where it was cut.

#include "platform/geometry/mesh_data.h"
#include "platform/math/shapes.h"

#include <optional>

namespace hearth {

struct PlaneCutOptions {
    bool cap = true;  ///< Close each side's cut with faces, where the cut edges form closed loops.
    /// Cap texture coordinates are the position on the plane in units, times the scale, plus the offset.
    Vec2 capUvScale{1.f, 1.f};
    Vec2 capUvOffset{0.f, 0.f};
    /// Instead of units, 0..1 over the cut's bounding square, so that a cross-section picture fills the cap.
    bool capUvFit = false;
    /// Colour of the cap's vertices; unset keeps the colour interpolated at the cut.
    std::optional<Color> capColor;
    /// Submesh the caps go into; unset appends one after the source's. Cutting a piece again with its old cap
    /// submesh keeps all cut faces on one material.
    std::optional<std::size_t> capSubmesh;
};

struct PlaneCutResult {
    MeshData negative;  ///< Where the plane's signed distance is below 0.
    MeshData positive;
    /// Both halves have the source's submeshes, and the caps' one (by default appended after them).
    std::size_t capSubmesh = 0;
    std::size_t capLoops = 0;  ///< Closed loops capped on the negative side.
};

/// Every triangle goes to the side it lies on, or is split along the plane with all attributes interpolated at the
/// new vertices (normals and tangents renormalised; bones from the nearer end). Vertices within a hair of the plane
/// count as on it; a triangle lying in the plane goes to the side its back faces. Caps are triangulated from the
/// loops (several, concave, with holes), face out of their half, and have planar texture coordinates that read
/// the right way round from outside either half. An open mesh gets caps only for the loops that close.
PlaneCutResult CutByPlane(const MeshData& mesh, const Plane& plane, const PlaneCutOptions& options = {});

}  // namespace hearth
