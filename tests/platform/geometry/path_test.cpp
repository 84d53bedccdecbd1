/*
 * Samples Bezier curves into vertex paths and checks the result against shapes whose answers are
 * known: lines, circles, a saddle and a helix. Anchors make a BezierPath, BySpacing or
 * ByAngleError turns it into points with distances, tangents and normals, and the tests read those
 * arrays or ask for values at a distance. ExpectSoundFrames holds the rules that the sampled paths
 * share, so the single tests add only what is special to their shape.
 */
#include "platform/geometry/bezier_path.h"
#include "platform/geometry/vertex_path.h"
#include "platform/math/math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hearth;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Anchors start at (radius, y, 0) and head towards +z. The first point is not repeated at the end,
// because a closed BezierPath adds the joining segment itself.
std::vector<Vec3> Circle(float radius, int count, float y = 0.f) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    }
    return points;
}

// Frames of any vertex path: unit tangents along the polyline, unit normals at right angles to them.
void ExpectSoundFrames(const VertexPath& path) {
    // The sizes must match before anything is indexed. A failed ASSERT returns from this helper
    // only, so the calling test carries on.
    ASSERT_EQ(path.Tangents().size(), path.Count());
    ASSERT_EQ(path.Normals().size(), path.Count());
    for (std::size_t i = 0; i < path.Count(); ++i) {
        EXPECT_NEAR(glm::length(path.Tangents()[i]), 1.f, 1e-4f);
        EXPECT_NEAR(glm::length(path.Normals()[i]), 1.f, 1e-4f);
        EXPECT_NEAR(glm::dot(path.Tangents()[i], path.Normals()[i]), 0.f, 1e-3f);
        // The last vertex has no edge after it. For the others the tangent may lean from the next
        // edge by about 25 degrees at most (cosine 0.9), which leaves room for curves yet catches
        // a reversed or sideways tangent.
        if (i + 1 < path.Count()) {
            Vec3 chord = path.Points()[i + 1] - path.Points()[i];
            EXPECT_GT(glm::dot(Normalized(chord), path.Tangents()[i]), 0.9f) << "vertex " << i;
        }
    }
}

}  // namespace

TEST(BezierPath, PassesThroughEveryAnchorAndJoinsSmoothly) {
    std::vector<Vec3> anchors{{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, -1, 3}, {2, 0, 5}};
    for (bool closed : {false, true}) {
        BezierPath path(anchors, closed);
        // Closing the path adds a segment from the last anchor back to the first, so five anchors
        // give 5 segments instead of 4.
        ASSERT_EQ(path.SegmentCount(), closed ? 5u : 4u);
        for (std::size_t s = 0; s < path.SegmentCount(); ++s) {
            ExpectNear(path.Evaluate(s, 0.f), anchors[s]);
            // The wrap matters only when closed: segment 4 ends at anchor 5 % 5 = 0.
            ExpectNear(path.Evaluate(s, 1.f), anchors[(s + 1) % anchors.size()]);
            std::size_t following = (s + 1) % path.SegmentCount();
            // The last segment of an open path has nothing following it to join.
            if (!closed && s + 1 == path.SegmentCount()) continue;
            // No kink where segments meet.
            EXPECT_GT(glm::dot(Normalized(path.Derivative(s, 1.f)), Normalized(path.Derivative(following, 0.f))),
                      0.9999f);
        }
    }
}

TEST(VertexPath, StraightLineHasExactLengthAndEvenSpacing) {
    // The anchors are 1 and 2 apart, so even steps in the curve's parameter would not give evenly
    // spaced vertices.
    BezierPath line({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    VertexPath byAngle = VertexPath::ByAngleError(line, 0.3f);
    EXPECT_EQ(byAngle.Count(), 3u);  // Nothing turns, so only the anchors.
    EXPECT_NEAR(byAngle.Length(), 3.f, 1e-5f);

    VertexPath even = VertexPath::BySpacing(line, 0.7f);
    EXPECT_NEAR(even.Length(), 3.f, 1e-4f);
    ASSERT_EQ(even.Count(), 6u);  // 3 / 0.7 rounds up to 5 steps of 0.6.
    for (std::size_t i = 0; i < even.Count(); ++i) {
        EXPECT_NEAR(even.Distances()[i], 0.6f * static_cast<float>(i), 2e-3f);
        ExpectNear(even.Points()[i], {0.6f * static_cast<float>(i), 0, 0}, 2e-3f);
    }
    // Time runs over the length, not over the segments: half of 3 is 1.5, which falls between the
    // vertices at 1.2 and 1.8.
    ExpectNear(even.PointAtTime(0.5f), {1.5f, 0, 0}, 2e-3f);
    ExpectSoundFrames(even);
}

TEST(VertexPath, ClosedCircleIsRoundFlatAndUntwisted) {
    const float radius = 2.f;
    BezierPath circle(Circle(radius, 8), true);
    for (const VertexPath& path : {VertexPath::BySpacing(circle, 0.1f), VertexPath::ByAngleError(circle, 1.f)}) {
        ASSERT_TRUE(path.IsClosed());
        // The curve through 8 anchors only comes close to a true circle, so about 12.57 is allowed
        // to be off by 0.3 percent.
        EXPECT_NEAR(path.Length(), 2.f * kPi * radius, 2.f * kPi * radius * 0.003f);
        // A closed path stores its first point again as its last vertex, so Count includes the
        // seam twice.
        ExpectNear(path.Points().front(), path.Points().back(), 1e-5f);
        for (std::size_t i = 0; i < path.Count(); ++i) {
            EXPECT_NEAR(glm::length(path.Points()[i]), radius, radius * 0.002f);
            ExpectNear(path.Normals()[i], kUp, 1e-3f);  // A flat loop keeps world up all the way round.
        }
        ExpectSoundFrames(path);
    }
    BezierPath turned(Circle(radius, 8), true);
    // Turns the normals about the tangent, and is set before sampling because BySpacing takes it
    // from the curve. At 90 the upright normals come to lie in the plane of the loop.
    turned.normalsAngle = 90.f;
    VertexPath side = VertexPath::BySpacing(turned, 0.2f);
    for (std::size_t i = 0; i < side.Count(); ++i) EXPECT_NEAR(glm::dot(side.Normals()[i], kUp), 0.f, 1e-3f);
}

TEST(VertexPath, ClosedLoopInSpaceHasNoTwistAtItsSeam) {
    // A saddle-shaped loop: carried round, a frame comes back turned; the path must spread that turn out.
    std::vector<Vec3> saddle;
    // The height rises and falls twice in one round, which makes the loop leave any single plane.
    for (int i = 0; i < 10; ++i) {
        float a = 2.f * kPi * static_cast<float>(i) / 10.f;
        saddle.push_back({std::cos(a), 0.6f * std::sin(2.f * a), std::sin(a) * 1.5f});
    }
    VertexPath path = VertexPath::BySpacing(BezierPath(saddle, true), 0.05f);
    ExpectSoundFrames(path);
    // First and last vertex are the same place, so their normals must agree too.
    ExpectNear(path.Normals().back(), path.Normals().front(), 1e-4f);
    float steepest = 0.f;
    for (std::size_t i = 1; i < path.Count(); ++i)
        steepest = std::max(steepest, Angle(path.Normals()[i - 1], path.Normals()[i]));
    // Matching ends alone could hide a correction made in one jump; the largest turn between
    // neighbours shows that it is spread along the loop.
    EXPECT_LT(steepest, 8.f);
    // Just past the seam reads like just before it.
    ExpectNear(path.NormalAtDistance(path.Length() - 1e-3f), path.NormalAtDistance(1e-3f), 0.01f);
}

TEST(VertexPath, EvenSpacingHoldsOnACurveInSpace) {
    std::vector<Vec3> helix;
    for (int i = 0; i < 9; ++i) {
        float a = static_cast<float>(i) * 0.8f;
        helix.push_back({std::cos(a), 0.3f * static_cast<float>(i), std::sin(a)});
    }
    VertexPath path = VertexPath::BySpacing(BezierPath(helix), 0.05f);
    // Distances start at 0, so the first entry after it is the step that the others are held to.
    float step = path.Distances()[1];
    // The number of steps is rounded up to fit the length, so the real step can be smaller than
    // asked for but not larger.
    EXPECT_LE(step, 0.05f + 1e-5f);
    for (std::size_t i = 1; i < path.Count(); ++i)
        EXPECT_NEAR(path.Distances()[i] - path.Distances()[i - 1], step, step * 0.01f) << "vertex " << i;
    ExpectNear(path.Points().back(), helix.back(), 1e-5f);
    ExpectSoundFrames(path);
    // A twist-free frame: normals turn only as little as the tangent does between vertices.
    for (std::size_t i = 1; i < path.Count(); ++i)
        EXPECT_LE(Angle(path.Normals()[i - 1], path.Normals()[i]),
                  Angle(path.Tangents()[i - 1], path.Tangents()[i]) + 0.05f);
}

TEST(VertexPath, AngleErrorBoundsTheTurnBetweenEdges) {
    BezierPath circle(Circle(1.f, 6), true);
    VertexPath coarse = VertexPath::ByAngleError(circle, 4.f);
    VertexPath fine = VertexPath::ByAngleError(circle, 1.f);
    // A quarter of the allowed angle needs roughly four times the vertices; three is asked for to
    // leave some slack.
    EXPECT_GT(fine.Count(), coarse.Count() * 3);
    for (const VertexPath* path : {&coarse, &fine}) {
        float limit = path == &coarse ? 4.f : 1.f;
        // Both ends are left out because a turn needs an edge on either side of the vertex.
        for (std::size_t i = 1; i + 1 < path->Count(); ++i) {
            Vec3 in = path->Points()[i] - path->Points()[i - 1], out = path->Points()[i + 1] - path->Points()[i];
            // Allows one limit for each of the two edges meeting here: 8.1 for the coarse path,
            // 2.1 for the fine one.
            EXPECT_LE(Angle(in, out), 2.f * limit + 0.1f) << "vertex " << i;
        }
    }
    // The third argument is a least spacing and wins over the angle limit. The loop leaves out the
    // last step, which ends at the end of the path wherever that falls.
    VertexPath spaced = VertexPath::ByAngleError(circle, 1.f, 0.2f);
    for (std::size_t i = 1; i + 1 < spaced.Count(); ++i)
        EXPECT_GE(spaced.Distances()[i] - spaced.Distances()[i - 1], 0.2f - 1e-4f);
}

TEST(VertexPath, ReadsAtDistanceWithEachEndBehaviour) {
    VertexPath path = VertexPath::BySpacing(BezierPath({{0, 0, 0}, {0, 0, 4}}), 0.5f);
    struct Case {
        float distance;
        PathEnd end;
        float z;
    };
    // The path is 4 long. Stop clamps to 0 and 4; Loop wraps, so 5 reads as 1 and -1 as 3; Reverse
    // runs back from the end, so 5 reads as 4 - 1 = 3, and 9 has gone there and back (8) and reads
    // as 1.
    for (auto [distance, end, z] :
         {Case{1.f, PathEnd::Stop, 1.f}, Case{5.f, PathEnd::Stop, 4.f}, Case{-1.f, PathEnd::Stop, 0.f},
          Case{5.f, PathEnd::Loop, 1.f}, Case{-1.f, PathEnd::Loop, 3.f}, Case{5.f, PathEnd::Reverse, 3.f},
          Case{9.f, PathEnd::Reverse, 1.f}}) {
        ExpectNear(path.PointAtDistance(distance, end), {0, 0, z}, 1e-4f);
    }
    // Along +z with world up: the rotation is the identity.
    Quat r = path.RotationAtDistance(2.3f);
    ExpectNear(r * kForward, kForward);
    ExpectNear(r * kUp, kUp);
    // The offset in x and y is at right angles to the path, so only z counts.
    EXPECT_NEAR(path.ClosestDistance({3, 1, 2.5f}), 2.5f, 1e-4f);

    // Into a space twice as large, moved and turned a quarter about y: +z becomes +x.
    VertexPath moved = path.Transformed(Compose({1, 2, 3}, Euler(0, 90, 0), Vec3(2.f)));
    EXPECT_NEAR(moved.Length(), 8.f, 1e-4f);
    // Distances are measured in the new space: 2 here is 1 on the old path, so (0, 0, 1) is scaled
    // to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 2, 3).
    ExpectNear(moved.PointAtDistance(2.f), {3, 2, 3});
    ExpectNear(moved.DirectionAtDistance(2.f), kRight);
    ExpectNear(moved.NormalAtDistance(2.f), kUp);
}

TEST(VertexPath, RotationFollowsTheCurve) {
    VertexPath path = VertexPath::BySpacing(BezierPath(Circle(3.f, 12, 1.f), true), 0.1f);
    // The stride is no multiple of the spacing, so the readings land at differing places between
    // vertices.
    for (float d = 0.f; d < path.Length(); d += 0.77f) {
        Quat r = path.RotationAtDistance(d);
        ExpectNear(r * kForward, path.DirectionAtDistance(d), 1e-4f);
        ExpectNear(r * kUp, path.NormalAtDistance(d), 1e-4f);
        // On a circle the direction is at right angles to the radius.
        Vec3 p = path.PointAtDistance(d);
        // The circle lies at height 1, so y is dropped to leave the radius from its own centre.
        EXPECT_NEAR(glm::dot(Normalized({p.x, 0, p.z}), path.DirectionAtDistance(d)), 0.f, 0.02f);
    }
}

TEST(VertexPath, DegeneratePathsStayFinite) {
    // No anchor, one anchor, two anchors in one place, and a line straight up, where world up is
    // parallel to the tangent and cannot serve as the normal.
    for (const VertexPath& path : {VertexPath::BySpacing(BezierPath(std::vector<Vec3>{}), 0.1f),
                                   VertexPath::BySpacing(BezierPath({{1, 2, 3}}), 0.1f),
                                   VertexPath::ByAngleError(BezierPath({{1, 2, 3}, {1, 2, 3}}), 0.3f),
                                   VertexPath::FromPolyline({{0, 0, 0}, {0, 1, 0}})}) {
        // Fewer than two vertices must mean length 0. Otherwise the length is compared with
        // itself, which fails only for NaN.
        EXPECT_EQ(path.Length(), path.Count() < 2 ? 0.f : path.Length());
        for (float d : {-1.f, 0.f, 0.5f, 3.f}) {
            Vec3 p = path.PointAtDistance(d), t = path.DirectionAtDistance(d), n = path.NormalAtDistance(d);
            Quat r = path.RotationAtDistance(d);
            // One test covers all 13 numbers, since a NaN or infinity in any term leaves the sum
            // not finite.
            EXPECT_TRUE(std::isfinite(p.x + p.y + p.z + t.x + t.y + t.z + n.x + n.y + n.z + r.x + r.y + r.z + r.w));
        }
    }
}
