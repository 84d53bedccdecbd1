/*
 * Cuts a mesh into two halves by classifying each vertex by its signed distance to the plane.
 * CutByPlane copies the source into a growing vertex pool, sends whole triangles to a Side and
 * splits the others at vertices made by CutEdge. Each Side copies what it uses and records its
 * edges lying in the plane, numbered as in the pool. Cap runs once all triangles are placed, since
 * it needs the complete set of edges to chain them into loops and fill them.
 */
#include "platform/geometry/plane_cut.h"

#include "platform/geometry/triangulation.h"
#include "platform/math/math.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_map>

namespace hearth {

namespace {

// The source's vertices followed by the cut vertices made on its edges, with every attribute.
struct Vertices {
    MeshData mesh;
    // Signed distance per vertex of mesh, exactly 0 on the plane; it must grow together with
    // positions.
    std::vector<float> distance;
    // Cut vertex by source edge, so triangles sharing an edge share its cut vertex.
    std::unordered_map<std::uint64_t, std::uint32_t> cuts;
};

bool PositionLess(Vec3 a, Vec3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// Interpolates from the lexically smaller end, so that the twin edges of a texture seam cut bit-equal.
std::uint32_t CutEdge(Vertices& v, std::uint32_t i, std::uint32_t j) {
    // The smaller index takes the high half, so edge 5-2 and edge 2-5 give the same key. It is
    // built before the ends may be swapped.
    std::uint64_t key = (static_cast<std::uint64_t>(std::min(i, j)) << 32) | std::max(i, j);
    if (auto it = v.cuts.find(key); it != v.cuts.end()) return it->second;
    MeshData& m = v.mesh;
    if (PositionLess(m.positions[j], m.positions[i])) std::swap(i, j);
    // Both ends must lie strictly on opposite sides, which keeps the divisor away from zero and t
    // between 0 and 1. Distances -1 and 3 give t = 0.25.
    float t = v.distance[i] / (v.distance[i] - v.distance[j]);
    std::uint32_t near = t < 0.5f ? i : j;
    auto index = static_cast<std::uint32_t>(m.positions.size());
    m.positions.push_back(LerpUnclamped(m.positions[i], m.positions[j], t));
    if (!m.normals.empty()) {
        Vec3 n = Normalized(LerpUnclamped(m.normals[i], m.normals[j], t));
        // Opposed normals can cancel out; the nearer end's normal stands in.
        m.normals.push_back(glm::length(n) > 0.f ? n : m.normals[near]);
    }
    if (!m.tangents.empty()) {
        Vec3 tan = LerpUnclamped(Vec3(m.tangents[i]), Vec3(m.tangents[j]), t);
        // Uses the normal just pushed, so normals must be handled before tangents.
        if (!m.normals.empty()) tan -= m.normals.back() * glm::dot(m.normals.back(), tan);  // Square to the normal.
        tan = Normalized(tan);
        // The bitangent sign is taken from the nearer end, because a blend of -1 and 1 would be
        // neither.
        m.tangents.push_back(glm::length(tan) > 0.f ? Vec4(tan, m.tangents[near].w) : m.tangents[near]);
    }
    if (!m.uv0.empty()) m.uv0.push_back(m.uv0[i] + (m.uv0[j] - m.uv0[i]) * t);
    if (!m.uv0w.empty()) m.uv0w.push_back(LerpUnclamped(m.uv0w[i], m.uv0w[j], t));
    if (!m.colors.empty()) m.colors.push_back(m.colors[i] + (m.colors[j] - m.colors[i]) * t);
    if (!m.boneIndices.empty()) m.boneIndices.push_back(m.boneIndices[near]);
    if (!m.boneWeights.empty()) {
        // A weight only has meaning for its own bone pair. Where the pairs differ, the weight
        // comes from the same end as the indices.
        bool same = m.boneIndices.empty() || m.boneIndices[i] == m.boneIndices[j];
        m.boneWeights.push_back(same ? LerpUnclamped(m.boneWeights[i], m.boneWeights[j], t) : m.boneWeights[near]);
    }
    // Keeps distance in step with positions and marks the new vertex as lying on the plane.
    v.distance.push_back(0.f);
    v.cuts.emplace(key, index);
    return index;
}

// One half being built: triangles copied through a vertex remap, and the edges it has lying in the plane.
struct Side {
    MeshData mesh;
    // Pool index to index in this half's mesh, -1 while not yet copied.
    std::vector<std::int64_t> remap;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> planeEdges;  // Source-extended indices, in winding order.

    // Copies a vertex on first use and returns the same new index afterwards, so the half stays
    // indexed and holds no unused source vertices.
    std::uint32_t Take(const MeshData& from, std::uint32_t i) {
        // The pool gains cut vertices during the cut, so the table may have to grow between calls.
        if (remap.size() <= i) remap.resize(from.positions.size(), -1);
        if (remap[i] >= 0) return static_cast<std::uint32_t>(remap[i]);
        auto index = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.push_back(from.positions[i]);
        if (!from.normals.empty()) mesh.normals.push_back(from.normals[i]);
        if (!from.tangents.empty()) mesh.tangents.push_back(from.tangents[i]);
        if (!from.uv0.empty()) mesh.uv0.push_back(from.uv0[i]);
        if (!from.uv0w.empty()) mesh.uv0w.push_back(from.uv0w[i]);
        if (!from.colors.empty()) mesh.colors.push_back(from.colors[i]);
        if (!from.boneIndices.empty()) mesh.boneIndices.push_back(from.boneIndices[i]);
        if (!from.boneWeights.empty()) mesh.boneWeights.push_back(from.boneWeights[i]);
        remap[i] = index;
        return index;
    }
    // Corner order is preserved, and with it the winding. The submesh must already exist.
    void Add(const MeshData& from, std::size_t submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        auto& tris = mesh.submeshes[submesh];
        tris.insert(tris.end(), {Take(from, a), Take(from, b), Take(from, c)});
    }
};

struct Basis {
    Vec3 u, v;  // cross(u, v) is the cap's outward normal.
};

// Finds a group's root, shortening the path on the way: in the chain 3, 2, 1, 0, a search from 3
// links 3 to 1 and ends at 0.
std::size_t Find(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// Closes one side: chains its plane edges into loops, reversed (a cap runs against the wall it closes), and
// triangulates them with holes. Returns the number of closed loops.
std::size_t Cap(Side& side, const MeshData& from, Vec3 outward, Basis basis, float weldEps, std::size_t submesh,
                const PlaneCutOptions& options) {
    // Weld the edges' ends by position, so that texture seams and near-coincident cut points join up.
    std::vector<std::uint32_t> ends;
    for (auto [a, b] : side.planeEdges) ends.push_back(a), ends.push_back(b);
    // Sorted and unique, because id looks indices up by binary search.
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    if (ends.size() < 3) return 0;
    auto flat = [&](std::uint32_t i) {
        return Vec2{glm::dot(from.positions[i], basis.u), glm::dot(from.positions[i], basis.v)};
    };
    std::vector<std::size_t> order(ends.size()), parent(ends.size());
    std::iota(order.begin(), order.end(), 0);
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<Vec2> at(ends.size());
    for (std::size_t k = 0; k < ends.size(); ++k) at[k] = flat(ends[k]);
    // Sorting by x lets the scan below stop at the first end further than weldEps away in x,
    // instead of comparing every pair. Welding is transitive: ends linked through a near neighbour
    // join one group.
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return at[a].x < at[b].x; });
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size() && at[order[b]].x - at[order[a]].x <= weldEps; ++b)
            if (std::abs(at[order[b]].y - at[order[a]].y) <= weldEps)
                parent[Find(parent, order[b])] = Find(parent, order[a]);
    auto id = [&](std::uint32_t i) {
        return Find(parent, static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), i) - ends.begin()));
    };

    // Edges used both ways (two faces of this side meeting in the plane) are inside it, not on its rim.
    std::map<std::pair<std::size_t, std::size_t>, int> balance;
    for (auto [a, b] : side.planeEdges) {
        std::size_t ia = id(a), ib = id(b);
        // Welding shrank this edge to a point; keeping it would add a loop step that goes nowhere.
        if (ia == ib) continue;
        if (ia < ib)
            ++balance[{ia, ib}];
        else
            --balance[{ib, ia}];
    }
    std::multimap<std::size_t, std::size_t> next;  // Cap direction: against the wall's winding.
    // A positive count means the wall ran from first to second, so the cap runs back: {2, 5} with
    // +1 becomes the step 5 to 2. Larger counts give several steps, which the multimap can hold.
    for (auto [edge, count] : balance) {
        for (int k = 0; k < std::abs(count); ++k) {
            if (count > 0)
                next.emplace(edge.second, edge.first);
            else
                next.emplace(edge.first, edge.second);
        }
    }
    std::vector<Vec2> point(ends.size());
    std::vector<std::uint32_t> source(ends.size());
    for (std::size_t k = 0; k < ends.size(); ++k) {
        std::size_t r = Find(parent, k);
        // Each welded group is represented by its root, giving all edges that meet there one
        // position and one source vertex.
        if (r == k) point[r] = at[k], source[r] = ends[k];
    }

    std::vector<std::vector<std::size_t>> loops;
    // Every step erases the edge it follows, so the walk ends. Steps 1 to 4, 4 to 7 and 7 to 1
    // give the loop 1, 4, 7.
    while (!next.empty()) {
        auto first = next.begin();
        std::size_t start = first->first, current = first->second;
        std::vector<std::size_t> loop{start};
        next.erase(first);
        bool closed = false;
        while (true) {
            if (current == start) {
                closed = true;
                break;
            }
            loop.push_back(current);
            auto it = next.find(current);
            if (it == next.end()) break;  // An open rim: nothing to close here.
            current = it->second;
            next.erase(it);
        }
        // Fewer than three points enclose no area.
        if (closed && loop.size() >= 3) loops.push_back(std::move(loop));
    }
    if (loops.empty()) return 0;

    std::vector<std::vector<Vec2>> polygons;
    std::vector<float> areas;
    for (const auto& loop : loops) {
        std::vector<Vec2> polygon;
        for (std::size_t k : loop) polygon.push_back(point[k]);
        // The sign separates outlines (positive) from holes (negative). Positive area in (u, v)
        // faces along cross(u, v), which is outward.
        areas.push_back(SignedArea2(polygon));
        polygons.push_back(std::move(polygon));
    }
    // Texture space is the plane seen from outside: u along -basis.u, since (u, v) winds the other way round.
    auto picture = [](Vec2 p) { return Vec2{-p.x, p.y}; };
    Vec2 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (const auto& polygon : polygons)
        for (Vec2 p : polygon) lo = glm::min(lo, picture(p)), hi = glm::max(hi, picture(p));
    // One divisor for both axes keeps the picture's proportions; the floor prevents division by
    // zero.
    float fit = std::max({hi.x - lo.x, hi.y - lo.y, 1e-12f});

    auto& tris = side.mesh.submeshes[submesh];
    // Points along growing texture u. With the normal cross(u, v), cross(normal, -u) is -v, so the
    // sign -1 turns the bitangent to +v.
    Vec4 tangent(-basis.u, -1.f);
    std::size_t capped = 0;
    for (std::size_t o = 0; o < loops.size(); ++o) {
        if (areas[o] <= 0.f) continue;
        // Each hole belongs to the smallest outline around it.
        std::vector<std::size_t> members{o};
        std::vector<std::vector<Vec2>> holes;
        for (std::size_t h = 0; h < loops.size(); ++h) {
            if (areas[h] >= 0.f) continue;
            // loops.size() stands for no owner yet; a hole that finds none is left out. For an
            // outline of area 20 inside a hole of a larger one of area 100, a hole within the
            // inner outline is tested against both and goes to the 20.
            std::size_t owner = loops.size();
            for (std::size_t c = 0; c < loops.size(); ++c)
                if (areas[c] > 0.f && PointInPolygon(polygons[c], polygons[h][0]) &&
                    (owner == loops.size() || areas[c] < areas[owner]))
                    owner = c;
            if (owner == o) members.push_back(h), holes.push_back(polygons[h]);
        }
        auto face = Triangulate(polygons[o], holes);
        // Read before the vertices are appended: outline first, then holes in the order given to
        // Triangulate, the numbering the face indices are offset from. Caps get their own
        // vertices, so their flat normals do not blend with the walls.
        auto base = static_cast<std::uint32_t>(side.mesh.positions.size());
        MeshData& m = side.mesh;
        for (std::size_t member : members) {
            for (std::size_t k : loops[member]) {
                std::uint32_t s = source[k];
                m.positions.push_back(from.positions[s]);
                if (!from.normals.empty()) m.normals.push_back(outward);
                if (!from.tangents.empty()) m.tangents.push_back(tangent);
                Vec2 p = point[k];
                // With a box from (-1, 0) to (3, 2), fit is 4 and the corner (3, 2) maps to (1,
                // 0.5). Scale and offset apply afterwards in either mode.
                Vec2 uv = options.capUvFit ? (picture(p) - lo) / fit : picture(p);
                if (!from.uv0.empty()) m.uv0.push_back(uv * options.capUvScale + options.capUvOffset);
                if (!from.uv0w.empty()) m.uv0w.push_back(from.uv0w[s]);
                if (!from.colors.empty()) m.colors.push_back(options.capColor ? *options.capColor : from.colors[s]);
                if (!from.boneIndices.empty()) m.boneIndices.push_back(from.boneIndices[s]);
                if (!from.boneWeights.empty()) m.boneWeights.push_back(from.boneWeights[s]);
            }
        }
        for (std::uint32_t index : face) tris.push_back(base + index);
        // Counts filled outlines; their holes add nothing.
        ++capped;
    }
    return capped;
}

}  // namespace

PlaneCutResult CutByPlane(const MeshData& mesh, const Plane& plane, const PlaneCutOptions& options) {
    PlaneCutResult result;
    // With 2 source submeshes and no choice made, caps go to submesh 2 and each half has 3;
    // choosing submesh 0 leaves 2.
    result.capSubmesh = options.capSubmesh.value_or(mesh.submeshes.size());
    std::size_t submeshCount = std::max(mesh.submeshes.size(), result.capSubmesh + 1);
    for (MeshData* half : {&result.negative, &result.positive}) {
        half->name = mesh.name;
        half->submeshes.assign(submeshCount, {});
    }
    float length = glm::length(plane.normal);
    // Without vertices or a usable normal nothing is cut: the whole source becomes the positive
    // half. The negated test also catches a NaN length.
    if (mesh.positions.empty() || !(length > 0.f)) {
        result.positive = mesh;
        result.positive.submeshes.resize(submeshCount);
        return result;
    }
    Vec3 n = plane.normal / length;
    // Scaling both parts keeps the plane in place: normal (0, 2, 0) with distance -4 becomes (0,
    // 1, 0) with -2, the plane y = 2.
    float offset = plane.distance / length;

    Vertices v{mesh, {}, {}};
    // A cap colour on a mesh without colours: the walls go white, so that only the caps show it.
    if (options.cap && options.capColor && v.mesh.colors.empty())
        v.mesh.colors.assign(mesh.positions.size(), Color{1.f});
    Vec3 lo = mesh.positions[0], hi = lo;
    for (Vec3 p : mesh.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // The tolerance follows the mesh's size and the plane's distance from the origin, as float
    // error does. A scale of 1000 gives an eps of 0.001.
    float scale = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, std::abs(offset), 1e-6f});
    float eps = scale * 1e-6f;
    v.distance.reserve(mesh.positions.size());
    for (Vec3 p : mesh.positions) {
        float d = glm::dot(n, p) + offset;
        // Snapping to exactly 0 lets the sign tests be exact and avoids sliver triangles beside
        // the plane.
        v.distance.push_back(std::abs(d) <= eps ? 0.f : d);
    }

    Side sides[2];  // 0 negative, 1 positive.
    sides[0].mesh.submeshes.assign(submeshCount, {});
    sides[1].mesh.submeshes.assign(submeshCount, {});
    auto sign = [&](std::uint32_t i) { return v.distance[i] < 0.f ? -1 : v.distance[i] > 0.f ? 1 : 0; };
    for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
        const auto& tris = mesh.submeshes[s];
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            std::uint32_t idx[3] = {tris[t], tris[t + 1], tris[t + 2]};
            int sg[3] = {sign(idx[0]), sign(idx[1]), sign(idx[2])};
            bool anyNeg = sg[0] < 0 || sg[1] < 0 || sg[2] < 0, anyPos = sg[0] > 0 || sg[1] > 0 || sg[2] > 0;
            if (!anyNeg || !anyPos) {
                int side;
                if (anyPos)
                    side = 1;
                else if (anyNeg)
                    side = 0;
                else {
                    // In the plane: it is the lid of whichever half lies behind it.
                    Vec3 a = mesh.positions[idx[0]], b = mesh.positions[idx[1]], c = mesh.positions[idx[2]];
                    side = glm::dot(glm::cross(b - a, c - a), n) > 0.f ? 0 : 1;
                }
                sides[side].Add(v.mesh, s, idx[0], idx[1], idx[2]);
                // Edges in the plane may be rim. When a cube's top already lies there, the lid's
                // edges run against the walls' and cancel in Cap, so no second lid is made.
                for (int e = 0; e < 3; ++e)
                    if (sg[e] == 0 && sg[(e + 1) % 3] == 0)
                        sides[side].planeEdges.push_back({idx[e], idx[(e + 1) % 3]});
                continue;
            }
            // Rotate so that the odd vertex comes first.
            int lone = 0;
            // Rotating rather than swapping corners keeps the winding.
            if (sg[0] == 0 || sg[1] == 0 || sg[2] == 0) {
                while (sg[lone] != 0) ++lone;  // One vertex on the plane, the others either side.
            } else {
                while (sg[lone] == sg[(lone + 1) % 3] || sg[lone] == sg[(lone + 2) % 3]) ++lone;
            }
            std::uint32_t a = idx[lone], b = idx[(lone + 1) % 3], c = idx[(lone + 2) % 3];
            int sa = sg[lone], sb = sg[(lone + 1) % 3];
            if (sa == 0) {
                // With a on the plane, b and c lie on opposite sides, so one cut gives two
                // triangles. They share the edge a-m, recorded in opposite directions.
                std::uint32_t m = CutEdge(v, b, c);
                Side& sideB = sides[sb > 0 ? 1 : 0];
                Side& sideC = sides[sb > 0 ? 0 : 1];
                sideB.Add(v.mesh, s, a, b, m);
                sideC.Add(v.mesh, s, a, m, c);
                sideB.planeEdges.push_back({m, a});
                sideC.planeEdges.push_back({a, m});
            } else {
                // The lone corner keeps one triangle; the remaining four-sided piece is split
                // along ab-c. Both cuts come before Add, which copies the new vertices from the
                // pool.
                std::uint32_t ab = CutEdge(v, a, b), ac = CutEdge(v, a, c);
                Side& alone = sides[sa > 0 ? 1 : 0];
                Side& pair = sides[sa > 0 ? 0 : 1];
                alone.Add(v.mesh, s, a, ab, ac);
                pair.Add(v.mesh, s, ab, b, c);
                pair.Add(v.mesh, s, ab, c, ac);
                alone.planeEdges.push_back({ab, ac});
                pair.planeEdges.push_back({ac, ab});
            }
        }
    }

    if (options.cap) {
        Vec3 u = Normalized(ProjectOnPlane(kRight, n));
        // kRight projects to nothing when the normal runs along it, so kForward takes over.
        if (glm::length(u) < 0.5f) u = Normalized(ProjectOnPlane(kForward, n));
        Vec3 w = glm::cross(n, u);
        float weldEps = scale * 1e-5f;
        // The negative half's cap faces along n, towards the removed part. Negating u for the
        // other half makes its basis yield -n. Only this first count is reported.
        result.capLoops = Cap(sides[0], v.mesh, n, {u, w}, weldEps, result.capSubmesh, options);
        Cap(sides[1], v.mesh, -n, {-u, w}, weldEps, result.capSubmesh, options);
    }
    for (int k = 0; k < 2; ++k) {
        MeshData& out = k == 0 ? result.negative : result.positive;
        // The move replaces the whole mesh, name included, so the name is saved and put back.
        std::string name = out.name;
        out = std::move(sides[k].mesh);
        out.name = name;
        out.RecalculateBounds();
    }
    return result;
}

}  // namespace hearth
