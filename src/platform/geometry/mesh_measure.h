#pragma once
// Measures of a mesh's shape: what makes a closed solid, how much it holds.

#include "platform/geometry/mesh_data.h"

#include <cstddef>

namespace hearth {

/// Enclosed volume of a closed mesh, positive when its faces point outward.
float SignedVolume(const MeshData& mesh);
float SurfaceArea(const MeshData& mesh);
/// Triangle edges without a partner running the other way, with vertices of bit-equal position taken as one (so
/// texture seams do not count). 0 for a closed, consistently wound mesh.
std::size_t OpenEdgeCount(const MeshData& mesh);
/// Triangles whose area is at most `minArea`.
std::size_t DegenerateTriangleCount(const MeshData& mesh, float minArea = 1e-10f);

}  // namespace hearth
