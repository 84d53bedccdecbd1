#pragma once
// Spheres and ellipsoids, centred on the origin, with poles on the y axis.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

namespace hearth {

struct SphereParams {
    float radius = 0.5f;
    int segments = 24;  ///< Steps around y (3 or more).
    int rings = 12;     ///< Steps from pole to pole (2 or more).
    ShapeStyle style;   ///< u around from the back (+z), v from the bottom pole up.
};

struct EllipsoidParams {
    Vec3 radii{0.5f, 0.5f, 0.5f};
    int segments = 24;
    int rings = 12;
    ShapeStyle style;
};

MeshData MakeSphere(const SphereParams& params);
MeshData MakeEllipsoid(const EllipsoidParams& params);

}  // namespace hearth
