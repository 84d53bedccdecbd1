/*
 * Builds a capsule as one profile line from the bottom pole to the top pole and revolves it about
 * y. The arcs and the straight part share a single run with explicit normals, so the surface
 * shades smoothly across the joins.
 */
#include "platform/geometry/capsule.h"

#include "platform/geometry/profile.h"
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

MeshData MakeCapsule(const CapsuleParams& params) {
    MeshData mesh;
    mesh.name = "capsule";
    float r = std::max(params.radius, 1e-6f);
    // Half the straight part: radius 0.25 and height 1 give 0.25, while a height of 0.5 or less
    // gives 0, a sphere.
    float half = std::max(params.height * 0.5f - r, 0.f);
    int capRings = std::max(1, params.capRings);
    int straight = std::max(1, params.heightSegments);

    ProfileRun run;
    auto arc = [&](float centreY, float fromDeg, float toDeg, bool skipFirst) {
        for (int i = skipFirst ? 1 : 0; i <= capRings; ++i) {
            float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(capRings)) * kDegToRad;
            Vec2 normal{std::cos(a), std::sin(a)};
            Vec2 point{r * normal.x, centreY + r * normal.y};
            // The cosine of 90 degrees is not exactly 0 in floats, so the poles are set onto the
            // axis here.
            if (std::abs(a) >= kPi * 0.5f - 1e-6f) point.x = 0.f, normal = {0.f, a < 0.f ? -1.f : 1.f};
            run.vertices.push_back({point, normal});
        }
    };
    arc(-half, -90.f, 0.f, false);
    if (half > 0.f)
        for (int i = 1; i < straight; ++i)
            run.vertices.push_back(
                {{r, -half + 2.f * half * static_cast<float>(i) / static_cast<float>(straight)}, {1.f, 0.f}});
    // Without a straight part both arcs meet at the same equator point, so the second leaves out
    // its first.
    arc(half, 0.f, 90.f, half <= 0.f);

    RevolveOptions revolve;
    revolve.segments = params.segments;
    revolve.uv = params.style.uv;
    Revolve({run}, revolve, mesh);
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
