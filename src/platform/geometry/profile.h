#pragma once
// 2D profiles (x = distance from the y axis, y = height) that revolved shapes are swept from.

#include "platform/geometry/mesh_data.h"
#include "platform/geometry/shape_style.h"
#include "platform/math/types.h"

#include <vector>

namespace hearth {

struct ProfileVertex {
    Vec2 point;   ///< x is the radius (0 or more), y the height.
    Vec2 normal;  ///< Unit; outward when the profile runs with the solid on its left.
};

/// One smooth stretch of a profile; consecutive runs meet at a shared point, where the surface has a crease.
struct ProfileRun {
    std::vector<ProfileVertex> vertices;
    bool planarUv = false;  ///< Maps like a disc seen from above (for flat caps) instead of around and along.
};

struct ProfileOptions {
    float cornerRadius = 0.f;  ///< Rounds every inner corner not on the axis, clamped to half the shorter side.
    int cornerSegments = 4;    ///< Steps per quarter turn of a rounded corner.
    float creaseAngle = 40.f;  ///< Degrees: a sharper turn is a crease, a gentler one is shaded smooth.
    float maxStep = 0.f;       ///< When above 0, straight stretches that are not level are split into steps no
                               ///< longer than this.
};

/// Normals, rounded corners and creases for a polyline. Normals are taken as (dy, -dx) of the travel direction, so
/// a profile drawn from bottom to top faces away from the axis. An end meeting the axis within the crease angle of
/// square gets a straight up or down normal, so that its pole shades smoothly; a steeper one stays a sharp tip.
std::vector<ProfileRun> BuildProfile(const std::vector<Vec2>& points, const ProfileOptions& options = {});

/// Centripetal Catmull-Rom curve through the points, `steps` pieces between each pair; passes through every point
/// and never loops on unevenly spaced ones.
std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, int steps, bool closed = false);

struct RevolveOptions {
    int segments = 32;       ///< Steps around the axis.
    float startAngle = 0.f;  ///< Degrees from +z, turning toward -x; the texture seam sits here.
    float sweep = 360.f;     ///< Degrees; less leaves the sides open.
    UvMapping uv;
};

/// Sweeps the runs about +y into mesh's submesh 0: u runs around, v along the profile's length. Rings on the axis
/// become poles without degenerate triangles.
void Revolve(const std::vector<ProfileRun>& runs, const RevolveOptions& options, MeshData& mesh);

}  // namespace hearth
