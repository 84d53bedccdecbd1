// The follow camera: its fixed height and offset, the pull-back as the roll grows, the field of view of the speed
// stages and the shakes, which swing back to the view they started from.

#include "stations/rolling/speed/camera_target.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"

#include "core/camera/eye.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

using hearth::Vec3;

// The follower sits on the owner's body and works out the view, while the rig carrying the Eye is
// a separate object, so the tests read the result back through the Eye instance.
class CameraTargetTest : public ::testing::Test {
protected:
    CameraTargetTest() {
        hearth::Handle<hearth::Object> rig = world.Create("Rig");
        Eye& eye = rig->Add<Eye>();
        eye.mainCamera = &rig->Add<hearth::SceneCamera>();
        rig->SetEulerAngles({24.f, 0.f, 0.f});
        anchor = &world.Create("Anchor")->Add<hearth::SceneCamera>();
        anchor->fieldOfView = 40.f;
        // The anchor's camera stays disabled and only lends its field of view, 40, as the base for
        // the boosts.
        anchor->SetEnabled(false);
        // The body is inactive while the follower gets its offset, factors and anchor, so all of
        // them are set by the time it becomes active.
        hearth::Handle<hearth::Object> body = world.CreateInactive("Owner");
        owner = &body->Add<PlayerRoll>();
        follower = &body->Add<CameraTarget>();
        follower->cameraOffset = {0.f, 3.f, -4.f};
        follower->defaultHeightLevel = 4.f;
        follower->radiusChangeFactor = 2.f;
        follower->lerpSpeed = 0.5f;
        follower->eyeAnchor = anchor;
        body->SetActive(true);
        roll = &world.Create("Roll", body)->Add<Roll>();
    }
    hearth::Object& Rig() { return Eye::Instance().Owner(); }
    float Fov() { return Eye::Instance().MainCamera()->fieldOfView; }
    // Rounds to whole ticks at 60 a second: 0.1 gives 6.5 before the cut, so 6 ticks.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.f + 0.5f); ++i) world.Tick();
    }

    hearth::World world;
    hearth::SceneCamera* anchor = nullptr;
    PlayerRoll* owner = nullptr;
    CameraTarget* follower = nullptr;
    Roll* roll = nullptr;
};

TEST_F(CameraTargetTest, TheRigHoldsItsHeightAndBacksAwayAsTheRollGrows) {
    EXPECT_FLOAT_EQ(follower->GetRadius(), 0.2f) << "no owner yet";
    owner->SetRoll(roll);
    roll->CalculatedRadius(0.3f);
    follower->Setup(*owner);
    EXPECT_FLOAT_EQ(follower->radius, 0.3f);

    // A dive does not bob the camera: only x and z follow the owner.
    owner->SetPosition({1.f, 0.f, 10.f});
    roll->CalculatedRadius(0.9f);
    const Vec3 along = glm::normalize(follower->cameraOffset);
    Vec3 first = follower->CalculateCamPos();
    // Setup took 0.3 as the starting radius, so growth to 0.9 gives (0.9 - 0.3) * 2 = 1.2. The
    // field now holds the pull-back, no longer the roll's own radius.
    EXPECT_FLOAT_EQ(follower->radius, 1.2f);
    EXPECT_NEAR(glm::length(follower->displacement - along * 0.6f), 0.f, 1e-5f) << "half the way in one frame";
    // Each call halves the remaining way. The end point is (1, 4, 6) plus 1.2 along (0, 0.6,
    // -0.8), which is (1, 4.72, 5.04).
    for (int i = 0; i < 40; ++i) first = follower->CalculateCamPos();
    EXPECT_NEAR(glm::length(first - (Vec3(1.f, 4.f, 6.f) + along * 1.2f)), 0.f, 1e-4f);

    // Without a roll (between gates) the pull-back stays where it is.
    owner->SetRoll(nullptr);
    follower->CalculateCamPos();
    EXPECT_FLOAT_EQ(follower->radius, 1.2f);
    // Setup starts from the largest radius met so far.
    follower->Setup(*owner);
    EXPECT_FLOAT_EQ(follower->startingRadius, 0.3f);
    EXPECT_FLOAT_EQ(follower->radius, 0.3f);

    world.Tick();
    EXPECT_FLOAT_EQ(Rig().Position().x, 1.f) << "the late step places the rig";
}

TEST_F(CameraTargetTest, BoostsMeasureFromTheAnchorAndOverlapWithoutStoppingEachOther) {
    // The speed acts as a percentage on the anchor's 40: 150 would give 100, and the cap holds it
    // at 80.
    follower->UpdateSpeed(150.f, 1.f);
    Seconds(1.1f);
    EXPECT_NEAR(Fov(), 80.f, 0.01f) << "at most twice the anchor's";

    follower->UpdateSpeed(10.f, 1.f);
    follower->UpdateSpeed(0.f, 0.5f);
    Seconds(0.6f);
    const float midway = Fov();
    Seconds(0.5f);
    EXPECT_NEAR(Fov(), 44.f, 0.01f) << "the longer tween goes on writing after the shorter ended";
    EXPECT_NE(midway, 44.f);

    // Measured from 40 again, not from the 44 just reached: 40 less 10 percent is 36.
    follower->UpdateSpeed(-10.f, 0.5f);
    Seconds(0.6f);
    EXPECT_NEAR(Fov(), 36.f, 0.01f);
}

TEST_F(CameraTargetTest, OverlappingShakesSwingBackToTheViewTheFollowStartedWith) {
    const hearth::Quat view = Rig().Rotation();
    follower->SetActive(false);
    follower->SetActive(true);
    follower->Drop(0.6f);
    Seconds(0.1f);
    follower->Noise();
    Seconds(0.15f);
    // This drop begins while the rig may still be tilted by the earlier shakes. If it took that
    // tilt as its return view, the rig would not come back to the rotation read at the top.
    follower->Drop(0.6f);
    Seconds(0.05f);
    EXPECT_GT(glm::angle(glm::inverse(view) * Rig().Rotation()), 1e-4f) << "shaking";
    Seconds(0.8f);
    EXPECT_NEAR(glm::angle(glm::inverse(view) * Rig().Rotation()), 0.f, 1e-4f);
}

}  // namespace
