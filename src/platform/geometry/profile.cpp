/*
 * Turns 2D polylines into surfaces swept about the y axis. BuildProfile cuts a polyline into runs
 * of points with normals, starting a new run at each crease, and Revolve turns every run into
 * rings of vertices joined by triangles. SmoothCurve stands before both: it makes a denser
 * polyline that can serve as input to BuildProfile. Revolve appends to the mesh it is given and
 * leaves tangents and bounds to the caller, so those have to be filled in afterwards.
 */
#include "platform/geometry/profile.h"

#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

namespace {

// The direction from a to b turned a quarter clockwise: travelling straight up, (0, 1), gives (1,
// 0), away from the axis. Coinciding points have no direction and get +x instead of a division by
// zero.
Vec2 SegmentNormal(Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float len = glm::length(d);
    if (len == 0.f) return {1.f, 0.f};
    d /= len;
    return {d.y, -d.x};
}

// Counter-clockwise for positive degrees, the same sense in which Cross is positive, so turning a
// corner's incoming normal by its signed turn gives the outgoing one.
Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::vector<ProfileRun> BuildProfile(const std::vector<Vec2>& input, const ProfileOptions& options) {
    std::vector<Vec2> p;
    for (Vec2 q : input)
        if (p.empty() || glm::length(q - p.back()) > 1e-7f) p.push_back({std::max(q.x, 0.f), q.y});
    std::vector<ProfileRun> runs;
    if (p.size() < 2) return runs;

    float scale = 0.f;
    for (Vec2 q : p) scale = std::max({scale, std::abs(q.x), std::abs(q.y)});
    // Relative to the largest coordinate, so big and small profiles decide alike what lies on the
    // axis: a profile reaching 2 units gets 2e-5.
    float axisEps = std::max(scale, 1e-3f) * 1e-5f;
    // A pole reached nearly square to the axis is rounded off with a straight up or down normal; a steep one (a
    // cone's tip) keeps its slope, so that it stays sharp.
    float creaseCos = std::cos(options.creaseAngle * kDegToRad);
    // With the default 40 degrees creaseCos is about 0.766. A 45 degree cone has a normal y of
    // 0.707 and keeps its slope; a flat cap has 1 and is straightened.
    auto endNormal = [&](Vec2 point, Vec2 normal) {
        if (point.x > axisEps || std::abs(normal.y) < creaseCos) return normal;
        return Vec2{0.f, normal.y < 0.f ? -1.f : 1.f};
    };

    ProfileRun run;
    run.vertices.push_back({p[0], endNormal(p[0], SegmentNormal(p[0], p[1]))});
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        Vec2 din = glm::normalize(p[i] - p[i - 1]), dout = glm::normalize(p[i + 1] - p[i]);
        Vec2 nin{din.y, -din.x}, nout{dout.y, -dout.x};
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
        float turn = std::acos(Clamp(glm::dot(din, dout), -1.f, 1.f)) * kRadToDeg;
        bool left = Cross(din, dout) > 0.f;
        // Nearly straight corners and hairpins are left out because tan(turn / 2) goes towards
        // zero or infinity there.
        if (options.cornerRadius > 0.f && turn > 1.f && turn < 179.f && p[i].x > axisEps) {
            float tanHalf = std::tan(turn * 0.5f * kDegToRad);
            // Distance from the corner to where the arc touches each side. Half a side is the
            // limit, so that the arcs at its two ends can't overlap: a square corner with radius
            // 0.3 and sides 0.4 and 1 gets a reach of 0.2, and so a radius of 0.2.
            float reach = std::min({options.cornerRadius * tanHalf, glm::length(p[i] - p[i - 1]) * 0.5f,
                                    glm::length(p[i + 1] - p[i]) * 0.5f});
            float radius = reach / tanHalf;
            Vec2 start = p[i] - din * reach;
            // A left turn bends away from the outward side, so the arc's centre lies inward.
            Vec2 centre = left ? start - nin * radius : start + nin * radius;
            // A quarter turn gets cornerSegments steps and other turns their share: 4 per quarter
            // gives 2 for 45 degrees.
            int steps = std::max(1, static_cast<int>(std::ceil(options.cornerSegments * turn / 90.f)));
            for (int k = 0; k <= steps; ++k) {
                Vec2 n = Rotate(nin, (left ? turn : -turn) * static_cast<float>(k) / static_cast<float>(steps));
                run.vertices.push_back({left ? centre + n * radius : centre - n * radius, n});
            }
        } else if (turn > options.creaseAngle) {
            // The corner is stored twice, ending one run with the incoming normal and opening the
            // next with the outgoing one. Revolve shares no vertices between runs, so the shading
            // breaks here.
            run.vertices.push_back({p[i], nin});
            runs.push_back(std::move(run));
            run = {};
            run.vertices.push_back({p[i], nout});
        } else {
            run.vertices.push_back({p[i], Normalized(Vec3(nin + nout, 0.f))});
        }
    }
    Vec2 last = p.back();
    run.vertices.push_back({last, endNormal(last, SegmentNormal(p[p.size() - 2], last))});
    runs.push_back(std::move(run));

    if (options.maxStep > 0.f) {
        for (auto& r : runs) {
            std::vector<ProfileVertex> split;
            for (std::size_t k = 0; k < r.vertices.size(); ++k) {
                // Level stretches (flat caps) stay whole: rings on them add triangles and change nothing.
                if (k > 0 && glm::dot(r.vertices[k].normal, r.vertices[k - 1].normal) > 0.9999f &&
                    std::abs(r.vertices[k].normal.y) < 0.9999f) {
                    Vec2 a = r.vertices[k - 1].point, b = r.vertices[k].point;
                    // The small deduction stops rounding from adding a piece when the length is a
                    // whole number of steps: length 1 with maxStep 0.25 gives ceil(3.9999), which
                    // is 4.
                    int pieces = static_cast<int>(std::ceil(glm::length(b - a) / options.maxStep - 1e-4f));
                    for (int i = 1; i < pieces; ++i)
                        split.push_back(
                            {a + (b - a) * (static_cast<float>(i) / static_cast<float>(pieces)), r.vertices[k].normal});
                }
                split.push_back(r.vertices[k]);
            }
            r.vertices = std::move(split);
        }
    }
    return runs;
}

// An open curve of n points gives (n - 1) * steps + 1 points and a closed one n * steps, without
// repeating the first: 4 points at 3 steps give 10 or 12. With too few points or steps of 1 or
// less, the input comes back with only its repeats dropped.
std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& input, int steps, bool closed) {
    std::vector<Vec2> p;
    for (Vec2 q : input)
        if (p.empty() || glm::length(q - p.back()) > 1e-7f) p.push_back(q);
    if (closed && p.size() > 1 && glm::length(p.front() - p.back()) <= 1e-7f) p.pop_back();
    if (steps <= 1 || p.size() < (closed ? 3u : 2u)) return p;

    std::size_t n = p.size();
    // Neighbours past the ends: a closed curve wraps round, an open one continues its end segment,
    // so (0, 0), (1, 0) is preceded by (-1, 0).
    auto at = [&](std::ptrdiff_t i) -> Vec2 {
        if (closed) return p[static_cast<std::size_t>((i % static_cast<std::ptrdiff_t>(n) + n) % n)];
        if (i < 0) return 2.f * p[0] - p[1];
        if (i >= static_cast<std::ptrdiff_t>(n)) return 2.f * p[n - 1] - p[n - 2];
        return p[static_cast<std::size_t>(i)];
    };
    // Knots are spaced by the square root of the distance, so points 4 apart get a gap of 2. The
    // floor matters because the gaps are divisors below.
    auto knot = [](Vec2 a, Vec2 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-6f); };

    std::vector<Vec2> out;
    std::size_t pieces = closed ? n : n - 1;
    for (std::size_t s = 0; s < pieces; ++s) {
        auto i = static_cast<std::ptrdiff_t>(s);
        Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        float t0 = 0.f, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
        out.push_back(p1);  // Exactly, so that a point on the axis stays there.
        for (int k = 1; k < steps; ++k) {
            float t = t1 + (t2 - t1) * static_cast<float>(k) / static_cast<float>(steps);
            // Repeated linear blending: three blends of neighbouring points, two of those, then
            // one. It yields p1 at t1 and p2 at t2, so adjoining pieces meet.
            Vec2 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
            Vec2 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
            Vec2 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
            Vec2 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
            Vec2 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
            out.push_back((t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2);
        }
    }
    if (!closed) out.push_back(p.back());
    return out;
}

void Revolve(const std::vector<ProfileRun>& runs, const RevolveOptions& options, MeshData& mesh) {
    int segments = std::max(3, options.segments);
    float sweep = Clamp(options.sweep, 0.f, 360.f);
    bool full = sweep >= 360.f;
    if (sweep <= 0.f) return;

    float maxRadius = 0.f, totalLength = 0.f, scale = 0.f;
    for (const auto& run : runs) {
        for (std::size_t k = 0; k < run.vertices.size(); ++k) {
            Vec2 q = run.vertices[k].point;
            maxRadius = std::max(maxRadius, q.x);
            scale = std::max({scale, q.x, std::abs(q.y)});
            if (k > 0) totalLength += glm::length(q - run.vertices[k - 1].point);
        }
    }
    if (totalLength <= 0.f || maxRadius <= 0.f) return;
    float axisEps = scale * 1e-5f;
    // Surface size for uv in units, with the width measured at the widest radius: radius 1 and a
    // full turn give about 6.28.
    Vec2 extent{2.f * kPi * maxRadius * sweep / 360.f, totalLength};

    std::vector<float> cosA(segments + 1), sinA(segments + 1);
    // One column more than there are segments, because the last needs u = 1 even where a full turn
    // brings it back onto the first. The 90 degrees put a start angle of 0 on +z.
    for (int j = 0; j <= segments; ++j) {
        float a =
            (90.f + options.startAngle + sweep * static_cast<float>(j) / static_cast<float>(segments)) * kDegToRad;
        cosA[j] = std::cos(a);
        sinA[j] = std::sin(a);
    }
    if (full) cosA[segments] = cosA[0], sinA[segments] = sinA[0];  // Bit-equal seam, so welding finds it.

    auto& tris = mesh.submeshes.empty() ? mesh.submeshes.emplace_back() : mesh.submeshes[0];
    // Carried on from run to run, so v continues across creases instead of starting again.
    float travelled = 0.f;
    for (const auto& run : runs) {
        auto first = static_cast<std::uint32_t>(mesh.positions.size());
        std::uint32_t columns = static_cast<std::uint32_t>(segments) + 1;
        for (std::size_t k = 0; k < run.vertices.size(); ++k) {
            const ProfileVertex& pv = run.vertices[k];
            if (k > 0) travelled += glm::length(pv.point - run.vertices[k - 1].point);
            bool pole = pv.point.x <= axisEps;
            // A pole also gets a whole ring of coinciding vertices, so that each column keeps its
            // own u and, on a sharp tip, its own normal.
            for (int j = 0; j <= segments; ++j) {
                float r = pole ? 0.f : pv.point.x;
                Vec3 pos{r * cosA[j], pv.point.y, r * sinA[j]};
                mesh.positions.push_back(pos);
                mesh.normals.push_back(Normalized({pv.normal.x * cosA[j], pv.normal.y, pv.normal.x * sinA[j]}));
                Vec2 fraction;
                if (run.planarUv) {
                    // Read from outside: from above +z is up, from below the picture turns over.
                    float across = pv.normal.y < 0.f ? -pos.x : pos.x;
                    fraction = {across / (2.f * maxRadius) + 0.5f, pos.z / (2.f * maxRadius) + 0.5f};
                    mesh.uv0.push_back(options.uv.Apply(fraction, Vec2{2.f * maxRadius}));
                } else {
                    // A pole vertex sits mid-column so that its fan of triangles shows no twist.
                    float u = (static_cast<float>(j) + (pole ? 0.5f : 0.f)) / static_cast<float>(segments);
                    // The half column shift would put the pole's last vertex past 1. No triangle
                    // uses that vertex, since the fans take columns below segments.
                    fraction = {std::min(u, 1.f), travelled / totalLength};
                    mesh.uv0.push_back(options.uv.Apply(fraction, extent));
                }
            }
        }
        for (std::size_t k = 0; k + 1 < run.vertices.size(); ++k) {
            bool poleA = run.vertices[k].point.x <= axisEps, poleB = run.vertices[k + 1].point.x <= axisEps;
            if (poleA && poleB) continue;
            // Rings can coincide, as when two rounded corners each take half of the side between
            // them; joining them would only give slivers.
            if (glm::length(run.vertices[k].point - run.vertices[k + 1].point) <= axisEps) continue;
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
                std::uint32_t a0 = first + static_cast<std::uint32_t>(k) * columns + j, a1 = a0 + 1;
                std::uint32_t b0 = a0 + columns, b1 = b0 + 1;
                // At a pole one triangle of the quad collapses; the other uses the pole vertex of column j.
                if (poleA)
                    tris.insert(tris.end(), {a0, b0, b1});
                else if (poleB)
                    tris.insert(tris.end(), {a0, b0, a1});
                else
                    tris.insert(tris.end(), {a0, b0, a1, a1, b0, b1});
            }
        }
    }
}

}  // namespace hearth
