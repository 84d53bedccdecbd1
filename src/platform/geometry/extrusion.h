#pragma once
// A flat 2D outline given depth: tokens, tiles, cut-out shapes, letters. The outline lies in x-y (y up) and is
// pushed along z, centred on the origin, so that it faces a camera looking down +z.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

#include <vector>

namespace hearth {

struct ExtrusionParams {
    std::vector<Vec2> outline;             ///< A simple polygon, concave allowed, either winding.
    std::vector<std::vector<Vec2>> holes;  ///< Simple polygons inside the outline.
    int smoothSteps = 1;  ///< Pieces per outline step of a smooth closed curve through the points; 1 keeps corners.
    float depth = 0.2f;
    int depthSegments = 1;  ///< Steps along the straight part of the wall.
    /// Rounds the front and back edges, clamped to half the depth. The outline is inset by it along each corner's
    /// miter, so keep it well under the outline's narrowest part.
    float bevelRadius = 0.f;
    int bevelSegments = 3;         ///< Steps per quarter turn of the bevel.
    float creaseAngle = 40.f;      ///< Outline corners sharper than this shade hard.
    bool facesOwnSubmesh = false;  ///< Front and back in submesh 1 (their own material), the wall in 0.
    /// Front and back map flat over the outline's bounding square (not mirrored from either side); the wall maps u
    /// along the outline and v from back to front.
    ShapeStyle style;
};

MeshData MakeExtrusion(const ExtrusionParams& params);

}  // namespace hearth
