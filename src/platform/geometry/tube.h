#pragma once
// A tube swept along a vertex path: ropes, strands, cables, piping.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"
#include "platform/geometry/vertex_path.h"

#include <vector>

namespace hearth {

enum class TubeCap {
    None,   ///< Open ends.
    Flat,   ///< A flat face at each end of the path.
    Round,  ///< A dome at each end, bulging beyond the path's ends by the end radius.
};

struct TubeParams {
    float radius = 0.05f;
    /// Radius along the tube, spread evenly from start to end and multiplied by `radius`; with one entry per path
    /// vertex it is the radius at each vertex. Empty keeps the radius constant.
    std::vector<float> radii;
    int sides = 12;  ///< Steps round a circular cross-section.
    /// Cross-section as a closed outline in units of the radius (x along the path's right, y along its normal), any
    /// winding, concave allowed; empty is a circle.
    std::vector<Vec2> profile;
    float creaseAngle = 40.f;      ///< Profile corners sharper than this shade hard.
    TubeCap caps = TubeCap::Flat;  ///< Ignored on a closed path.
    int capSegments = 4;           ///< Steps of a round cap from the rim to its tip.
    /// u round the cross-section, v from start to end along the surface; flat caps map over the cross-section.
    ShapeStyle style;
};

/// A tube along a smooth curve through points, as content describes one.
struct PathTubeParams {
    std::vector<Vec3> points;
    bool closed = false;
    float spacing = 0.05f;  ///< Between rings, along the curve.
    float normalsAngle = 0.f;
    TubeParams tube;
};

/// Empty when the path has fewer than two vertices.
MeshData MakeTube(const VertexPath& path, const TubeParams& params);
MeshData MakeTube(const PathTubeParams& params);
/// The same into an existing mesh, cleared first: a tube rebuilt every frame keeps its buffers.
void BuildTube(const VertexPath& path, const TubeParams& params, MeshData& mesh);

}  // namespace hearth
