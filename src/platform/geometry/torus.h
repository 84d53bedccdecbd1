#pragma once
// A ring lying in the x-z plane around the y axis, centred on the origin.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

namespace hearth {

struct TorusParams {
    float radius = 0.5f;      ///< From the centre to the middle of the tube.
    float thickness = 0.15f;  ///< Radius of the tube.
    int segments = 32;        ///< Steps around the ring.
    int sides = 16;           ///< Steps around the tube.
    ShapeStyle style;         ///< u around the ring, v around the tube starting on its inner side.
};

MeshData MakeTorus(const TorusParams& params);

}  // namespace hearth
