#pragma once
// Any shape as one value, so that content can describe a mesh by its kind and parameters.

#include "platform/geometry/capsule.h"
#include "platform/geometry/cylinder.h"
#include "platform/geometry/extrusion.h"
#include "platform/geometry/lathe.h"
#include "platform/geometry/plane_grid.h"
#include "platform/geometry/rounded_box.h"
#include "platform/geometry/sphere.h"
#include "platform/geometry/torus.h"
#include "platform/geometry/tube.h"

#include <variant>

namespace hearth {

using ShapeParams = std::variant<RoundedBoxParams, SphereParams, EllipsoidParams, CapsuleParams, CylinderParams,
                                 TorusParams, LatheParams, ExtrusionParams, PathTubeParams, PlaneGridParams>;

/// Builds whichever shape the parameters describe.
MeshData MakeShape(const ShapeParams& params);

}  // namespace hearth
