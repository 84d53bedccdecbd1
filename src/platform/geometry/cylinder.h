#pragma once
// Cylinders and cones (a top radius of 0) standing on the y axis, centred on the origin, with optionally rounded
// rims and optional flat caps.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

namespace hearth {

struct CylinderParams {
    float bottomRadius = 0.5f;
    float topRadius = 0.5f;  ///< 0 makes a cone.
    float height = 1.f;
    int segments = 24;       ///< Steps around y.
    int heightSegments = 1;  ///< Steps along the side.
    float rimRadius = 0.f;   ///< Rounds the rims where side and caps meet; 0 keeps them sharp.
    int rimSegments = 4;     ///< Steps per quarter turn of a rounded rim.
    bool capBottom = true;
    bool capTop = true;
    /// u around and v bottom to top along the surface; flat (unrounded) caps map like a disc seen from above.
    ShapeStyle style;
};

MeshData MakeCylinder(const CylinderParams& params);

}  // namespace hearth
