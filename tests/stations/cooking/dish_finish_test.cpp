// The finished dish: pieces raining onto their slots, the special effect's life on the dish, the rising clip plane
// and the warning sign.

#include "stations/cooking/dish_finish.h"

#include "core/camera/eye.h"
#include "core/level/game_stash.h"

#include "support/temp_dir.h"

#include "platform/base/statics.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/scene_light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// Builds a world with a camera rig in it. The rig is never handed to the dish: Serving finds it by
// itself and moves it to the dish's camera spot, which is why the tests can read the rig's
// position as the result.
class DishFinishTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        rig = world.Create("Rig");
        rig->Add<hearth::SceneCamera>();
        rig->Add<Eye>();
    }
    // A tick is a sixtieth of a second, so the counts below are times: 37 ticks are 0.617 s.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// A dish with `slots` slots a unit apart, and its camera spot.
    FinishDish& Dish(int slots) {
        hearth::Handle<hearth::Object> object = world.Create("Dish");
        FinishDish& dish = object->Add<FinishDish>();
        dish.cameraPosition = world.Create("Camera spot", object);
        dish.cameraPosition->SetPosition({0, 4, -3});
        dish.rollsRoot = world.Create("Slots", object);
        // Slot i sits at x = i, so a piece's final x tells which slot it landed on.
        for (int i = 0; i < slots; ++i) world.Create("Slot", dish.rollsRoot)->SetPosition({float(i), 0, 0});
        return dish;
    }
    hearth::World world;
    hearth::Handle<hearth::Object> rig;
};

TEST_F(DishFinishTest, PiecesRainOntoTheirSlotsATenthAndABitApart) {
    FinishDish& dish = Dish(4);
    std::vector<hearth::Handle<hearth::Object>> pieces;
    for (int i = 0; i < 4; ++i) pieces.push_back(world.Create("Piece"));
    bool done = false;
    // The routine takes what it needs as parameters and captures nothing. The lambda is a
    // temporary, gone at the end of this statement while the routine runs on, so a capture would
    // be left dangling; the dish and the flag outlive it.
    world.StartRoutine([](FinishDish& d, std::vector<hearth::Handle<hearth::Object>> p, bool& flag) -> hearth::Routine {
        co_await d.Serving(std::move(p));
        flag = true;
    }(dish, pieces, done));
    Ticks(37);  // just past 0.6 s: every piece hangs over its slot
    for (int i = 0; i < 4; ++i) {
        // Pieces become children of the dish itself, not of the slots they fall to.
        EXPECT_EQ(pieces[i]->Parent().Get(), &dish.Owner());
        EXPECT_NEAR(pieces[i]->Position().y, 15.f, 0.5f) << i;
    }
    // The first lands 0.6 s after it starts, the last 3 x 0.12 s later; the routine ends a frame after that.
    Ticks(36);
    EXPECT_NEAR(pieces[0]->Position().y, 0.f, 1e-3f);
    // Tick 73 is about 1.22 s. The last piece began its fall near 0.96 s, so it is not yet halfway
    // through its 0.6 s.
    EXPECT_GT(pieces[3]->Position().y, 1.f);
    Ticks(24);
    EXPECT_NEAR(pieces[3]->Position().y, 0.f, 1e-3f);
    EXPECT_NEAR(pieces[3]->Position().x, 3.f, 1e-3f);
    // 99 ticks, or 1.65 s: the last landing at about 1.56 s and the closing frame are both behind.
    Ticks(2);
    EXPECT_TRUE(done);
    EXPECT_NEAR(glm::length(rig->Position() - hearth::Vec3(0, 4, -3)), 0.f, 1e-3f);
}

TEST_F(DishFinishTest, MorePiecesThanSlotsWrapRound) {
    FinishDish& dish = Dish(2);
    std::vector<hearth::Handle<hearth::Object>> pieces;
    for (int i = 0; i < 3; ++i) pieces.push_back(world.Create("Piece"));
    world.StartRoutine(dish.Serving(pieces));
    // 2.5 s, well past the last landing, which for three pieces comes at about 0.6 + 0.6 + 2 x
    // 0.12 = 1.44 s.
    Ticks(150);
    // Piece 2 with two slots takes slot 2 mod 2 = 0.
    EXPECT_NEAR(pieces[2]->Position().x, 0.f, 1e-3f);  // on the first slot again
    EXPECT_NEAR(pieces[2]->Position().y, 0.f, 1e-3f);
    EXPECT_NEAR(pieces[1]->Position().x, 1.f, 1e-3f);
}

TEST_F(DishFinishTest, FromHalfwayThroughTheCamerasMoveTheSunPointsOneWay) {
    hearth::Handle<hearth::Object> sun = world.Create("Sun");
    hearth::SceneLight& light = sun->Add<hearth::SceneLight>();
    FinishDish& dish = Dish(1);
    world.StartRoutine(dish.Serving({}));
    // The camera takes a second: 20 ticks are a third of it, 40 are two thirds, so the switch at
    // the half lies between the checks.
    Ticks(20);
    EXPECT_FALSE(light.fixedSun);
    Ticks(20);
    EXPECT_TRUE(light.fixedSun);
    // A quaternion and its negative are the same turn, hence the absolute value: 1 means the two
    // orientations agree.
    EXPECT_NEAR(std::abs(glm::dot(sun->Rotation(), hearth::Euler({48.f, -80.f, 0.f}))), 1.f, 1e-5f);
}

TEST_F(DishFinishTest, ServingNoPiecesTakesTheCamerasSecond) {
    FinishDish& dish = Dish(2);
    bool done = false;
    world.StartRoutine([](FinishDish& d, bool& flag) -> hearth::Routine {
        co_await d.Serving({});
        flag = true;
    }(dish, done));
    // 58 ticks are 0.97 s and the five more make 1.05 s, one on each side of the camera's second.
    Ticks(58);
    EXPECT_FALSE(done);
    Ticks(5);
    EXPECT_TRUE(done);
}

TEST_F(DishFinishTest, TheCameraSweepsMostOfTheWayInAFifthThenSettlesWithoutOvershoot) {
    // Far off, about 117 units from the spot, so a tenth of the way is some 11.7 units and the
    // early sweep is easy to measure.
    rig->SetPosition({0, 10, -120});
    FinishDish& dish = Dish(1);
    world.StartRoutine(dish.Serving({}));
    const hearth::Vec3 spot(0, 4, -3);
    float left = glm::length(rig->Position() - spot);
    const float whole = left;
    // 62 ticks run just past the camera's second, so the settling is checked frame by frame right
    // up to the end.
    for (int tick = 1; tick <= 62; ++tick) {
        Ticks(1);
        const float now = glm::length(rig->Position() - spot);
        EXPECT_LE(now, left + 1e-4f) << "tick " << tick;  // never back out, never past the spot
        left = now;
        // 12 ticks are the fifth of a second.
        if (tick == 12) EXPECT_LT(left, 0.1f * whole);
    }
    EXPECT_NEAR(left, 0.f, 1e-3f);
}

// Adds nothing to the fixture; it gives the effect tests a suite name of their own.
class DishEffectTest : public DishFinishTest {};

TEST_F(DishEffectTest, AnEffectGrowsToItsTemplatesUniformScaleOrShowsAtOnce) {
    // Inactive while it is set up: the effect reads its scale and settings when it is switched on,
    // so they must be there first.
    hearth::Handle<hearth::Object> grown = world.CreateInactive("Effect");
    grown->SetLocalScale({2, 1, 1});
    DishMainEffect& effect = grown->Add<DishMainEffect>();
    effect._spawnDuration = 0.5f;
    grown->SetActive(true);
    // Zero at once, before any tick, so the full-size effect is not seen for a frame.
    EXPECT_EQ(grown->LocalScale(), hearth::Vec3(0.f));
    Ticks(40);
    // The uneven (2, 1, 1) ends as 2 on all three axes. The comparison is exact, so the growth has
    // to finish on the target value and not just near it.
    EXPECT_EQ(grown->LocalScale(), hearth::Vec3(2.f));

    hearth::Handle<hearth::Object> immediate = world.CreateInactive("Immediate");
    immediate->SetLocalScale({1.5f, 1.5f, 1.5f});
    immediate->Add<DishMainEffect>()._immediateSpawn = true;
    immediate->SetActive(true);
    // No tick in between: an immediate effect is at full size as soon as it is active.
    EXPECT_EQ(immediate->LocalScale(), hearth::Vec3(1.5f));
}

TEST_F(DishEffectTest, KillEmptiesTheSlotAndPartsShrinkInAFixedThirdOfASecond) {
    hearth::test::TempDir root;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the content folder is read.
    std::ofstream(root.Path() / "fx.json") << R"({"type": "Template", "root": {"name": "Fx"}})";
    hearth::Content content(root.Path().string());
    hearth::Handle<hearth::Object> object = world.CreateInactive("Effect");
    DishMainEffect& effect = object->Add<DishMainEffect>();
    // Far longer than the wait below: if Kill used it, the object would live for 300 ticks.
    effect._hideDuration = 5.f;
    effect._immediateSpawn = true;
    effect._additionalObjects = {world.Create("Leaf", object), world.Create("Leaf", object)};
    object->SetActive(true);
    // Put there by hand so that Kill has a slot to empty.
    GameStash::MainEffect = content.Load<hearth::Template>("fx");
    effect.Kill();
    // 20 ticks are 0.333 s, just short of the 0.35 s; three more make 0.383 s.
    Ticks(20);
    EXPECT_TRUE(object);
    Ticks(3);
    EXPECT_FALSE(object) << "0.35 s, whatever the hide duration";
    EXPECT_EQ(GameStash::MainEffect, nullptr);
}

TEST_F(DishEffectTest, TheOnDishPartStandsUnturnedOnATurnedDish) {
    hearth::test::TempDir root;
    std::ofstream(root.Path() / "leaf.json") << R"({"type": "Template", "root": {"name": "Leaf"}})";
    hearth::Content content(root.Path().string());
    hearth::Handle<hearth::Object> dish = world.Create("Dish");
    dish->SetEulerAngles({0, 90, 0});
    DishMainEffect& effect = world.Create("Effect")->Add<DishMainEffect>();
    effect.ActivateOnDishEffect(*dish);  // no template: nothing
    EXPECT_TRUE(dish->Children().empty());
    effect._onDishEffect = content.Load<hearth::Template>("leaf");
    // An offset and a scale, both applied relative to the dish.
    effect._specificLocalTransform = {{0, 0.5f, 0}, {2, 2, 2}};
    effect.ActivateOnDishEffect(*dish);
    ASSERT_EQ(dish->Children().size(), 1u);
    hearth::Object& leaf = *dish->Children().front();
    // The leaf is a child of a dish turned by 90 degrees, yet its world angles are zero, so the
    // dish's turn is cancelled and not inherited.
    EXPECT_NEAR(glm::length(leaf.EulerAngles()), 0.f, 0.01f);
    EXPECT_EQ(leaf.LocalScale(), hearth::Vec3(2.f));
    EXPECT_NEAR(leaf.LocalPosition().y, 0.5f, 1e-5f);
}

TEST_F(DishEffectTest, TheMovingPartFollowsItsTargetThenBecomesItsChild) {
    hearth::Handle<hearth::Object> object = world.Create("Effect");
    DishMainEffect& effect = object->Add<DishMainEffect>();
    hearth::Handle<hearth::Object> hand = world.Create("Hand");
    effect.MoveObjectToTarget(*hand);
    EXPECT_FALSE(effect._isTargeted) << "no moving part: nothing";

    effect._moveableObject = world.Create("Spoon", object);
    // For half a second the part follows by position; after that it is hung under the target. The
    // 2 + 32 ticks below are 0.57 s.
    effect._delayMoveObjectToParent = 0.5f;
    effect.MoveObjectToTarget(*hand);
    EXPECT_TRUE(effect._isTargeted);
    hand->SetPosition({1, 2, 3});
    Ticks(2);
    EXPECT_EQ(effect._moveableObject->Position(), hearth::Vec3(1, 2, 3));
    Ticks(32);
    EXPECT_FALSE(effect._isTargeted);
    EXPECT_EQ(effect._moveableObject->Parent().Get(), hand.Get());

    hearth::Handle<hearth::Object> exit = world.Create("Exit anchor");
    effect.UpdateMoveObjectParentToMove(*exit);
    // The part leaves the hand and goes back under its own effect before it follows the new
    // target, so it is no longer carried by the hand.
    EXPECT_EQ(effect._moveableObject->Parent().Get(), object.Get());
    exit->SetPosition({-4, 0, 9});
    Ticks(2);
    EXPECT_EQ(effect._moveableObject->Position(), hearth::Vec3(-4, 0, 9));

    hearth::Handle<hearth::Object> later = world.Create("Later anchor");
    // Replaces a target that is still being followed, so the earlier pursuit must not end or steer
    // the new one when its target vanishes.
    effect.UpdateMoveObjectParentToMove(*later);
    world.Destroy(exit);  // the first target goes: the later one is still followed
    Ticks(2);
    later->SetPosition({7, 1, 1});
    Ticks(2);
    EXPECT_EQ(effect._moveableObject->Position(), hearth::Vec3(7, 1, 1));
}

TEST_F(DishEffectTest, TheClipPlaneRisesThroughTheObjectAndTheSignPopsTwice) {
    hearth::Handle<hearth::Object> herb = world.CreateInactive("Herb");
    EmojXiangcaiGrowup& growth = herb->Add<EmojXiangcaiGrowup>();
    // Renderer and plane are set while the herb is inactive, ahead of the growth's first frame.
    growth.renderer = &herb->Add<hearth::MeshRenderer>();
    growth.cutPlane = world.Create("Cut", herb);
    // With the normal pointing down, the plane's w rises by as much as the plane climbs.
    growth.cutPlane->SetLocalEulerAngles({90, 0, 0});  // facing down
    herb->SetActive(true);
    Ticks(1);
    // Read after one tick, because the growth has to run before the renderer holds a plane at all.
    float start = growth.renderer->Properties().GetVector(hearth::PropertyIdOf("_ClipPlane")).w;
    Ticks(70);
    EXPECT_NEAR(growth.cutPlane->LocalPosition().y, 1.05f, 1e-4f);
    float end = growth.renderer->Properties().GetVector(hearth::PropertyIdOf("_ClipPlane")).w;
    // The plane ends at 1.05 and has climbed 2.1, so it set out from -1.05: it crosses the object
    // from below to above.
    EXPECT_NEAR(end - start, 2.1f, 1e-3f);
    EXPECT_EQ(growth.renderer->Properties().GetFloat(hearth::PropertyIdOf("_UseClipPlan")), 1.f);

    hearth::Handle<hearth::Object> post = world.Create("Post");
    WarningSign& sign = post->Add<WarningSign>();
    sign.signTransform = world.Create("Sign", post);
    Ticks(1);
    // The sign hides itself by the first frame, although it was created visible.
    EXPECT_FALSE(sign.signTransform->ActiveSelf());
    sign.ShowSign();
    // At 1.67 s the sign is still up; at 125 ticks, 2.08 s, both pops are over and it is hidden
    // again.
    Ticks(100);
    EXPECT_TRUE(sign.signTransform->ActiveSelf());
    Ticks(25);
    EXPECT_FALSE(sign.signTransform->ActiveSelf());
}

}  // namespace
