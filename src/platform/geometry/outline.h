#pragma once
// Closed 2D outlines turned into the columns of a wall: what extrusions and tube cross-sections are built from.

#include "platform/math/types.h"

#include <vector>

namespace hearth {

struct OutlineColumn {
    Vec2 point;
    Vec2 normal;     ///< Unit, outward: (dy, -dx) of the travel direction.
    Vec2 miter;      ///< Moving the point by miter × d moves both neighbouring edges outward by d.
    float distance;  ///< Along the outline from the first point.
};

/// One column per point, two at a corner sharper than `creaseAngle` (one per edge normal), and a last column
/// repeating the first at the full perimeter, so that a strip of quads wraps round with a texture seam.
std::vector<OutlineColumn> OutlineColumns(const std::vector<Vec2>& loop, float creaseAngle);

/// Points without repeats, the closing repeat dropped too.
std::vector<Vec2> CleanLoop(const std::vector<Vec2>& loop);

}  // namespace hearth
