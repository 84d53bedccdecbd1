#pragma once
// Vector operations the cutting stations share: component-wise helpers, where two lines or two segments cross,
// and the nearest point of a segment.

#include "platform/math/types.h"

namespace VectorUtility {

/// Each component's absolute value.
hearth::Vec3 Abs(hearth::Vec3 v);
/// Each component clamped to its own bounds.
hearth::Vec3 Clamp(hearth::Vec3 v, hearth::Vec3 min, hearth::Vec3 max);

/// Where the line through aOrigin along aDirection meets the line through bOrigin along bDirection. False, with the
/// zero vector, when they are not in one plane or are parallel (directions of no length count as parallel).
bool RayIntersection(hearth::Vec3& intersection, hearth::Vec3 aOrigin, hearth::Vec3 aDirection, hearth::Vec3 bOrigin,
                     hearth::Vec3 bDirection);

/// Where segment A0-A1 crosses segment B0-B1. False when their lines do not meet (intersection is then zero) or
/// when the point lies off either segment (intersection then holds where the lines meet).
bool LineIntersection(hearth::Vec3 A0, hearth::Vec3 A1, hearth::Vec3 B0, hearth::Vec3 B1, hearth::Vec3& intersection);

/// The point of segment p0-p1 nearest to point; distance is how far that is from point, normalize where it lies
/// along the segment (0 at p0, 1 at p1). A segment of no length answers p0 with normalize 0.
hearth::Vec3 ProjectPointLine(hearth::Vec3 point, hearth::Vec3 p0, hearth::Vec3 p1, float& distance, float& normalize);
hearth::Vec3 ProjectPointLine(hearth::Vec3 point, hearth::Vec3 p0, hearth::Vec3 p1);

}  // namespace VectorUtility
