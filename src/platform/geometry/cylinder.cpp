/*
 * Draws half the cross-section as an outline from bottom to top, lets BuildProfile round it and
 * split it into runs, then revolves those about y. Two radii of 0 give an empty mesh.
 */
#include "platform/geometry/cylinder.h"

#include "platform/geometry/profile.h"

#include <algorithm>
#include <cmath>

namespace hearth {

MeshData MakeCylinder(const CylinderParams& params) {
    MeshData mesh;
    mesh.name = "cylinder";
    float h = std::max(params.height, 1e-6f) * 0.5f;
    float rb = std::max(params.bottomRadius, 0.f), rt = std::max(params.topRadius, 0.f);
    if (rb <= 0.f && rt <= 0.f) return mesh;

    std::vector<Vec2> outline;
    // A cap is a line from the axis to the rim, skipped where the radius is 0: a cone with both
    // caps on gets three points, (0, -h), (rb, -h) and (0, h).
    if (params.capBottom && rb > 0.f) outline.push_back({0.f, -h});
    outline.push_back({rb, -h});
    outline.push_back({rt, h});
    if (params.capTop && rt > 0.f) outline.push_back({0.f, h});

    ProfileOptions options;
    options.cornerRadius = params.rimRadius;
    options.cornerSegments = params.rimSegments;
    // The side's slant length over its steps: equal radii, height 1 and 4 segments give 0.25.
    options.maxStep = glm::length(Vec2{rt - rb, 2.f * h}) / static_cast<float>(std::max(1, params.heightSegments));
    auto runs = BuildProfile(outline, options);
    // Flat mapping needs every normal vertical, so a run that takes in part of a rounded rim does
    // not get it.
    for (auto& run : runs)
        run.planarUv = std::all_of(run.vertices.begin(), run.vertices.end(),
                                   [](const ProfileVertex& v) { return std::abs(v.normal.y) > 0.9999f; });

    RevolveOptions revolve;
    revolve.segments = params.segments;
    revolve.uv = params.style.uv;
    Revolve(runs, revolve, mesh);
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
