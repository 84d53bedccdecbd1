#pragma once
// Ear clipping of simple 2D polygons, concave ones and ones with holes.

#include "platform/math/types.h"

#include <cstdint>
#include <vector>

namespace hearth {

/// Twice the signed area: positive for counter-clockwise points (x right, y up).
float SignedArea2(const std::vector<Vec2>& polygon);

/// True when the point lies inside the polygon (even-odd rule).
bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 point);

/// Triangles covering `outer` minus `holes`, as indices into the points of outer followed by those of each hole in
/// turn. Any winding is accepted; triangles come out counter-clockwise. Collinear and repeated points give no
/// triangle; a self-intersecting outline still terminates, with overlapping triangles.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outer,
                                       const std::vector<std::vector<Vec2>>& holes = {});

}  // namespace hearth
