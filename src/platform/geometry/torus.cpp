/*
 * Builds a torus by sweeping a circle set off from the y axis through Revolve, then finishing the
 * mesh.
 */
#include "platform/geometry/torus.h"

#include "platform/geometry/profile.h"
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

MeshData MakeTorus(const TorusParams& params) {
    MeshData mesh;
    mesh.name = "torus";
    // With radius 0.5 a thickness of 0.7 becomes 0.5, so the tube touches the axis instead of
    // crossing it.
    float r = Clamp(params.thickness, 1e-6f, std::max(params.radius, 1e-6f));
    int sides = std::max(3, params.sides);
    ProfileRun run;
    for (int i = 0; i <= sides; ++i) {
        // From the inner equator, under and round, so that the seam hides on the inside.
        float a = (-180.f + 360.f * static_cast<float>(i) / static_cast<float>(sides)) * kDegToRad;
        Vec2 normal{std::cos(a), std::sin(a)};
        run.vertices.push_back({Vec2{params.radius, 0.f} + normal * r, normal});
    }
    // Sine and cosine differ slightly between -180 and 180 degrees; copying closes the tube
    // exactly.
    run.vertices.back() = run.vertices.front();
    RevolveOptions revolve;
    revolve.segments = params.segments;
    revolve.uv = params.style.uv;
    Revolve({run}, revolve, mesh);
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
