// Flights along curves against a ticking world: their sampled length, the frames they take, and how they end.

#include "core/paths/bezier_way.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include "support/vec3_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hearth::Vec3;

TEST(BezierWayLength, SumsNineteenChordsInThePlaneOfTheStart) {
    // A straight path (the middle point halfway) 2 long: 19 chords of 0.1, the last 0.05 of t not counted.
    EXPECT_NEAR(BezierWay::GetLenght({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), 1.9f, 1e-5f);
    // Depth is held at the start's: the same path running off in z measures the same.
    EXPECT_NEAR(BezierWay::GetLenght({0, 0, 3}, {1, 0, 8}, {2, 0, -4}), 1.9f, 1e-5f);
    // A diagonal: x and y both count.
    EXPECT_NEAR(BezierWay::GetLenght({0, 0, 0}, {3, 4, 0}, {6, 8, 0}), 9.5f, 1e-4f);
    EXPECT_EQ(BezierWay::GetLenght({1, 1, 1}, {1, 1, 1}, {1, 1, 1}), 0.f);
    // A bent path is longer than its chord from end to end.
    EXPECT_GT(BezierWay::GetLenght({0, 0, 0}, {1, 2, 0}, {2, 0, 0}), 1.9f);
}

class BezierWayTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    hearth::Handle<hearth::Object> Scale(const char* name = "scale") {
        hearth::Handle<hearth::Object> scale = world.Create(name);
        scale->SetPosition({50, 50, 50});  // away from every path, so that placing it shows
        return scale;
    }
    hearth::World world;
    BezierWay& way = world.Create("way")->Add<BezierWay>();
    const Vec3 a{0, 0, 1}, b{1, 2, 1}, c{2, 0, 1};
};

TEST_F(BezierWayTest, FollowWayRecordsTheFlightWithASpinOfSixtyDegreesASecond) {
    hearth::Handle<hearth::Object> scale = Scale();
    way.FollowWay(scale, a, b, c, 3.f);
    ASSERT_EQ(way.bezierProcesses.size(), 1u);
    const BezierWay::BezierProcess& p = way.bezierProcesses[0];
    EXPECT_EQ(p.transform, scale);
    EXPECT_EQ(p.speed, 3.f);
    EXPECT_FLOAT_EQ(p.lenght, BezierWay::GetLenght(a, b, c));
    EXPECT_EQ(p.distance, 0.f);
    EXPECT_EQ(p.t, 0.f);
    EXPECT_NEAR(glm::length(p.angle), 60.f, 1e-3f);
}

TEST_F(BezierWayTest, AFlightStepsByDistanceOverLengthAndEndsNearItsLastPoint) {
    hearth::Handle<hearth::Object> scale = Scale();
    const float speed = 1.5f;
    way.FollowWay(scale, a, b, c, speed);
    const float lenght = way.bezierProcesses[0].lenght;
    Frames(1);
    ExpectNear(scale->Position(), a);
    EXPECT_EQ(way.bezierProcesses[0].t, 0.f);  // from the distance before this frame's step
    EXPECT_NEAR(way.bezierProcesses[0].distance, speed * kDt, 1e-6f);
    Frames(1);
    EXPECT_NEAR(way.bezierProcesses[0].t, speed * kDt / lenght, 1e-5f);

    const hearth::Quat start = scale->Rotation();
    int frames = 2;
    while (!way.bezierProcesses.empty() && frames < 1000) {
        Frames(1);
        ++frames;
    }
    // t passes 1 once distance before the step exceeds the length.
    EXPECT_EQ(frames, static_cast<int>(std::floor(lenght / (speed * kDt))) + 2);
    EXPECT_LT(glm::length(scale->Position() - c), 2.f * speed * kDt);
    EXPECT_GT(hearth::Angle(start, scale->Rotation()), 1.f);  // it spun on the way
    Vec3 resting = scale->Position();
    Frames(5);
    ExpectNear(scale->Position(), resting);  // left where the flight put it last
}

TEST_F(BezierWayTest, SpeedZeroNeverEnds) {
    hearth::Handle<hearth::Object> scale = Scale();
    way.FollowWay(scale, a, b, c, 0.f);
    Frames(600);
    ASSERT_EQ(way.bezierProcesses.size(), 1u);
    ExpectNear(scale->Position(), a);
}

TEST_F(BezierWayTest, ASpeedCoveringThePathInOneFramePlacesAtTheStartTwiceThenEnds) {
    hearth::Handle<hearth::Object> scale = Scale();
    way.FollowWay(scale, a, b, c, 1000.f);
    Frames(1);
    ExpectNear(scale->Position(), a);
    EXPECT_EQ(way.bezierProcesses.size(), 1u);
    scale->SetPosition({50, 50, 50});
    Frames(1);
    ExpectNear(scale->Position(), a);
    EXPECT_TRUE(way.bezierProcesses.empty());
}

TEST_F(BezierWayTest, APathOfNoLengthEndsInItsFirstFrameWithoutNaN) {
    hearth::Handle<hearth::Object> still = Scale("still"), slow = Scale("slow");
    way.FollowWay(still, a, a, a, 5.f);
    way.FollowWay(slow, a, a, a, 0.f);  // speed 0 ends too: there is no path to stay on
    Frames(1);
    EXPECT_TRUE(way.bezierProcesses.empty());
    ExpectNear(still->Position(), a);
    ExpectNear(slow->Position(), a);
    EXPECT_FALSE(std::isnan(still->EulerAngles().x));
}

TEST_F(BezierWayTest, AnEndingFlightDoesNotHoldUpTheOthersNorDoesAVanishedObject) {
    hearth::Handle<hearth::Object> fast = Scale("fast"), gone = Scale("gone"), next = Scale("next");
    way.FollowWay(fast, a, b, c, 1000.f);
    way.FollowWay(gone, a, b, c, 1.f);
    way.FollowWay(next, a, b, c, 1.f);
    Frames(1);
    world.Destroy(gone);  // gone at the end of the next frame
    Frames(1);            // fast ends in the same frame as the ones after it step
    ASSERT_EQ(way.bezierProcesses.size(), 2u);
    EXPECT_EQ(way.bezierProcesses[0].transform, gone);
    EXPECT_NEAR(way.bezierProcesses[1].distance, 2.f * kDt, 1e-6f);
    Frames(1);
    ASSERT_EQ(way.bezierProcesses.size(), 1u);
    EXPECT_EQ(way.bezierProcesses[0].transform, next);
    EXPECT_NEAR(way.bezierProcesses[0].distance, 3.f * kDt, 1e-6f);
    EXPECT_EQ(world.CallbackErrors(), 0u);
}

TEST_F(BezierWayTest, TheRoutineFliesWithoutSpinningAndEnds) {
    hearth::Handle<hearth::Object> scale = Scale();
    const hearth::Quat start = scale->Rotation();
    Frames(1);  // started as a component would, after a frame has given the clock a step
    hearth::RoutineHandle flight = way.StartRoutine(way.Following(scale, a, b, c, 1000.f));
    ExpectNear(scale->Position(), a);  // runs at once up to its first wait
    scale->SetPosition({50, 50, 50});
    Frames(1);
    ExpectNear(scale->Position(), a);  // the distance before the step still reads t = 0
    EXPECT_TRUE(flight.IsRunning());
    Frames(1);
    EXPECT_FALSE(flight.IsRunning());  // t passed 1 at the frame before
    EXPECT_FLOAT_EQ(hearth::Angle(start, scale->Rotation()), 0.f);

    hearth::RoutineHandle nowhere = way.StartRoutine(way.Following(scale, b, b, b, 0.f));
    Frames(1);
    EXPECT_FALSE(nowhere.IsRunning());

    hearth::RoutineHandle standing = way.StartRoutine(way.Following(scale, a, b, c, 0.f));
    Frames(120);
    EXPECT_TRUE(standing.IsRunning());
}

}  // namespace
