#pragma once
// A 2D profile revolved about the y axis: bowls, bottles, cups, pears, buns.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"

#include <vector>

namespace hearth {

struct LatheParams {
    /// x is the distance from the axis (negative is taken as 0), y the height. Either direction works: the profile
    /// is closed along the axis to find which side is solid. Ends on the axis close as smooth poles.
    std::vector<Vec2> profile;
    int smoothSteps = 1;       ///< Pieces per profile step of a smooth curve through the points; 1 keeps them straight.
    float cornerRadius = 0.f;  ///< Rounds the profile's corners (after smoothing).
    int cornerSegments = 4;
    float creaseAngle = 40.f;  ///< Corners sharper than this shade hard.
    int segments = 32;         ///< Steps around the axis.
    float startAngle = 0.f;    ///< Degrees from +z toward -x.
    float sweep = 360.f;       ///< Degrees; less cuts a wedge out.
    bool capStart = false;     ///< Flat disc from the first point in to the axis, when it is off the axis.
    bool capEnd = false;       ///< Likewise at the last point.
    bool capSweep = true;      ///< Close the two cut faces of a partial sweep.
    ShapeStyle style;          ///< u around, v along the profile by length; cut faces map flat.
};

MeshData MakeLathe(const LatheParams& params);

}  // namespace hearth
