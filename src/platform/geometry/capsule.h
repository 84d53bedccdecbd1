#pragma once
// A capsule standing on the y axis: a cylinder with hemispherical ends, centred on the origin.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

namespace hearth {

struct CapsuleParams {
    float radius = 0.25f;
    float height = 1.f;      ///< Tip to tip; never less than twice the radius.
    int segments = 24;       ///< Steps around y.
    int capRings = 6;        ///< Steps from each pole to the straight part.
    int heightSegments = 1;  ///< Steps along the straight part.
    ShapeStyle style;        ///< u around, v tip to tip by length.
};

MeshData MakeCapsule(const CapsuleParams& params);

}  // namespace hearth
