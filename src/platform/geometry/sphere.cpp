/*
 * Builds ellipsoids by sweeping a half ellipse, from bottom pole to top, through Revolve, then
 * scaling z and finishing the mesh. A sphere is an ellipsoid with three equal radii and takes the
 * same path.
 */
#include "platform/geometry/sphere.h"

#include "platform/geometry/profile.h"
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

MeshData MakeSphere(const SphereParams& params) {
    return MakeEllipsoid({Vec3(params.radius), params.segments, params.rings, params.style});
}

MeshData MakeEllipsoid(const EllipsoidParams& params) {
    MeshData mesh;
    mesh.name = "ellipsoid";
    // Keeps radii.x and squash above zero, as both are divisors below.
    Vec3 radii = glm::max(params.radii, Vec3(1e-6f));
    int rings = std::max(2, params.rings);

    // Revolve the x-y ellipse, then squash z: the normal of a squashed surface scales by the inverse.
    ProfileRun run;
    for (int i = 0; i <= rings; ++i) {
        float a = (-90.f + 180.f * static_cast<float>(i) / static_cast<float>(rings)) * kDegToRad;
        Vec2 point{radii.x * std::cos(a), radii.y * std::sin(a)};
        Vec2 normal = glm::normalize(Vec2{std::cos(a) / radii.x, std::sin(a) / radii.y});
        // The cosine of 90 degrees isn't exactly 0 in floats, so both poles are pinned to the axis
        // with straight normals.
        if (i == 0 || i == rings) point.x = 0.f, normal = {0.f, i == 0 ? -1.f : 1.f};
        run.vertices.push_back({point, normal});
    }
    RevolveOptions revolve;
    revolve.segments = params.segments;
    revolve.uv = params.style.uv;
    Revolve({run}, revolve, mesh);

    float squash = radii.z / radii.x;
    for (Vec3& p : mesh.positions) p.z *= squash;
    for (Vec3& n : mesh.normals) n = Normalized({n.x, n.y, n.z / squash});
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
