// A path sampled by distance: its length, points and directions in the world, wherever its object stands.

#include "core/paths/distance_path.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include "support/vec3_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hearth::Vec3;

// Checks that a path measured by distance gives the right length, points and directions in world
// space. Each test adds a DistancePath to a new object, fills its local points and queries it with
// no frame ticked in between. Moving the object or adding a point must therefore show in the very
// next query. The last test covers curves and the paths of zero length, where a direction cannot
// come from dividing by the length.
class DistancePathTest : public ::testing::Test {
protected:
    DistancePath& Path(std::vector<Vec3> points, hearth::PathKind kind = hearth::PathKind::Linear) {
        DistancePath& path = world.Create("Path")->Add<DistancePath>();
        path.points = std::move(points);
        path.kind = kind;
        return path;
    }
    hearth::World world;
};

TEST_F(DistancePathTest, PointsAndDirectionsGoByDistanceAndClampAtTheEnds) {
    DistancePath& path = Path({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});  // an L: 10 along x, then 5 along z
    EXPECT_NEAR(path.Length(), 15.f, 1e-4f);
    struct Case {
        float distance;
        Vec3 point, direction;
    } cases[] = {
        {-1.f, {0, 0, 0}, {1, 0, 0}},  {0.f, {0, 0, 0}, {1, 0, 0}},   {4.f, {4, 0, 0}, {1, 0, 0}},
        {10.f, {10, 0, 0}, {1, 0, 0}}, {12.f, {10, 0, 2}, {0, 0, 1}}, {15.f, {10, 0, 5}, {0, 0, 1}},
        {40.f, {10, 0, 5}, {0, 0, 1}},
    };
    // At 10, right on the corner, the direction is still that of the leg that ends there; 12 is 2
    // into the second leg, so the point is (10, 0, 2). Distances below 0 or past 15 give the ends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ExpectNear(path.PointAtDistance(c.distance), c.point);
        ExpectNear(path.DirectionAtDistance(c.distance), c.direction);
    }
}

TEST_F(DistancePathTest, TheObjectsPlaceTurnAndScaleCarryThePathAndAMoveIsSeenAtOnce) {
    DistancePath& path = Path({{0, 0, 0}, {0, 0, 4}});
    path.Owner().SetPosition({1, 2, 3});
    path.Owner().SetRotation(hearth::Euler(0, 90, 0));  // +z turns onto +x
    path.Owner().SetLocalScale(2.f);
    EXPECT_NEAR(path.Length(), 8.f, 1e-4f);
    // Distance is in world units: 4 of 8 is halfway, local (0, 0, 2), which doubles to (0, 0, 4),
    // turns to (4, 0, 0) and moves to (5, 2, 3).
    ExpectNear(path.PointAtDistance(4.f), {5, 2, 3});
    ExpectNear(path.DirectionAtDistance(4.f), {1, 0, 0});
    path.Owner().SetPosition({0, 0, 0});
    ExpectNear(path.PointAtDistance(0.f), {0, 0, 0});
    path.points.push_back({0, 0, 6});  // a point added later is sampled too
    // The local length is now 6, doubled by the scale; the object's position has no part in it.
    EXPECT_NEAR(path.Length(), 12.f, 1e-4f);
}

TEST_F(DistancePathTest, ACurvedPathPassesItsPointsAndAPathOfNoLengthStandsStill) {
    DistancePath& curve = Path({{0, 0, 0}, {4, 0, 4}, {8, 0, 0}}, hearth::PathKind::CatmullRom);
    // Each chord spans 4 in x and 4 in z, so it is sqrt(32) long, and the two add up to about
    // 11.31.
    EXPECT_GT(curve.Length(), 2.f * std::sqrt(32.f) - 1e-3f);  // no shorter than its chords
    ExpectNear(curve.PointAtDistance(0.f), {0, 0, 0});
    ExpectNear(curve.PointAtDistance(curve.Length()), {8, 0, 0});
    // The three points are symmetric about x = 4, so half the length falls on the middle one.
    const Vec3 middle = curve.DirectionAtDistance(curve.Length() * 0.5f);
    EXPECT_NEAR(middle.x, 1.f, 0.05f) << "the top of the arch runs along x";
    EXPECT_NEAR(glm::length(middle), 1.f, 1e-4f);

    // No points, one point, and two equal points: three ways to have no length.
    for (std::vector<Vec3> points : {std::vector<Vec3>{}, std::vector<Vec3>{{3, 0, 3}}, {{3, 0, 3}, {3, 0, 3}}}) {
        DistancePath& still = Path(points);
        still.Owner().SetPosition({3, 0, 3});
        EXPECT_EQ(still.Length(), 0.f);
        // With no points the object's own place is given, (3, 0, 3); otherwise the first point
        // carried into the world, (6, 0, 6).
        ExpectNear(still.PointAtDistance(5.f),
                   points.empty() ? Vec3(3, 0, 3) : still.Owner().TransformPoint(points[0]));
        // Normalising a zero vector would give NaN, so a direction of length 1 has to come from
        // elsewhere.
        const Vec3 direction = still.DirectionAtDistance(5.f);
        EXPECT_TRUE(std::isfinite(direction.x) && std::isfinite(direction.z));
        EXPECT_NEAR(glm::length(direction), 1.f, 1e-4f);
    }
}

}  // namespace
