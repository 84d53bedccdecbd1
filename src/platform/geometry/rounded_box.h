#pragma once
// A box with rounded edges and corners, centred on the origin: the plump block most props start from.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

namespace hearth {

struct RoundedBoxParams {
    Vec3 size{1.f, 1.f, 1.f};
    float radius = 0.1f;  ///< Of edges and corners; clamped to half the smallest side. 0 gives a sharp box.
    int segments = 4;     ///< Steps per quarter turn of an edge, rounded up to even.
    glm::ivec3 flatSegments{1, 1, 1};  ///< Steps across the flat part along x, y and z.
    /// Each face maps 0..1 (or its length in units) across itself and half of its rounded edges, upright when seen
    /// from outside; top and bottom have +z up.
    ShapeStyle style;
};

MeshData MakeRoundedBox(const RoundedBoxParams& params);

}  // namespace hearth
