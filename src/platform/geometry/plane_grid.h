#pragma once
// A flat rectangular grid, one-sided, centred on the origin: floors, sheets, quads.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

namespace hearth {

struct PlaneGridParams {
    Vec2 size{1.f, 1.f};         ///< Along x and z before turning to face `normal`.
    IVec2 segments{1, 1};        ///< Steps along x and z; 1 by 1 is a quad.
    Vec3 normal{0.f, 1.f, 0.f};  ///< The side it faces; the grid is turned from +y by the shortest rotation.
    ShapeStyle style;            ///< u along x, v along z (seen from above, +z up).
};

MeshData MakePlaneGrid(const PlaneGridParams& params);

}  // namespace hearth
