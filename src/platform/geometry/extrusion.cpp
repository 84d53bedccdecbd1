/*
 * Turns a 2D outline with holes into a solid: a wall round each loop and two flat faces. WallRows
 * gives the wall's cross-section once, as offset, depth and normal; MakeExtrusion sweeps it along
 * the columns of every loop, then triangulates the inset loops for the faces. Loop direction
 * decides which way the wall faces, so loops are cleaned and oriented before any vertex is made.
 * Wall and faces have separate vertices and meet only by equal positions.
 */
#include "platform/geometry/extrusion.h"

#include "platform/geometry/outline.h"
#include "platform/geometry/profile.h"
#include "platform/geometry/triangulation.h"
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

struct WallRow {
    float offset;  // Outward from the outline (0 or less).
    float z;
    Vec2 normal;  // In (outward, z).
};

// From the back face's edge round the bevel, along the wall, round to the front face's edge.
std::vector<WallRow> WallRows(float halfDepth, float bevel, int bevelSegments, int depthSegments) {
    std::vector<WallRow> rows;
    int arc = bevel > 0.f ? std::max(1, bevelSegments) : 0;
    for (int k = 0; k < arc; ++k) {
        // Runs from 90 degrees down to, but not including, 0, the angle that the straight part's
        // first row covers. With 3 segments it gives 90, 60 and 30; at 60 the offset is half the
        // bevel inward.
        float a = (90.f - 90.f * static_cast<float>(k) / static_cast<float>(arc)) * kDegToRad;
        rows.push_back(
            {-bevel * (1.f - std::cos(a)), halfDepth - bevel + bevel * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    float straight = halfDepth - bevel;
    int steps = straight > halfDepth * 1e-4f ? std::max(1, depthSegments) : 0;
    for (int k = 0; k <= steps; ++k) {
        // When the bevel takes up the whole half depth, a single row at z 0 joins the two arcs.
        // Otherwise the rows go from +straight to -straight: a depth of 0.2 with a bevel of 0.02
        // gives 0.08 to -0.08.
        float t = steps == 0 ? 0.5f : static_cast<float>(k) / static_cast<float>(steps);
        rows.push_back({0.f, straight - 2.f * straight * t, {1.f, 0.f}});
    }
    // Starts at 1 because the last straight row already stands for 0 degrees.
    for (int k = 1; k <= arc; ++k) {
        float a = (-90.f * static_cast<float>(k) / static_cast<float>(arc)) * kDegToRad;
        rows.push_back({-bevel * (1.f - std::cos(a)), -straight + bevel * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    if (arc > 0) {
        // Bit-equal with the faces' edges, so that the solid closes exactly.
        rows.front().offset = rows.back().offset = -bevel;
        rows.front().z = halfDepth;
        rows.back().z = -halfDepth;
        rows.front().normal = {0.f, 1.f};
        rows.back().normal = {0.f, -1.f};
    }
    return rows;
}

}  // namespace

MeshData MakeExtrusion(const ExtrusionParams& params) {
    MeshData mesh;
    mesh.name = "extrusion";
    std::vector<std::vector<Vec2>> loops;
    loops.push_back(CleanLoop(SmoothCurve(params.outline, params.smoothSteps, true)));
    // Too few points or no area leaves nothing to fill, and the mesh comes back empty.
    if (loops[0].size() < 3 || std::abs(SignedArea2(loops[0])) <= 0.f) return mesh;
    // The solid stays on the left of every loop: the outline counter-clockwise, holes clockwise.
    if (SignedArea2(loops[0]) < 0.f) std::reverse(loops[0].begin(), loops[0].end());
    for (const auto& h : params.holes) {
        auto hole = CleanLoop(SmoothCurve(h, params.smoothSteps, true));
        if (hole.size() < 3) continue;
        if (SignedArea2(hole) > 0.f) std::reverse(hole.begin(), hole.end());
        loops.push_back(std::move(hole));
    }

    float halfDepth = std::max(params.depth, 1e-6f) * 0.5f;
    float bevel = Clamp(params.bevelRadius, 0.f, halfDepth);
    auto rows = WallRows(halfDepth, bevel, params.bevelSegments, params.depthSegments);
    // Length along the cross-section, for v: measuring along the bevel's slope keeps the texture
    // from stretching there.
    std::vector<float> rowDistance(rows.size(), 0.f);
    for (std::size_t k = 1; k < rows.size(); ++k)
        rowDistance[k] =
            rowDistance[k - 1] + glm::length(Vec2{rows[k].offset - rows[k - 1].offset, rows[k].z - rows[k - 1].z});
    float wallLength = rowDistance.back();

    mesh.submeshes.resize(params.facesOwnSubmesh ? 2 : 1);
    auto& tris = mesh.submeshes[0];
    float perimeter = 0.f;
    std::vector<std::vector<Vec2>> insetLoops;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        auto columns = OutlineColumns(loops[l], params.creaseAngle);
        // Only the outline sets the perimeter, and holes divide by it too, so the texture keeps
        // one scale: a hole 1 long in an outline 4 long ends at a fraction of 0.25.
        if (l == 0) perimeter = columns.back().distance;
        auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            for (const auto& c : columns) {
                Vec2 p = c.point + c.miter * rows[k].offset;
                mesh.positions.push_back({p, rows[k].z});
                mesh.normals.push_back(Normalized(Vec3(c.normal * rows[k].normal.x, rows[k].normal.y)));
                Vec2 fraction{c.distance / perimeter, rowDistance[k] / wallLength};
                mesh.uv0.push_back(params.style.uv.Apply(fraction, {perimeter, wallLength}));
            }
        }
        // Rows run toward -z and columns along the loop: (row step) × (column step) points outward.
        auto cols = static_cast<std::uint32_t>(columns.size());
        for (std::uint32_t k = 0; k + 1 < rows.size(); ++k)
            for (std::uint32_t i = 0; i + 1 < cols; ++i) {
                if (columns[i].point == columns[i + 1].point) continue;  // The two columns of a crease.
                // Vertices lie row by row: with 5 columns, row 1 and column 2 give a = 7, b = 8, c
                // = 12 and d = 13, counted from first.
                std::uint32_t a = first + k * cols + i, b = a + 1, c = a + cols, d = c + 1;
                tris.insert(tris.end(), {a, c, b, b, c, d});
            }
        std::vector<Vec2> inset;
        for (const auto& c : columns)
            if (inset.empty() || inset.back() != c.point) inset.push_back(c.point - c.miter * bevel);
        inset.pop_back();  // The closing column.
        insetLoops.push_back(std::move(inset));
    }

    std::vector<std::vector<Vec2>> holes(insetLoops.begin() + 1, insetLoops.end());
    auto face = Triangulate(insetLoops[0], holes);
    std::vector<Vec2> facePoints;
    // The triangles index the outline's points followed by each hole's, so the loops are joined in
    // that same order.
    for (const auto& loop : insetLoops) facePoints.insert(facePoints.end(), loop.begin(), loop.end());
    Vec2 lo = loops[0][0], hi = lo;
    for (Vec2 p : loops[0]) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // One extent for both axes keeps the texture's proportions: an outline 2 wide and 1 high
    // reaches 1 across but 0.5 up. It measures the outline before the inset, so a bevelled face
    // stops short of the borders.
    float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
    for (int side = 0; side < 2; ++side) {
        bool back = side == 1;
        auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (Vec2 p : facePoints) {
            mesh.positions.push_back({p, back ? halfDepth : -halfDepth});
            mesh.normals.push_back(back ? kForward : -kForward);
            Vec2 fraction{(back ? hi.x - p.x : p.x - lo.x) / extent, (p.y - lo.y) / extent};
            mesh.uv0.push_back(params.style.uv.Apply(fraction, Vec2{extent}));
        }
        // Counter-clockwise in x-y faces +z: as is for the back, reversed for the front.
        auto& faceTris = mesh.submeshes[params.facesOwnSubmesh ? 1 : 0];
        for (std::size_t i = 0; i + 2 < face.size(); i += 3) {
            if (back)
                faceTris.insert(faceTris.end(), {first + face[i], first + face[i + 1], first + face[i + 2]});
            else
                faceTris.insert(faceTris.end(), {first + face[i], first + face[i + 2], first + face[i + 1]});
        }
    }
    FinishShape(mesh, params.style);
    return mesh;
}

}  // namespace hearth
