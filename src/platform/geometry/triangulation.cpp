#include "platform/geometry/triangulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace hearth {

namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Inclusive of the edges, so that a reflex vertex touching an ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
    return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}

// Joins a hole into the ring by a two-way bridge from its rightmost vertex to a vertex of the ring it can see.
void Bridge(std::vector<std::uint32_t>& ring, const std::vector<Vec2>& pts, std::vector<std::uint32_t> hole) {
    auto rightmost = std::max_element(hole.begin(), hole.end(), [&](auto a, auto b) {
        return pts[a].x < pts[b].x || (pts[a].x == pts[b].x && pts[a].y < pts[b].y);
    });
    std::rotate(hole.begin(), rightmost, hole.end());
    Vec2 m = pts[hole[0]];

    // Nearest crossing of the ray from m along +x.
    std::size_t best = ring.size();
    float bestX = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Vec2 a = pts[ring[i]], b = pts[ring[(i + 1) % ring.size()]];
        if (a.y == b.y || m.y < std::min(a.y, b.y) || m.y > std::max(a.y, b.y)) continue;
        float x = a.x + (m.y - a.y) / (b.y - a.y) * (b.x - a.x);
        if (x >= m.x && x < bestX) {
            bestX = x;
            best = a.x > b.x ? i : (i + 1) % ring.size();
        }
    }
    if (best == ring.size()) return;  // Hole outside the outline: leave it out.

    // A reflex vertex inside the triangle (m, hit, candidate) would hide the candidate; take the one nearest the ray.
    Vec2 hit{bestX, m.y}, p = pts[ring[best]];
    float bestAngle = std::numeric_limits<float>::max(), bestDist = std::numeric_limits<float>::max();
    std::size_t chosen = best;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Vec2 q = pts[ring[i]];
        if (q.x < m.x) continue;
        bool inside = (p.y >= m.y) ? InTriangle(q, m, hit, p, 0.f) || InTriangle(q, m, p, hit, 0.f)
                                   : InTriangle(q, m, p, hit, 0.f) || InTriangle(q, m, hit, p, 0.f);
        if (!inside && i != best) continue;
        float angle = std::atan2(std::abs(q.y - m.y), q.x - m.x);
        float dist = glm::length(q - m);
        if (angle < bestAngle - 1e-7f || (std::abs(angle - bestAngle) <= 1e-7f && dist < bestDist))
            bestAngle = angle, bestDist = dist, chosen = i;
    }

    std::vector<std::uint32_t> joined;
    joined.reserve(ring.size() + hole.size() + 2);
    joined.insert(joined.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(chosen) + 1);
    joined.insert(joined.end(), hole.begin(), hole.end());
    joined.push_back(hole[0]);
    joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(chosen), ring.end());
    ring = std::move(joined);
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& polygon) {
    float area = 0.f;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, n = polygon.size(), j = n - 1; i < n; j = i++) {
        Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outer, const std::vector<std::vector<Vec2>>& holes) {
    std::vector<std::uint32_t> triangles;
    if (outer.size() < 3) return triangles;

    std::vector<Vec2> pts(outer);
    std::vector<std::uint32_t> ring(outer.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (SignedArea2(outer) < 0.f) std::reverse(ring.begin(), ring.end());

    std::vector<std::vector<std::uint32_t>> holeRings;
    for (const auto& hole : holes) {
        if (hole.size() < 3) {
            pts.insert(pts.end(), hole.begin(), hole.end());
            continue;
        }
        std::vector<std::uint32_t> h(hole.size());
        std::iota(h.begin(), h.end(), static_cast<std::uint32_t>(pts.size()));
        if (SignedArea2(hole) > 0.f) std::reverse(h.begin(), h.end());
        pts.insert(pts.end(), hole.begin(), hole.end());
        holeRings.push_back(std::move(h));
    }
    // Rightmost holes first, so that each bridge sees the ones already joined.
    auto maxX = [&](const std::vector<std::uint32_t>& h) {
        float x = -std::numeric_limits<float>::max();
        for (auto i : h) x = std::max(x, pts[i].x);
        return x;
    };
    std::sort(holeRings.begin(), holeRings.end(), [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
    for (auto& h : holeRings) Bridge(ring, pts, h);

    // Tolerances follow the polygon's size so that tiny and huge outlines behave alike.
    Vec2 lo = pts[ring[0]], hi = lo;
    for (auto i : ring) lo = glm::min(lo, pts[i]), hi = glm::max(hi, pts[i]);
    float size = std::max(hi.x - lo.x, hi.y - lo.y);
    float eps = size * size * 1e-9f;

    triangles.reserve((ring.size() - 2) * 3);
    std::vector<std::uint32_t> v = ring;
    auto turnAt = [&](std::size_t i) {
        std::size_t n = v.size();
        return Cross(pts[v[(i + n - 1) % n]], pts[v[i]], pts[v[(i + 1) % n]]);
    };
    // Straight by angle, not area, so that short edges of a finely cut rim are judged like long ones.
    auto flatAt = [&](std::size_t i) {
        std::size_t n = v.size();
        Vec2 a = pts[v[(i + n - 1) % n]], b = pts[v[i]], c = pts[v[(i + 1) % n]];
        return std::abs(Cross(a, b, c)) <= 1e-5f * glm::length(b - a) * glm::length(c - b) + eps;
    };
    float near = size * 1e-6f;
    auto inside = [&](Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
        auto side = [&](Vec2 p0, Vec2 p1) { return Cross(p0, p1, q) >= -near * glm::length(p1 - p0); };
        return side(a, b) && side(b, c) && side(c, a);
    };
    auto isEar = [&](std::size_t i) {
        std::size_t n = v.size();
        std::uint32_t ia = v[(i + n - 1) % n], ib = v[i], ic = v[(i + 1) % n];
        Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
        if (turnAt(i) <= 0.f || flatAt(i)) return false;
        for (std::size_t j = 0; j < n; ++j) {
            std::uint32_t iq = v[j];
            if (iq == ia || iq == ib || iq == ic) continue;
            Vec2 q = pts[iq];
            if (q == a || q == b || q == c) continue;  // A bridge's twin vertex.
            // A vertex on the ear's edge blocks it too: cutting past it would leave a crack against the
            // neighbouring faces, which meet that vertex.
            if (inside(q, a, b, c)) return false;
        }
        return true;
    };
    // Straight vertices stay until an ear takes them in, so that every rim point is a corner of some triangle.
    std::size_t i = 0, misses = 0;
    while (v.size() >= 3) {
        std::size_t n = v.size();
        i %= n;
        if (isEar(i)) {
            triangles.insert(triangles.end(), {v[(i + n - 1) % n], v[i], v[(i + 1) % n]});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            i = i == 0 ? 0 : i - 1;  // The previous vertex may have become an ear.
            misses = 0;
            continue;
        }
        if (++misses < n) {
            ++i;
            continue;
        }
        // No ear left: what remains is flat (straight or repeated points) or crosses itself. Drop a flat vertex
        // without a triangle, else clip the most convex one so that the loop ends.
        std::size_t pick = n;
        for (std::size_t k = 0; k < n && pick == n; ++k)
            if (flatAt(k)) pick = k;
        if (pick == n) {
            float bestTurn = -std::numeric_limits<float>::max();
            for (std::size_t k = 0; k < n; ++k)
                if (turnAt(k) > bestTurn) bestTurn = turnAt(k), pick = k;
            if (bestTurn > 0.f) triangles.insert(triangles.end(), {v[(pick + n - 1) % n], v[pick], v[(pick + 1) % n]});
        }
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(pick));
        misses = 0;
    }
    return triangles;
}

}  // namespace hearth
