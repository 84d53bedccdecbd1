/*
 * Revolves a 2D profile about the y axis and, for a partial sweep, can close the two cuts.
 * MakeLathe smooths the profile, orients it so that the solid side is known, lets BuildProfile
 * split it into runs and hands these to Revolve. AddSweepFace then fills the cut faces from the
 * same runs, adding to the submesh that Revolve leaves, so it has to come after it.
 */
#include "platform/geometry/lathe.h"

#include "platform/geometry/profile.h"
#include "platform/geometry/triangulation.h"
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

// Closes one cut face of a partial sweep with the profile polygon, lying in the half-plane at `degrees`.
void AddSweepFace(MeshData& mesh, const std::vector<Vec2>& polygon, const std::vector<std::uint32_t>& tris,
                  float degrees, bool facesForward, const UvMapping& uv) {
    float a = degrees * kDegToRad;
    // Outward and along the sweep at this angle: at 90 degrees they are +z and -x.
    Vec3 radial{std::cos(a), 0.f, std::sin(a)}, around{-std::sin(a), 0.f, std::cos(a)};
    Vec2 lo = polygon[0], hi = lo;
    for (Vec2 p : polygon) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Width counts from the axis, not from the polygon's nearest point, so both faces have a
    // fraction of 0 there.
    float extent = std::max({hi.x, hi.y - lo.y, 1e-6f});
    auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (Vec2 p : polygon) {
        mesh.positions.push_back(radial * p.x + kUp * p.y);
        mesh.normals.push_back(facesForward ? around : -around);
        // Read from outside the face, so that neither face shows a mirrored texture.
        Vec2 fraction{(facesForward ? -p.x : p.x) / extent, (p.y - lo.y) / extent};
        mesh.uv0.push_back(uv.Apply(fraction, Vec2{extent}));
    }
    // Counter-clockwise in (radius, height) faces along the sweep direction.
    auto& out = mesh.submeshes[0];
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        if (facesForward)
            out.insert(out.end(), {first + tris[i], first + tris[i + 1], first + tris[i + 2]});
        else
            out.insert(out.end(), {first + tris[i], first + tris[i + 2], first + tris[i + 1]});
    }
}

}  // namespace

MeshData MakeLathe(const LatheParams& params) {
    MeshData mesh;
    mesh.name = "lathe";
    std::vector<Vec2> points = SmoothCurve(params.profile, params.smoothSteps);
    // Done after smoothing, since a curve through points near the axis can swing past it.
    for (Vec2& p : points) p.x = std::max(p.x, 0.f);
    if (points.size() < 2) return mesh;

    // Closed along the axis the solid profile winds counter-clockwise; outward normals rely on that.
    std::vector<Vec2> closed = points;
    closed.push_back({0.f, points.back().y});
    closed.push_back({0.f, points.front().y});
    // Going up the outside is the wanted direction: (1, 0) to (1, 2) closes through (0, 2) and (0,
    // 0) with positive area and stays as it is.
    if (SignedArea2(closed) < 0.f) std::reverse(points.begin(), points.end());

    bool capStart = params.capStart && points.front().x > 0.f;
    bool capEnd = params.capEnd && points.back().x > 0.f;
    if (capStart) points.insert(points.begin(), {0.f, points.front().y});
    if (capEnd) points.push_back({0.f, points.back().y});

    ProfileOptions options;
    options.cornerRadius = params.cornerRadius;
    options.cornerSegments = params.cornerSegments;
    options.creaseAngle = params.creaseAngle;
    auto runs = BuildProfile(points, options);
    // Only a cap left as a bare two-point line maps flat.
    if (capStart && !runs.empty()) runs.front().planarUv = runs.front().vertices.size() == 2;
    if (capEnd && !runs.empty()) runs.back().planarUv = runs.back().vertices.size() == 2;

    RevolveOptions revolve;
    revolve.segments = params.segments;
    revolve.startAngle = params.startAngle;
    revolve.sweep = params.sweep;
    revolve.uv = params.style.uv;
    Revolve(runs, revolve, mesh);

    if (params.capSweep && params.sweep > 0.f && params.sweep < 360.f && !runs.empty()) {
        // Taken from the runs, not from points, so that the cut faces follow rounded corners.
        // Where two runs meet, their shared point is added once.
        std::vector<Vec2> polygon;
        for (const auto& run : runs)
            for (const auto& v : run.vertices)
                if (polygon.empty() || glm::length(v.point - polygon.back()) > 1e-7f) polygon.push_back(v.point);
        // Closes along the axis, last end first: (0.5, 0) to (0.5, 1) gains (0, 1) and then (0,
        // 0).
        if (polygon.back().x > 0.f) polygon.push_back({0.f, polygon.back().y});
        if (polygon.front().x > 0.f) polygon.push_back({0.f, polygon.front().y});
        auto tris = Triangulate(polygon);
        // AddSweepFace measures from +x but startAngle from +z, hence the quarter turn. The start
        // face looks back against the sweep, the end face along it.
        float start = 90.f + params.startAngle;
        AddSweepFace(mesh, polygon, tris, start, false, params.style.uv);
        AddSweepFace(mesh, polygon, tris, start + params.sweep, true, params.style.uv);
    }
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
