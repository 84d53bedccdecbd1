#include "platform/geometry/tube.h"

#include "platform/geometry/outline.h"
#include "platform/geometry/triangulation.h"
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

float RadiusAt(const TubeParams& params, std::size_t vertex, std::size_t vertexCount, float time) {
    const auto& radii = params.radii;
    if (radii.empty()) return params.radius;
    if (radii.size() == vertexCount) return params.radius * radii[vertex];
    if (radii.size() == 1) return params.radius * radii[0];
    float at = Clamp01(time) * static_cast<float>(radii.size() - 1);
    auto i = std::min<std::size_t>(static_cast<std::size_t>(at), radii.size() - 2);
    return params.radius * LerpUnclamped(radii[i], radii[i + 1], at - static_cast<float>(i));
}

struct Ring {
    Vec3 centre, right, up;
    Vec3 along;    // The path's direction; on a dome, the way out of the tube.
    float radius;  // Scale of the cross-section.
    float lift;    // 1 on the wall; cos of the dome angle on a round cap.
};

}  // namespace

MeshData MakeTube(const VertexPath& path, const TubeParams& params) {
    MeshData mesh;
    mesh.name = "tube";
    BuildTube(path, params, mesh);
    return mesh;
}

MeshData MakeTube(const PathTubeParams& params) {
    BezierPath curve(params.points, params.closed);
    curve.normalsAngle = params.normalsAngle;
    return MakeTube(VertexPath::BySpacing(curve, params.spacing), params.tube);
}

void BuildTube(const VertexPath& path, const TubeParams& params, MeshData& mesh) {
    mesh.Clear();
    mesh.submeshes.resize(1);
    std::size_t count = path.Count();
    if (count < 2 || path.Length() <= 0.f) return;

    std::vector<Vec2> section = CleanLoop(params.profile);
    if (section.size() < 3) {
        section.clear();
        int sides = std::max(3, params.sides);
        for (int j = 0; j < sides; ++j) {
            float a = 360.f * static_cast<float>(j) / static_cast<float>(sides) * kDegToRad;
            // Start below the path, so that the texture seam sits underneath.
            section.push_back({std::sin(a), -std::cos(a)});
        }
    }
    if (SignedArea2(section) < 0.f) std::reverse(section.begin(), section.end());
    auto columns = OutlineColumns(section, params.creaseAngle);
    float perimeter = columns.back().distance;

    bool closed = path.IsClosed();
    TubeCap caps = closed ? TubeCap::None : params.caps;
    const auto& points = path.Points();
    const auto& tangents = path.Tangents();
    const auto& normals = path.Normals();

    std::vector<Ring> rings;
    for (std::size_t k = 0; k < count; ++k) {
        // LookRotation(tangent, normal): x is cross(normal, tangent), y the normal.
        Vec3 t = tangents[k], n = normals[k];
        rings.push_back(
            {points[k], Normalized(glm::cross(n, t)), n, t, RadiusAt(params, k, count, path.Times()[k]), 1.f});
    }
    if (closed) rings.back().right = rings.front().right, rings.back().up = rings.front().up;

    int domeSteps = std::max(1, params.capSegments);
    if (caps == TubeCap::Round) {
        // Domes: shrink the cross-section by cos and push it out along the axis by sin of the dome angle.
        Ring start = rings.front(), end = rings.back();
        std::vector<Ring> before, after;
        for (int i = domeSteps; i >= 1; --i) {
            float a = 90.f * static_cast<float>(i) / static_cast<float>(domeSteps) * kDegToRad;
            Ring r = start;
            r.centre = start.centre - start.along * start.radius * std::sin(a);
            r.lift = i == domeSteps ? 0.f : std::cos(a);
            r.along = -start.along;
            before.push_back(r);
        }
        for (int i = 1; i <= domeSteps; ++i) {
            float a = 90.f * static_cast<float>(i) / static_cast<float>(domeSteps) * kDegToRad;
            Ring r = end;
            r.centre = end.centre + end.along * end.radius * std::sin(a);
            r.lift = i == domeSteps ? 0.f : std::cos(a);
            after.push_back(r);
        }
        rings.insert(rings.begin(), before.begin(), before.end());
        rings.insert(rings.end(), after.begin(), after.end());
    }

    // Along-surface distance, measured where the wall really is (through the domes too).
    std::vector<float> v(rings.size(), 0.f);
    for (std::size_t k = 1; k < rings.size(); ++k) {
        Vec3 a = rings[k - 1].centre + rings[k - 1].right * rings[k - 1].radius * rings[k - 1].lift;
        Vec3 b = rings[k].centre + rings[k].right * rings[k].radius * rings[k].lift;
        v[k] = v[k - 1] + glm::length(b - a);
    }
    float lengthV = std::max(v.back(), 1e-6f);

    // A ring of no size (a dome's tip, a radius tapering to 0) is a single point: a pole with no degenerate triangles.
    float tiny = std::max(params.radius, 1e-6f) * 1e-5f;
    for (Ring& r : rings)
        if (r.radius * r.lift <= tiny) r.lift = 0.f;

    auto& tris = mesh.submeshes[0];
    auto cols = static_cast<std::uint32_t>(columns.size());
    std::size_t domeStart = caps == TubeCap::Round ? static_cast<std::size_t>(domeSteps) : 0;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        const Ring& r = rings[k];
        bool inStartDome = k < domeStart, inEndDome = k >= rings.size() - domeStart;
        for (const auto& c : columns) {
            Vec3 side = r.right * c.point.x + r.up * c.point.y;
            Vec3 sideNormal = r.right * c.normal.x + r.up * c.normal.y;
            mesh.positions.push_back(r.lift == 0.f ? r.centre : r.centre + side * r.radius * r.lift);
            Vec3 normal = sideNormal;
            if (inStartDome || inEndDome)
                normal = Normalized(sideNormal * r.lift + r.along * std::sqrt(std::max(0.f, 1.f - r.lift * r.lift)));
            mesh.normals.push_back(normal);
            mesh.uv0.push_back(
                // u runs against the section's winding, so that the texture reads unmirrored from outside.
                params.style.uv.Apply({1.f - c.distance / perimeter, v[k] / lengthV},
                                      {perimeter * params.radius, lengthV}));
        }
    }
    // Rings run along the path and columns round the section: (column step) × (ring step) points outward.
    for (std::uint32_t k = 0; k + 1 < rings.size(); ++k) {
        bool poleA = rings[k].lift == 0.f, poleB = rings[k + 1].lift == 0.f;
        for (std::uint32_t j = 0; j + 1 < cols; ++j) {
            if (columns[j].point == columns[j + 1].point) continue;
            std::uint32_t a = k * cols + j, b = a + 1, c = a + cols, d = c + 1;
            if (!poleA) tris.insert(tris.end(), {a, b, c});
            if (!poleB) tris.insert(tris.end(), {b, d, c});
        }
    }

    if (caps == TubeCap::Flat) {
        auto face = Triangulate(section);
        Vec2 lo = section[0], hi = lo;
        for (Vec2 p : section) lo = glm::min(lo, p), hi = glm::max(hi, p);
        float extent = std::max(hi.x - lo.x, hi.y - lo.y);
        for (int side = 0; side < 2; ++side) {
            const Ring& r = side == 0 ? rings.front() : rings.back();
            if (r.lift == 0.f) continue;
            Vec3 outward = side == 0 ? -r.along : r.along;  // Wall rings carry the path's direction.
            auto first = static_cast<std::uint32_t>(mesh.positions.size());
            for (Vec2 p : section) {
                mesh.positions.push_back(r.centre + (r.right * p.x + r.up * p.y) * r.radius);
                mesh.normals.push_back(outward);
                // Read from outside: the end cap sees the section mirrored.
                Vec2 fraction{(side == 0 ? p.x - lo.x : hi.x - p.x) / extent, (p.y - lo.y) / extent};
                mesh.uv0.push_back(params.style.uv.Apply(fraction, Vec2{extent * r.radius}));
            }
            // Counter-clockwise in (right, up) faces along the tangent.
            for (std::size_t i = 0; i + 2 < face.size(); i += 3) {
                if (side == 1)
                    tris.insert(tris.end(), {first + face[i], first + face[i + 1], first + face[i + 2]});
                else
                    tris.insert(tris.end(), {first + face[i], first + face[i + 2], first + face[i + 1]});
            }
        }
    }
    FinishShape(mesh, params.style);
}

}  // namespace hearth
