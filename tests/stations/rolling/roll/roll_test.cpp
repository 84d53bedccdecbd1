// The roll on a small track: an owner with its mover, a roll with a core, and one sheet to roll up.

#include "stations/rolling/roll/roll.h"
#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/roll/roll_rules.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/level_object.h"
#include "stations/rolling/track/obstacle_group.h"
#include "stations/rolling/track/saw.h"

#include "core/camera/emoji_shower.h"
#include "core/input/input_handler.h"
#include "core/level/game_stash.h"
#include "core/saves/player_data.h"
#include "core/scene/color_ability.h"
#include "core/scene/game_time.h"
#include "core/screens/ui_screens.h"

#include "ui/tutorials/widget_tutorial.h"

#include "platform/bodies/collider.h"
#include "platform/bodies/rigidbody.h"
#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/input/input_queue.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

#include "stations/rolling/sheet_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hearth::Handle;
using hearth::Object;
using hearth::Vec3;

constexpr float kLength = kQuarterLength;

class RollTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData::Tutorals seen;
        seen.isShowedRolling = true;  // the mover listens at once, with no tutorial
        PlayerData::Instance().tutorials = seen;

        Handle<Object> trackObject = world.Create("Track");
        track = &trackObject->Add<LevelObject>();

        Handle<Object> ownerObject = world.Create("Owner");
        ownerObject->SetPosition({0.f, 0.f, -0.3f});
        owner = &ownerObject->Add<PlayerRoll>();
        mover = &ownerObject->Add<RollMover>();
        owner->mover = mover;
        owner->IsRuning(true);

        roll = &MakeRoll();
        owner->SetRoll(roll);
    }
    void TearDown() override { GameStash::PlayerRoll = nullptr; }

    Roll& MakeRoll() {
        Handle<Object> rollObject = world.Create("Roll");
        Handle<Object> root = world.Create("Root", rollObject);
        Roll& made = rollObject->Add<Roll>();
        made.root = root;
        made.SetLevelObject(track);
        made.Setup(*owner);
        // A core of four quarters standing at the centres of the cut pieces.
        Handle<Object> core = world.Create("Core");
        Ingradient& ingradient = core->Add<Ingradient>();
        ingradient.radius = 0.24f;
        for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            Handle<Object> quarter = world.Create("Core quarter", core);
            quarter->SetLocalPosition({x, 0.f, 0.f});
            quarter->Add<hearth::MeshFilter>().SetSharedMesh(QuarterMesh());
            quarter->Add<hearth::MeshRenderer>();
        }
        made.innerIngradient = &ingradient;
        ingradient.Setup(made);
        made.baseRadius = 0.24f;
        made.CalculatedRadius(0.24f);
        return made;
    }

    /// A sheet of four quarters whose start lies at world z = `start`, registered with the track.
    ComplexSurface& Sheet(float start, bool bad = false) {
        ComplexSurface& sheet = LaySheet(world, QuarterMesh(), {0.f, 0.f, start + kLength * 0.5f}, bad);
        sheet.surafeceColor = {0.9f, 0.4f, 0.3f, 1.f};
        sheet.OnRegister();
        track->Surfaces().emplace_back(&sheet);
        return sheet;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// Three pins across the track at z, in a group of the track's.
    ComplexRollingObject& Pins(float z) {
        Handle<Object> root = world.Create("Pins", track->OwnerHandle());
        root->SetPosition({0.f, 0.f, z});
        ComplexRollingObject& group = root->Add<ComplexRollingObject>();
        group.bounds = hearth::Box{{0.f, 0.5f, 0.f}, {2.f, 0.5f, 0.5f}};
        for (float x : {-1.f, 0.f, 1.f}) {
            Handle<Object> pin = world.Create("Pin", root);
            pin->SetLocalPosition({x, 0.3f, 0.f});
            pin->Add<RollingObject>().bounds = hearth::Box{Vec3(0.f), Vec3(0.05f, 0.3f, 0.05f)};
        }
        return group;
    }

    /// Frames until the roll has baked `count` sheets, or a limit.
    void UntilBaked(std::size_t count) {
        for (int i = 0; i < 400 && roll->RolledSurfaces().size() < count; ++i) world.Tick();
        ASSERT_EQ(roll->RolledSurfaces().size(), count);
    }

    /// Holds the finger on a bad sheet for `frames` after the roll takes it up, then lets go: did the roll scold?
    bool ScoldedAfter(int frames) {
        Sheet(0.f, true);
        hearth::InputTick held;
        held.down = true;
        hearth::input::SetThisTick(held);
        mover->Dive(true);
        for (int i = 0; i < 300 && !roll->IsCollectSurafceNow(); ++i) world.Tick();
        Frames(frames);
        hearth::input::SetThisTick(hearth::InputTick{});
        mover->Dive(false);
        Frames(30);
        return EmojiShower::Instance()._isBadCooldown;
    }

    /// Where the spiral of a sheet's first mesh turns about, in world space.
    static Vec3 SpiralCentre(ComplexSurface& sheet) {
        NewRollingSurface& mesh = *sheet.Surfaces().front();
        float line = mesh.rollingBoundsMinZ + (mesh.rollingBoundsMaxZ - mesh.rollingBoundsMinZ) * mesh.normalize;
        return mesh.Owner().TransformPoint({0.f, mesh.baseRadius + mesh.additveRadius, line});
    }
    static void ExpectOnRoot(Vec3 centre, const Roll& roll, const char* when) {
        Vec3 root = roll.Root()->Position();
        EXPECT_NEAR(centre.y, root.y, 0.01f) << when;
        EXPECT_NEAR(centre.z, root.z, 0.01f) << when;
    }

    hearth::World world;
    LevelObject* track = nullptr;
    PlayerRoll* owner = nullptr;
    RollMover* mover = nullptr;
    Roll* roll = nullptr;
};

TEST_F(RollTest, TheSpiralTurnsAboutTheRootWhileRolledAndOnceBaked) {
    RollMover::moveSpeed = 10.f;  // a boosted roll: a long step each frame
    ComplexSurface& sheet = Sheet(0.f);
    mover->Dive(true);
    for (int i = 0; i < 300 && !roll->RollSurface(); ++i) world.Tick();
    ASSERT_NE(roll->RollSurface(), nullptr);
    // Each frame the copy's roll line is where the roll is now, not where it was before it moved.
    for (int i = 0; i < 20; ++i) {
        world.Tick();
        ASSERT_NE(roll->RollSurface(), nullptr);
        ExpectOnRoot(SpiralCentre(*roll->RollSurface()), *roll, "while rolled");
        // And the sheet left on the table begins right under it: no gap between the two.
        const hearth::Box& flat = sheet.MeshBounds();
        const float edge = sheet.Position().z + hearth::Lerp(flat.Min().z, flat.Max().z, sheet.ClipMin());
        EXPECT_NEAR(edge, roll->Root()->Position().z, 0.01f);
    }
    // Lifting mid-sheet: the roll rises this very frame and takes the layer along, while a squash of the root is
    // still springing back.
    roll->Root()->SetLocalScale({1.f, 1.2f, 0.8f});
    mover->Dive(false);
    UntilBaked(1);
    roll->Root()->SetLocalScale(1.f);
    ComplexSurface& baked = *roll->RolledSurfaces().front();
    EXPECT_TRUE(baked.Surfaces().front()->isBaked);
    ExpectOnRoot(SpiralCentre(baked), *roll, "baked");
    Frames(30);  // flying on and spinning: the layer stays round the root
    ExpectOnRoot(SpiralCentre(baked), *roll, "later");
    EXPECT_GT(roll->CalculatedRadius(), 0.24f);
    EXPECT_LT(sheet.ClipMin(), 1.f);
}

TEST_F(RollTest, ASheetRolledFromItsStartEndsHiddenAndWholeOnTheRoll) {
    ComplexSurface& sheet = Sheet(0.f);
    mover->Dive(true);
    UntilBaked(1);
    EXPECT_FALSE(sheet.Owner().ActiveSelf());
    EXPECT_FALSE(roll->IsCollectSurafceNow());
    EXPECT_EQ(roll->RollSurface(), nullptr);
    // All but the first frame's step onto the sheet is rolled, and counts as good.
    EXPECT_NEAR(roll->TotalLenghtGoodSurfaces(), kLength, RollMover::moveSpeed * world.Delta() + 1e-3f);
    EXPECT_EQ(roll->TotalLenghtBadSurfaces(), 0.f);
    EXPECT_GT(roll->CalculatedRadius(), 0.24f + 0.08f);
    EXPECT_EQ(roll->EndRollColor(), sheet.SurfaceColor());
    EXPECT_TRUE(EmojiShower::Instance()._isGoodCooldown) << "praised";
}

TEST_F(RollTest, HoldingOnABadSheetForAQuarterSecondScolds) {
    EXPECT_TRUE(ScoldedAfter(int(std::ceil(0.25f / world.RealDelta())) + 2));
}

TEST_F(RollTest, LettingGoOfABadSheetSoonerDoesNotScold) {
    EXPECT_FALSE(ScoldedAfter(int(std::ceil(0.25f / world.RealDelta())) / 2));
}

TEST_F(RollTest, ASheetEnteredLateLeavesItsFrontOnTheTable) {
    owner->SetPosition({0.f, 1.f, 1.f});  // flying, over the sheet's first unit
    ComplexSurface& sheet = Sheet(0.f, true);
    mover->Dive(true);
    UntilBaked(1);
    // The front part was split off at the entry point and stays, unrolled.
    ComplexSurface* front = nullptr;
    for (ComplexSurface* s : world.FindAll<ComplexSurface>())
        if (s != &sheet && s->Owner().Parent() == sheet.Owner().Parent() && s->ClipMin() == 0.f) front = s;
    ASSERT_NE(front, nullptr);
    EXPECT_GT(front->ClipMax(), 1.f / kLength);
    EXPECT_TRUE(front->Owner().ActiveSelf());
    // The rest, rolled to its end, is gone from the table, without praise.
    EXPECT_FALSE(sheet.Owner().ActiveSelf());
    EXPECT_FALSE(EmojiShower::Instance()._isGoodCooldown);
    const float rolled = (1.f - front->ClipMax()) * kLength;
    EXPECT_NEAR(roll->TotalLenghtBadSurfaces(), rolled, RollMover::moveSpeed * world.Delta() + 1e-3f);
    EXPECT_EQ(roll->TotalLenghtGoodSurfaces(), 0.f);
}

TEST_F(RollTest, EndingTheSheetMidwayBakesWhatWasRolled) {
    Sheet(0.f);
    mover->Dive(true);
    for (int i = 0; i < 300 && !roll->RollSurface(); ++i) world.Tick();
    Frames(20);
    ComplexSurface* growing = roll->RollSurface();
    ASSERT_NE(growing, nullptr);
    roll->EndSheet();
    EXPECT_FALSE(roll->IsCollectSurafceNow());
    EXPECT_EQ(roll->HoverSurface(), nullptr);
    ASSERT_EQ(roll->RolledSurfaces().size(), 1u);
    EXPECT_TRUE(growing->Surfaces().front()->isBaked);
    EXPECT_TRUE(growing->Owner().IsChildOf(roll->Root()->Self()));
    roll->EndSheet();  // nothing left to end
    EXPECT_EQ(roll->RolledSurfaces().size(), 1u);
}

TEST_F(RollTest, ASheetLeftMidwayComesBackAfterAFifthOfASecondAndIsTakenUpAnewFromTheNextDive) {
    ComplexSurface& sheet = Sheet(0.f);
    mover->Dive(true);
    for (int i = 0; i < 300 && roll->Position().z < 2.f; ++i) world.Tick();
    ASSERT_TRUE(roll->IsCollectSurafceNow());
    mover->Dive(false);
    world.Tick();
    ASSERT_EQ(roll->RolledSurfaces().size(), 1u);
    const float left = sheet.ClipMin();

    // Straight back down: the rest is not on the track's list yet, so the roll only rubs the table.
    mover->Dive(true);
    const int fifth = int(0.2f / world.Delta());
    for (int i = 0; i + 2 < fifth; ++i) {
        world.Tick();
        ASSERT_FALSE(roll->IsCollectSurafceNow()) << i;
    }
    Frames(4);
    ASSERT_TRUE(roll->IsCollectSurafceNow());
    UntilBaked(2);
    // Not near its start any more: the part passed between the two dives was split off and stays on the table.
    ComplexSurface* between = nullptr;
    for (ComplexSurface* s : world.FindAll<ComplexSurface>())
        if (s != &sheet && s->Owner().Parent() == sheet.Owner().Parent() && s->ClipMin() == left) between = s;
    ASSERT_NE(between, nullptr);
    EXPECT_TRUE(between->Owner().ActiveSelf());
    EXPECT_GT(between->ClipMax(), left);
    EXPECT_FALSE(sheet.Owner().ActiveSelf());
    const float split = (between->ClipMax() - left) * kLength;
    EXPECT_NEAR(roll->TotalLenghtGoodSurfaces() + split, kLength, 2.f * RollMover::moveSpeed * world.Delta() + 1e-3f);
}

TEST_F(RollTest, ASawCuttingMidSheetCutsTheRolledPartWithTheRoll) {
    Sheet(0.f);
    mover->Dive(true);
    for (int i = 0; i < 300 && !roll->RollSurface(); ++i) world.Tick();
    Frames(20);
    ComplexSurface* growing = roll->RollSurface();
    ASSERT_NE(growing, nullptr);
    GameStash::PlayerRoll = owner;
    Handle<Object> saw = world.Create("Saw");
    saw->SetPosition({0.f, 0.f, roll->Position().z});
    saw->Add<Saw>()._startRootPoint = world.Create("Reach", saw);
    saw->Get<Saw>()->_startRootPoint->SetLocalPosition({0.f, 1.f, 0.f});
    world.Tick();
    GameStash::PlayerRoll = nullptr;
    ASSERT_TRUE(saw->Get<Saw>()->IsSlicing());
    // The copy being rolled is baked and goes with the pieces, instead of vanishing with the roll.
    EXPECT_FALSE(roll->Owner().ActiveSelf());
    ASSERT_EQ(roll->RolledSurfaces().size(), 1u);
    for (NewRollingSurface* mesh : growing->Surfaces()) {
        EXPECT_TRUE(mesh->isBaked);
        EXPECT_TRUE(mesh->Owner().ActiveInHierarchy());
        ASSERT_TRUE(mesh->Owner().Parent());
        EXPECT_EQ(mesh->Owner().Parent()->Name().rfind("SplitedRoll", 0), 0u);
    }
    // A second on, the pieces have flown apart, the first to the left and the others to the right, and tumble
    // near the cut instead of batting one another away.
    std::vector<hearth::Rigidbody*> bodies = world.FindAll<hearth::Rigidbody>();
    ASSERT_EQ(bodies.size(), 4u);
    std::vector<Vec3> start;
    for (hearth::Rigidbody* body : bodies) start.push_back(body->Owner().Position());
    Frames(60);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(bodies[i]->Name());
        Vec3 moved = bodies[i]->Owner().Position() - start[i];
        EXPECT_EQ(moved.x > 0.5f, bodies[i]->Name() != "SplitedRoll 0");
        EXPECT_EQ(moved.x < -0.5f, bodies[i]->Name() == "SplitedRoll 0");
        EXPECT_GT(moved.z, 1.f);
        EXPECT_LT(glm::length(hearth::Vec2(moved.x, moved.z)), 10.f);
    }
}

TEST_F(RollTest, StoppingTheOwnerMidSheetBakesItAndTheSpeedSystemStopsCollecting) {
    XSystem& speed = world.Create("Speed")->Add<XSystem>();
    speed._playerRoll = owner;
    roll->SetXSystem(&speed);
    Sheet(0.f);
    mover->Dive(true);
    for (int i = 0; i < 300 && !roll->RollSurface(); ++i) world.Tick();
    Frames(20);
    ComplexSurface* growing = roll->RollSurface();
    ASSERT_NE(growing, nullptr);
    ASSERT_TRUE(speed.isNowCollect);
    owner->Stop();
    EXPECT_TRUE(growing->Surfaces().front()->isBaked) << "or the copy vanishes when the roll is cut";
    EXPECT_FALSE(speed.isNowCollect);
    EXPECT_FALSE(roll->Enabled());
}

TEST_F(RollTest, OnlyTheCurrentRollOfARunningOwnerMovesIt) {
    Frames(1);
    const Vec3 start = owner->Owner().Position();
    Frames(10);
    const float step = 5.f * world.Delta();
    EXPECT_NEAR(owner->Owner().Position().z - start.z, 10.f * step, 1e-3f);

    // A second roll, not the owner's current one (say, carried to the stash), adds no step of its own.
    MakeRoll();
    Vec3 before = owner->Owner().Position();
    Frames(6);
    EXPECT_NEAR(owner->Owner().Position().z - before.z, 6.f * step, 1e-3f);

    // A stopped owner stays where it is, though its roll still steps.
    owner->IsRuning(false);
    before = owner->Owner().Position();
    Frames(10);
    EXPECT_EQ(owner->Owner().Position(), before);
}

TEST_F(RollTest, TheMoverDivesAndRisesAndSquashesOncePerPressAndRelease) {
    owner->SetPosition({0.f, 1.f, 0.f});
    RollMover::moveSpeed = 6.f;
    // The chopsticks still carrying the roll down: the squash must not finish their tween.
    hearth::TweenHandle carried = roll->Owner().MoveLocalX(0.5f, 5.f);
    world.Tick();
    const float dt = world.Delta();
    // Off the deck at full speed, on the deck 10 % slower.
    EXPECT_NEAR(mover->GetDestination(false).z - owner->Owner().Position().z, 6.f * dt, 1e-4f);
    EXPECT_NEAR(mover->GetDestination(true).z - owner->Owner().Position().z, 5.4f * dt, 1e-4f);

    // The first step at resting height plays the lift-off; it does not again until a release re-arms it.
    EXPECT_TRUE(mover->touchUp);
    mover->Dive(true);
    EXPECT_FALSE(mover->touchDown);
    Frames(3);
    EXPECT_NEAR(owner->Owner().Position().y, 1.f - 3.f * 15.f * dt, 1e-3f);
    Frames(10);
    EXPECT_NEAR(owner->Owner().Position().y, 0.f, 1e-5f);  // no overshoot below the table
    EXPECT_TRUE(mover->touchDown);
    mover->Dive(false);
    EXPECT_FALSE(mover->touchUp);
    EXPECT_TRUE(mover->touchDown);  // a release does not re-arm the touch-down
    Frames(10);
    EXPECT_NEAR(owner->Owner().Position().y, 1.f, 1e-5f);
    EXPECT_TRUE(mover->touchUp);
    EXPECT_TRUE(carried.IsActive());
}

TEST_F(RollTest, APunchPulseRunsItsIngredientsRowToTheEndUnlessALiftOffLetsTheNextOneIn) {
    owner->SetPosition({0.f, 1.f, 0.f});
    Frames(1);  // the lift-off of the first step at resting height
    const float dt = world.Delta();
    auto framesFor = [dt](float seconds) { return int(std::lround(seconds / dt)); };
    mover->UpdateScale(IngredientTypes::Octopus);  // 0.4 s, (0.04, 0.1)
    EXPECT_TRUE(mover->_isScaling);
    Frames(framesFor(0.1f));
    const Vec3 swollen = owner->Owner().LocalScale();
    EXPECT_GT(swollen.y, 1.02f);
    EXPECT_GT(swollen.y - 1.f, swollen.x - 1.f);
    EXPECT_EQ(swollen.z, 1.f);
    // Asked again while it runs (as the rolling step does every frame), it is not started over: it ends at 0.4 s.
    mover->UpdateScale(IngredientTypes::Rice);
    Frames(framesFor(0.2f));
    EXPECT_TRUE(mover->_isScaling);
    Frames(framesFor(0.1f) + 2);
    EXPECT_FALSE(mover->_isScaling);
    EXPECT_EQ(owner->Owner().LocalScale(), Vec3(1.f));

    // A lift-off clears the running pulse's flag, so the next one starts at once.
    mover->UpdateScale(IngredientTypes::Octopus);
    Frames(2);
    mover->Dive(false);  // re-arms the lift-off, which fires at once at resting height
    Frames(1);
    EXPECT_FALSE(mover->_isScaling);
    mover->UpdateScale(IngredientTypes::Rice);  // 0.14 s
    Frames(framesFor(0.14f) + 2);
    EXPECT_FALSE(mover->_isScaling);
    EXPECT_EQ(owner->Owner().LocalScale(), Vec3(1.f));
}

TEST_F(RollTest, ResetReturnsToTheRestingSpeedWhateverTheLastSpeedStageLeft) {
    RollMover::moveSpeed = 12.f;  // the top speed stage of the last level
    Handle<Object> later = world.Create("Next owner");
    RollMover& next = later->Add<RollMover>();
    next.Reset();
    EXPECT_EQ(RollMover::moveSpeed, 5.f);
    roll->MoveSpeed(9.f);
    EXPECT_EQ(RollMover::MoveSpeed(), 9.f);
}

TEST_F(RollTest, OnABonusLevelTheCutPiecesAreGoldUntilASheetEnds) {
    RollingPhaseData bonus;
    bonus._isBonus = true;
    owner->_rollingPhaseData = &bonus;
    roll->_endRollColor = {0.1f, 0.2f, 0.3f, 1.f};
    EXPECT_EQ(roll->EndRollColor(), roll->_bonusEndColor);
    ComplexSurface& sheet = Sheet(0.f);
    mover->Dive(true);
    UntilBaked(1);
    EXPECT_EQ(roll->EndRollColor(), sheet.SurfaceColor());
    // A fresh roll set up by the owner starts gold again.
    roll->Setup(*owner);
    EXPECT_EQ(roll->EndRollColor(), roll->_bonusEndColor);
    bonus._isBonus = false;
    EXPECT_EQ(roll->EndRollColor(), sheet.SurfaceColor());
    owner->_rollingPhaseData = nullptr;
}

TEST_F(RollTest, AGroupRolledOverSpinsTheRollAndSpoilsItOnceButNeverRaisesAResultBelowNothing) {
    ComplexRollingObject& first = Pins(2.f);
    ComplexRollingObject& second = Pins(5.f);
    // A good sheet far ahead that the result is measured against, never reached.
    Sheet(40.f).Owner().SetParent(track->OwnerHandle(), true);
    track->Launch();
    mover->Dive(true);

    // No owner published yet: the result is whole, and the group takes its bad effect off it, once.
    for (int i = 0; i < 300 && roll->Position().z < 3.5f; ++i) world.Tick();
    EXPECT_TRUE(first.IsRolled());
    ASSERT_EQ(roll->RolledObjects().size(), 1u);
    EXPECT_FLOAT_EQ(track->BadInfluence(), 0.2f);
    EXPECT_FLOAT_EQ(roll->TotalLenghtBadSurfaces(), first.DepleteLenght());
    EXPECT_TRUE(roll->currentObjects.empty()) << "left behind, the group is let go";
    // The roll turned by the way it travelled over the group: its box and the roll's, end to end.
    const float step = SpinOver(RollMover::moveSpeed * world.Delta(), 0.24f);
    EXPECT_NEAR(roll->additveAngle, SpinOver(2.f * (0.5f + 0.24f), 0.24f), 2.f * step);

    // Now the result is below nothing (nothing good rolled, influence taken): the next group leaves it there.
    GameStash::PlayerRoll = owner;
    ASSERT_LT(track->GetResultStars(), 0.f);
    for (int i = 0; i < 300 && roll->Position().z < 6.5f; ++i) world.Tick();
    EXPECT_TRUE(second.IsRolled());
    EXPECT_EQ(roll->RolledObjects().size(), 2u);
    EXPECT_FLOAT_EQ(track->BadInfluence(), 0.2f);
}

TEST(RollRules, EachIngredientPulsesByItsOwnRowOrTheFirst) {
    struct Case {
        IngredientTypes type;
        float duration, x, y;
    } cases[] = {{IngredientTypes::Rice, 0.14f, 0.011f, 0.014f},
                 {IngredientTypes::Octopus, 0.4f, 0.04f, 0.1f},
                 {IngredientTypes::Diamonds, 0.2f, 0.15f, 0.02f},
                 {IngredientTypes::Noodles, 0.35f, 0.f, 0.08f},
                 {IngredientTypes::None, 0.35f, 0.f, 0.08f}};
    EXPECT_EQ(RollMover::scales().size(), 18u);
    for (const Case& c : cases) {
        const RollMover::ScaleSettings& row = RollMover::RowFor(c.type);
        EXPECT_EQ(row.duration, c.duration) << hearth::EnumName(c.type);
        EXPECT_EQ(row.xForce, c.x) << hearth::EnumName(c.type);
        EXPECT_EQ(row.yForce, c.y) << hearth::EnumName(c.type);
    }
}

TEST(RollRules, AnObstacleNeverRaisesTheResult) {
    struct Case {
        int badEffect;
        float result, influence;
    } cases[] = {{20, 1.f, 0.2f}, {20, 0.1f, 0.1f}, {20, 0.f, 0.f}, {20, -0.3f, 0.f}, {0, 0.5f, 0.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ObstacleInfluence(c.badEffect, c.result), c.influence) << c.result;
    // Travelling a whole circumference turns the roll once.
    EXPECT_NEAR(SpinOver(2.f * hearth::kPi * 0.5f, 0.5f), 360.f, 1e-3f);
    EXPECT_EQ(SpinOver(1.f, 0.f), 0.f);
}

TEST_F(RollTest, CuttingGivesFourPiecesEachWithItsQuarterOfEveryLayer) {
    Sheet(0.f);
    mover->Dive(true);
    UntilBaked(1);
    ComplexSurface& baked = *roll->RolledSurfaces().front();
    std::vector<Object*> quarters;
    for (NewRollingSurface* mesh : baked.Surfaces()) quarters.push_back(&mesh->Owner());
    const Vec3 root = roll->Root()->Position();

    std::array<Handle<Object>, 4> pieces = roll->GetSplitedRolls();
    EXPECT_FALSE(roll->Owner().ActiveSelf());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(pieces[i]);
        EXPECT_EQ(pieces[i]->Name(), "SplitedRoll " + std::to_string(i));
        EXPECT_NEAR(pieces[i]->Position().x, float(i) - 1.5f, 1e-4f);
        EXPECT_NEAR(pieces[i]->Position().z, root.z, 1e-4f);
        EXPECT_EQ(quarters[i]->Parent(), pieces[i]);
        // The core's quarter went by where its renderer stands.
        int cores = 0;
        for (const Handle<Object>& child : pieces[i]->Children()) cores += child->Name() == "Core quarter";
        EXPECT_EQ(cores, 1);
        Handle<Object> collider = pieces[i]->Find("Collider " + std::to_string(i));
        ASSERT_TRUE(collider);
        ASSERT_EQ(collider->ChildCount(), 1u);
        const hearth::MeshCollider* hull = collider->Child(0)->Get<hearth::MeshCollider>();
        ASSERT_NE(hull, nullptr);
        EXPECT_TRUE(hull->convex);
        ASSERT_NE(pieces[i]->Get<ColorAbility>(), nullptr);
        EXPECT_EQ(pieces[i]->Get<ColorAbility>()->Color(), roll->EndRollColor());
    }
}

}  // namespace

namespace {

TEST(HoldToRoll, TheFirstRollingStageStopsTimeUntilTheFirstPress) {
    hearth::World world;
    hearth::ui::UiSystem ui{world, {.windowPixels = {1080.f, 1920.f}}};
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    Handle<Object> canvas = world.Create("UI", UIScreens::Instance().OwnerHandle());
    canvas->Add<hearth::ui::Canvas>();
    WidgetTutorial& tip = *content.Instantiate("ui/tutorials/tutorial_tip", canvas)->Get<WidgetTutorial>();
    ASSERT_FALSE(PlayerData::Instance().tutorials.Value().isShowedRolling);
    Handle<Object> ownerObject = world.Create("Owner");
    ownerObject->Add<PlayerRoll>();
    RollMover& mover = ownerObject->Add<RollMover>();
    const int second = int(std::lround(1.f / world.RealDelta()));

    // A press before the tip is not heard.
    InputHandler::OnDive(true);
    InputHandler::OnDive(false);
    EXPECT_FALSE(mover.IsDiving());
    for (int i = 0; i < 2 * second; ++i) world.Tick();
    EXPECT_EQ(GameTime::Scale(), 1.f);
    for (int i = 0; i < second + 2; ++i) world.Tick();
    EXPECT_EQ(GameTime::Scale(), 0.f);
    for (int i = 0; i < second; ++i) world.Tick();  // stays stopped, waiting
    EXPECT_EQ(GameTime::Scale(), 0.f);
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedRolling);
    EXPECT_TRUE(tip.IsShowing()) << "the hold-to-roll tip, for as long as it takes";

    InputHandler::OnDive(true);
    EXPECT_TRUE(mover.IsDiving());
    world.Tick();
    world.Tick();
    EXPECT_EQ(GameTime::Scale(), 1.f);
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedRolling);
    EXPECT_FALSE(tip.IsShowing());
}

}  // namespace
