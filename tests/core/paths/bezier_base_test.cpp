// The walked path: its points, its end rotations, the tweens that carry an object along it, and its debug drawing.

#include "core/paths/bezier_base.h"
#include "core/scene/gizmos_scope.h"

#include "platform/math/math.h"
#include "platform/scene/world.h"

#include "support/vec3_near.h"

#include <gtest/gtest.h>

namespace {

using hearth::Vec3;

// Checks a path of three control points, first as plain geometry and then as a walk that carries
// an object along it. The geometry tests ask for points, end rotations and gizmos directly. The
// walk tests start a tween and tick the world, 60 frames to a second. The tween moves the path's
// own t, so the path must outlive the walk, and t and the object's local position are compared
// after the same frames.
BezierBase Arch() {
    BezierBase path;
    path.p0 = {0, 0, 0};
    path.p1 = {0, 4, 2};
    path.p2 = {0, 0, 4};
    return path;
}

TEST(BezierBase, PointsFollowTheQuadraticCurve) {
    BezierBase path = Arch();
    ExpectNear(path.GetPoint(0), path.p0);
    ExpectNear(path.GetPoint(1), path.p2);
    ExpectNear(path.GetPoint(0.5f), 0.25f * path.p0 + 0.5f * path.p1 + 0.25f * path.p2);
    // The weights at 0.25 are 0.5625, 0.375 and 0.0625, so y = 0.375 * 4 = 1.5 and z = 0.375 * 2 +
    // 0.0625 * 4 = 1.
    ExpectNear(path.GetPoint(0.25f), {0, 1.5f, 1});
    ExpectNear(path.GetPoint(2), path.p2);  // the parameter clamps

    hearth::Mat4 matrix = hearth::Compose({10, 0, 0}, hearth::Euler(0, 90, 0), Vec3(2.f));
    // The 1 in w makes the matrix's translation count; with 0 the point would be turned and scaled
    // but not moved.
    ExpectNear(path.GetPoint(0.5f, matrix), Vec3(matrix * hearth::Vec4(path.GetPoint(0.5f), 1)));
    ExpectNear(path.GetPoint(1, matrix), {18, 0, 0});  // (0, 0, 4) doubled and turned onto +x, then moved
}

TEST(BezierBase, EndRotationsLookAlongTheControlLegs) {
    BezierBase path = Arch();
    ExpectNear(path.GetStartRotation() * hearth::kForward, hearth::Normalized(path.p1 - path.p0));
    ExpectNear(path.GetEndRotation() * hearth::kForward, hearth::Normalized(path.p2 - path.p1));
    // The forward checks leave the roll about that axis open; this one rules out an upside-down
    // rotation.
    EXPECT_GT((path.GetStartRotation() * hearth::kUp).y, 0.f);  // world up stays up
}

class BezierTweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    // The world must be declared before the handles, since their initialisers create objects in
    // it.
    hearth::World world;
    hearth::Handle<hearth::Object> table = world.Create("table");
    hearth::Handle<hearth::Object> roll = world.Create("roll", table);
};

TEST_F(BezierTweenTest, ForwardWalksTheLocalPathFromStartToEnd) {
    table->SetPosition({5, 5, 5});  // the points are in the parent's space
    BezierBase path = Arch();
    // A leftover value, to show that starting a walk sets t back to 0 at once, before any frame.
    path.t = 0.7f;
    bool done = false;
    path.DoMoveFroward(roll, 1.f).Ease(hearth::Easing::Linear).OnComplete([&] { done = true; });
    EXPECT_EQ(path.t, 0.f);
    Frames(30);
    EXPECT_NEAR(path.t, 0.5f, 1e-3f);
    ExpectNear(roll->LocalPosition(), path.GetPoint(path.t));
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(path.t, 1.f);
    ExpectNear(roll->LocalPosition(), path.p2);
    // The table is only moved, not turned or scaled, so the world position is the local one plus 5
    // on each axis: (5, 5, 9).
    ExpectNear(roll->Position(), path.p2 + Vec3(5.f));
}

TEST_F(BezierTweenTest, BackwardWalksFromEndToStartAndTheCallerCanStopIt) {
    BezierBase path = Arch();
    hearth::TweenHandle back = path.DoMoveBackward(roll, 1.f).Ease(hearth::Easing::Linear);
    EXPECT_EQ(path.t, 1.f);
    Frames(15);
    // 15 of 60 frames are a quarter of the way, counted down from 1.
    EXPECT_NEAR(path.t, 0.75f, 1e-3f);
    back.Kill();
    Vec3 stopped = roll->LocalPosition();
    Frames(30);
    ExpectNear(roll->LocalPosition(), stopped);

    // No ease is given, so only the end is checked, after the 30 frames that half a second takes.
    path.DoMoveBackward(roll, 0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(path.t, 0.f);
    ExpectNear(roll->LocalPosition(), path.p0);
}

TEST_F(BezierTweenTest, AWalkEndsQuietlyWithItsObject) {
    BezierBase path = Arch();
    hearth::TweenHandle walk = path.DoMoveFroward(roll, 1.f);
    Frames(10);
    world.Destroy(roll);
    Frames(2);
    EXPECT_FALSE(walk.IsActive());
    EXPECT_EQ(world.CallbackErrors(), 0u);
}

TEST(BezierBase, DrawsItsPointsAndLegsThroughTheMatrixAndRestoresIt) {
    BezierBase path = Arch();
    hearth::Mat4 matrix = hearth::Compose({1, 0, 0}, hearth::kIdentity, Vec3(1.f));
    path.DrawGizmos(matrix);
    ASSERT_EQ(gizmos::Spheres().size(), 3u);
    // Spheres come in the order of the points, so index 1 is p1, recorded with the matrix applied:
    // (0, 4, 2) becomes (1, 4, 2).
    ExpectNear(gizmos::Spheres()[1].center, path.p1 + Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(gizmos::Spheres()[1].radius, 0.2f);
    ASSERT_EQ(gizmos::Lines().size(), 2u);
    ExpectNear(gizmos::Lines()[0].from, path.p0 + Vec3(1, 0, 0));
    ExpectNear(gizmos::Lines()[1].to, path.p2 + Vec3(1, 0, 0));
    EXPECT_EQ(gizmos::Matrix(), hearth::Mat4(1.f));
}

}  // namespace
