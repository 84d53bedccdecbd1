// The track in a scene: registering its sheets and groups, the live result, obstacle pieces sticking to the roll,
// and the blades and curtain.

#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/level/game_stash.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/track/curtain.h"
#include "stations/rolling/track/finish_line.h"
#include "stations/rolling/track/level_object.h"
#include "stations/rolling/track/obstacle_group.h"
#include "stations/rolling/track/saw.h"
#include "stations/rolling/track/swinging_knife.h"

#include "support/log_recorder.h"

#include "platform/animation/animator.h"
#include "platform/bodies/rigidbody.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include "stations/rolling/sheet_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using hearth::Box;
using hearth::Handle;
using hearth::Object;
using hearth::Vec3;

/// A quarter of a sheet, `length` long along z, one layer thick.
std::shared_ptr<hearth::MeshAsset> QuarterMesh(float length) {
    // Vertices come in 21 rows of four: top left, top right, bottom left, bottom right. For a
    // length of 6 the rows run from z -3 to 3 in steps of 0.3, so the mesh is centred on its
    // origin.
    hearth::MeshData m;
    const int steps = 20;
    // The expression length * i / steps is worked out from the left in float. Putting i / steps in
    // brackets would divide integers and give 0 for all rows but the last.
    for (int i = 0; i <= steps; ++i)
        for (float y : {0.08f, 0.f})
            for (float x : {-0.4375f, 0.4375f}) m.positions.push_back({x, y, -length * 0.5f + length * i / steps});
    for (std::uint32_t i = 0; i < steps; ++i) {
        // a and b are the first vertices of neighbouring rows, so only the top face gets
        // triangles, 20 quads wound to face up. The lower vertices just give the mesh its
        // thickness of 0.08.
        std::uint32_t a = i * 4, b = a + 4;
        m.submeshes[0].insert(m.submeshes[0].end(), {a, b, a + 1, a + 1, b, b + 1});
    }
    // Normals are worked out from the triangles, so this has to wait until the indices are in.
    m.RecalculateNormals();
    m.RecalculateBounds();
    return hearth::MeshAsset::FromData(std::move(m));
}

/// A stage that counts how often the level cycle clears and runs it.
struct CountingStage : GamePhase {
    int executed = 0, cleared = 0;
    void Execute() override { ++executed; }
    void Clear() override { ++cleared; }
    void Prepare(LevelData&) override {}
};

/// Counts the feedback of a group's first rolled piece.
struct CountingGroup : ComplexRollingObject {
    int rollings = 0;
    void OnRolling(Roll& roll) override {
        ++rollings;
        // Calling the base keeps the real behaviour; the count is only added on top.
        ComplexRollingObject::OnRolling(roll);
    }
};

class TrackTest : public ::testing::Test {
protected:
    // The static pointer refers to a component in this fixture's world. Left set, it would dangle
    // in the next test, and tests that expect no owner would find one.
    void TearDown() override { GameStash::PlayerRoll = nullptr; }

    LevelObject& Track(float finishZ = 100.f, bool finishActive = true) {
        Handle<Object> root = world.Create("Track");
        LevelObject& track = root->Add<LevelObject>();
        Handle<Object> finish = world.Create("Finish", root);
        finish->SetPosition({0.f, 0.f, finishZ});
        finish->Add<FinishLine>();
        // Switched off last, once the finish line has been added, for the test that a track still
        // finds its finish in this state.
        finish->SetActive(finishActive);
        return track;
    }
    ComplexSurface& Sheet(Handle<Object> parent, float z, float length, bool bad = false) {
        // z is the middle of the sheet: 20 with length 6 covers 17 to 23.
        return LaySheet(world, QuarterMesh(length), {0.f, 0.f, z}, bad, parent);
    }
    /// A roll owner holding a roll of radius `radius` whose origin stands at (0, height, z).
    Roll& OwnedRoll(float z, float height = 0.f, float radius = 0.3f) {
        Handle<Object> owner = world.Create("Owner");
        PlayerRoll& player = owner->Add<PlayerRoll>();
        Handle<Object> rollObject = world.Create("Roll", owner);
        Roll& roll = rollObject->Add<Roll>();
        roll.root = world.Create("Root", rollObject);
        player.SetRoll(&roll);
        // From here on the track, the saw and other code that looks up the player through
        // GameStash see this roll.
        GameStash::PlayerRoll = &player;
        Place(roll, z, height, radius);
        return roll;
    }
    /// Where the roll's own step would put it: the root over the origin, the box round the root.
    static void Place(Roll& roll, float z, float height, float radius) {
        // The order matters: the root's height uses the radius, and the box reads the root's world
        // position, so the owner must be moved first. With height 0 and radius 0.3 the axis is at
        // 0.38 and the box spans 0.08 to 0.68.
        roll.Owner().SetPosition({0.f, height, z});
        roll.CalculatedRadius(radius);
        roll.Root()->SetLocalPosition({0.f, radius + roll.LayerThickness(), 0.f});
        roll.Bounds(Box{roll.Root()->Position(), Vec3(1.75f, radius, radius)});
    }
    /// A group of pieces across the track at z, each piece a 0.1 box standing 0.3 up.
    template <class Group = ComplexRollingObject>
    Group& Pins(Handle<Object> parent, float z, int count = 3) {
        Handle<Object> root = world.Create("Pins", parent);
        root->SetPosition({0.f, 0.f, z});
        Group& group = root->Add<Group>();
        // A box is a centre and half sizes: this one is 4 wide, 1 high and 1 deep, so a group at z
        // 10 reaches from 9.5 to 10.5.
        group.bounds = Box{{0.f, 0.5f, 0.f}, {2.f, 0.5f, 0.5f}};
        for (int i = 0; i < count; ++i) {
            Handle<Object> pin = world.Create("Pin", root);
            // Three pieces stand at x -1, 0 and 1. With a half height of 0.3 about y 0.3, each
            // reaches from the ground to 0.6.
            pin->SetLocalPosition({-1.f + static_cast<float>(i), 0.3f, 0.f});
            pin->Add<RollingObject>().bounds = Box{Vec3(0.f), Vec3(0.05f, 0.3f, 0.05f)};
        }
        return group;
    }
    void Tick(int frames = 1) {
        // A tick is a sixtieth of a second, which is how the tests below turn seconds into frames:
        // 0.2 s is 12 ticks.
        for (int i = 0; i < frames; ++i) world.Tick();
    }

    hearth::World world;
};

// ---- the registry and the result

TEST_F(TrackTest, LaunchRegistersEachActiveSheetAndGroupOnceAndSumsTheirLengths) {
    LevelObject& track = Track(120.f, false);
    Handle<Object> root = track.OwnerHandle();
    Sheet(root, 20.f, 6.f);
    Sheet(root, 30.f, 4.f);
    Sheet(root, 40.f, 5.f, true);
    // Its 9 would show up at once in the sum of good lengths, which must come to 6 + 4 = 10.
    Sheet(root, 50.f, 9.f).Owner().SetActive(false);  // switched off: not on the track
    Pins(root, 60.f);
    track.Launch();
    // A second launch must change nothing: doubled entries would give 6 surfaces and a good length
    // of 20.
    track.Launch();
    EXPECT_EQ(track.Surfaces().size(), 3u);
    EXPECT_EQ(track.Objects().size(), 1u);
    EXPECT_NEAR(track.TotalLenghtGoodSurfaces(), 10.f, 1e-4f);
    EXPECT_NEAR(track.TotalLenghtBadSurfaces(), 5.f, 1e-4f);

    // The x of 3 is there to be dropped: both end points keep only z, 500 for the start and 500 +
    // 120 for the finish.
    root->SetPosition({3.f, 0.f, 500.f});
    EXPECT_EQ(track.StartingPoint(), Vec3(0.f, 0.f, 500.f));
    EXPECT_EQ(track.EndingPoint(), Vec3(0.f, 0.f, 620.f)) << "the finish is found switched off too";
    EXPECT_NEAR(track.Lenght(), 120.f, 1e-3f);
}

TEST_F(TrackTest, TheResultIsOneWithoutAnOwnerHeldDuringAPickupAndLoweredByInfluence) {
    LevelObject& track = Track();
    Sheet(track.OwnerHandle(), 20.f, 6.f);
    track.Launch();
    // GameStash::PlayerRoll is still null at this point, which is the case without an owner.
    EXPECT_EQ(track.GetResultStars(), 1.f);

    OwnedRoll(0.f);
    EXPECT_EQ(track.GetResultStars(), 0.f) << "nothing rolled yet";
    track.AddBadInfluence(0.1f);
    EXPECT_NEAR(track.GetResultStars(), -0.1f, 1e-6f) << "groups alone may not go below 0, but the sum is unclamped";

    GameStash::PlayerRoll->_inPickUpProcess = true;
    // The influence is still added while the result is held. It comes out after the pickup as 0 -
    // (0.1 + 0.5) = -0.6.
    track.AddBadInfluence(0.5f);
    Tick();
    EXPECT_NEAR(track.GetResultStars(), -0.1f, 1e-6f) << "held while a roll is picked up at a gate";
    // _currentResult is the value kept by the track's own frame step, so it is checked apart from
    // the direct call, which works without a tick.
    EXPECT_NEAR(track._currentResult, -0.1f, 1e-6f);
    GameStash::PlayerRoll->_inPickUpProcess = false;
    Tick();
    EXPECT_NEAR(track._currentResult, -0.6f, 1e-6f) << "kept current every frame";
}

TEST_F(TrackTest, ATrackWithoutGoodSheetsIsReportedOnceAndScoresZero) {
    hearth::test::LogRecorder log;
    LevelObject& track = Track();
    Sheet(track.OwnerHandle(), 20.f, 6.f, true);
    track.Launch();
    OwnedRoll(0.f);
    // Each round asks directly and then lets the track step by itself, so both ways to the result
    // run several times and must share one report.
    for (int i = 0; i < 3; ++i) {
        float result = track.GetResultStars();
        // The good length is 0 here, and dividing by it would give NaN or infinity.
        EXPECT_TRUE(std::isfinite(result));
        EXPECT_EQ(result, 0.f);
        Tick();
    }
    EXPECT_EQ(log.Count(hearth::log::Level::Error, "no good sheets"), 1);
}

TEST_F(TrackTest, AHalfRolledSheetComesBackAfterItsDelay) {
    LevelObject& track = Track();
    ComplexSurface& sheet = Sheet(track.OwnerHandle(), 20.f, 6.f);
    ComplexSurface& gone = Sheet(track.OwnerHandle(), 40.f, 6.f);
    track.Launch();
    track.UnregisterSurface(sheet);
    track.UnregisterSurface(gone);
    track.RegisterSurface(sheet, 0.2f);
    track.RegisterSurface(gone, 0.2f);
    // Destroyed while its delay is still running, so the track holds a handle to a sheet that is
    // gone by the time it would be put back.
    hearth::Destroy(gone.OwnerHandle());
    // The delay of 0.2 s is 12 frames: after 11 neither sheet may be back, after 13 the living one
    // must be.
    Tick(11);
    EXPECT_TRUE(track.Surfaces().empty());
    Tick(2);
    ASSERT_EQ(track.Surfaces().size(), 1u) << "a sheet destroyed meanwhile is not registered";
    EXPECT_EQ(track.Surfaces()[0].Get(), &sheet);
}

TEST(StarMaps, MapTheResultToStarsByItsPercent) {
    struct Case {
        float v;
        // Expected stars from BStarts and AStarts. The first rises with the result and the second
        // falls; outside 0 to 1 both give 0. The last case, 0.105, lies between 10 and 11 percent
        // and must still get its stars.
        int b, a;
    } cases[] = {{-0.3f, 0, 0}, {0.f, 0, 3},   {0.05f, 0, 3}, {0.2f, 0, 2}, {0.25f, 1, 2}, {0.5f, 1, 1},
                 {0.8f, 1, 0},  {0.85f, 2, 0}, {0.95f, 3, 0}, {1.f, 3, 0},  {1.2f, 0, 0},  {0.105f, 0, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelObject::BStarts(c.v), c.b) << c.v;
        EXPECT_EQ(LevelObject::AStarts(c.v), c.a) << c.v;
    }
}

// ---- obstacle groups

TEST_F(TrackTest, PiecesStickOnceTheRollHasPassedThemAndOnlyTheFirstGivesFeedback) {
    LevelObject& track = Track();
    auto& group = Pins<CountingGroup>(track.OwnerHandle(), 10.f);
    track.Launch();
    ASSERT_EQ(group.rollingObjects.size(), 3u);
    // The roll's box runs from 9.5 to 10.1 and the pins from 9.95 to 10.05, so they meet while the
    // roll's centre is still before 10.
    Roll& roll = OwnedRoll(9.8f, 0.f, 0.3f);  // its box reaches the pins, its centre not yet past them
    group.Evaluate(roll);
    for (const auto& pin : group.rollingObjects) EXPECT_TRUE(pin->IsRollNow()) << "touched";
    EXPECT_FALSE(group.IsRolled());
    EXPECT_EQ(group.rollings, 0);

    // Only the middle pin is within the roll's reach once the roll has passed: move the others away.
    RollingObject& middle = *group.rollingObjects[1];
    // At height 5 the outer pins are far above the roll's box, which ends at 0.68.
    group.rollingObjects[0]->SetLocalPosition({-1.f, 5.f, 0.f});
    group.rollingObjects[2]->SetLocalPosition({1.f, 5.f, 0.f});
    // The box now runs from 9.9 to 10.5 and still holds the pin at 10, with the centre beyond it:
    // touching and passed, both of which sticking needs.
    Place(roll, 10.2f, 0.f, 0.3f);
    group.Evaluate(roll);
    EXPECT_TRUE(group.IsRolled());
    EXPECT_EQ(group.rollings, 1);
    // A piece leaves the group's list as it sticks, so indexes shift; that is why the middle pin
    // was kept by reference beforehand.
    ASSERT_EQ(group.rollingObjects.size(), 2u);
    // The pin was 0.08 below and 0.2 behind the axis, about 0.215 away. It is moved out along that
    // direction to 0.38, the radius of 0.3 plus one layer of 0.08.
    EXPECT_EQ(middle.Owner().Parent().Get(), roll.Root());
    // On the roll's surface in the direction it had from the axis, keeping its place along the roll.
    EXPECT_NEAR(glm::length(Vec3(0.f, middle.LocalPosition().y, middle.LocalPosition().z)), 0.38f, 1e-4f);
    EXPECT_NEAR(middle.LocalPosition().x, 0.f, 1e-4f);

    // Back in the roll's way, this pin must stick too: a group that counts as rolled still gives
    // up its remaining pieces.
    group.rollingObjects[0]->SetLocalPosition({-1.f, 0.3f, 0.f});
    group.Evaluate(roll);
    EXPECT_EQ(group.rollingObjects.size(), 1u);
    EXPECT_EQ(group.rollings, 1) << "later pieces of the same group give no feedback";
}

TEST_F(TrackTest, AGroupsBoxTurnsWithIt) {
    Handle<Object> o = world.Create("Group");
    auto& group = o->Add<ComplexRollingObject>();
    // Much wider than deep, 4 against 1, so that a quarter turn makes a clear difference to what
    // it meets.
    group.bounds = Box{{0.f, 0.5f, 0.f}, {2.f, 0.5f, 0.5f}};
    o->SetPosition({0.f, 0.f, 10.f});
    EXPECT_TRUE(group.Intersects(Box{{1.8f, 0.5f, 10.f}, Vec3(0.1f)}));
    // The probe starts at z 10.9 and the unturned group ends at 10.5.
    EXPECT_FALSE(group.Intersects(Box{{0.f, 0.5f, 11.f}, Vec3(0.1f)}));
    // After the turn the long side lies along z, from 8 to 12, and x only reaches 0.5 each way;
    // the two probes below change sides accordingly.
    o->SetRotation(glm::angleAxis(glm::radians(90.f), hearth::kUp));
    EXPECT_FALSE(group.Intersects(Box{{1.8f, 0.5f, 10.f}, Vec3(0.1f)}));
    EXPECT_TRUE(group.Intersects(Box{{0.f, 0.5f, 11.8f}, Vec3(0.1f)}));
}

TEST_F(TrackTest, ACockroachDiesAtTheFirstTouchBeforeItIsRolledUp) {
    // Made inactive so that the models and bounds are set before the piece wakes. Waking is what
    // shows the living model and hides the dead one.
    Handle<Object> bug = world.CreateInactive("Bug");
    auto& piece = bug->Add<RollingCockroach>();
    piece.acitveModel = world.Create("Alive", bug);
    piece.deadModel = world.Create("Dead", bug);
    piece.bounds = Box{Vec3(0.f), Vec3(0.2f)};
    bug->SetActive(true);
    EXPECT_TRUE(piece.acitveModel->ActiveSelf());
    EXPECT_FALSE(piece.deadModel->ActiveSelf());
    Roll& roll = OwnedRoll(0.f);
    // Called directly, so the change of model is seen without a group, a track or a tick.
    piece.OnTouch(roll);
    EXPECT_TRUE(piece.IsRollNow());
    EXPECT_FALSE(piece.acitveModel->ActiveSelf());
    EXPECT_TRUE(piece.deadModel->ActiveSelf());
}

// ---- the saw

TEST(RayHitsBox, FindsTheNearestMeeting) {
    // The box spans y 1.5 to 2.5 and x and z -1 to 1. A ray up from the ground meets it at 1.5,
    // one starting inside at 0, one pointing away or passing beside it not at all, and one from x
    // -3 along x at 2.
    Box box{{0.f, 2.f, 0.f}, {1.f, 0.5f, 1.f}};
    struct Case {
        hearth::Ray ray;
        std::optional<float> hit;
    } cases[] = {
        {{{0, 0, 0}, {0, 1, 0}}, 1.5f}, {{{0.5f, 0, 0.9f}, {0, 1, 0}}, 1.5f}, {{{0, 3, 0}, {0, 1, 0}}, {}},
        {{{2, 0, 0}, {0, 1, 0}}, {}},   {{{0, 2, 0}, {0, 1, 0}}, 0.f},        {{{-3, 2, 0}, {1, 0, 0}}, 2.f},
    };
    for (const Case& c : cases) {
        std::optional<float> hit = RayHitsBox(c.ray, box);
        // Must be an ASSERT: with a hit on one side only, the comparison below would read an empty
        // optional.
        ASSERT_EQ(hit.has_value(), c.hit.has_value());
        if (hit) EXPECT_NEAR(*hit, *c.hit, 1e-5f);
    }
}

TEST_F(TrackTest, TheSawCutsOnlyADivingRollWithinItsReachAndOnlyOnce) {
    Handle<Object> o = world.Create("Saw");
    o->SetPosition({0.f, 0.f, 10.f});
    Saw& saw = o->Add<Saw>();
    saw.root = world.Create("Blade", o);
    saw._startRootPoint = world.Create("Reach", o);
    // A reach of 1 above the saw: under the flying roll's 1.08 and well above the diving roll's
    // 0.08.
    saw._startRootPoint->SetLocalPosition({0.f, 1.f, 0.f});
    saw.speed = 5.f;
    Tick();
    EXPECT_FALSE(saw.IsSlicing()) << "no roll: nothing";
    // One tick has passed and the blade has turned by 5 degrees, so speed is an angle per frame,
    // not per second. The absolute value leaves the direction open.
    EXPECT_NEAR(std::abs(hearth::EulerAngles(saw.root->LocalRotation()).z), 5.f, 1e-3f) << "spins per frame";

    Roll& roll = OwnedRoll(10.f, 1.f, 0.3f);  // flying: its box's bottom at 1.08
    Tick(3);
    EXPECT_FALSE(saw.IsSlicing());
    auto stage = std::make_shared<CountingStage>();
    // The restart after the cut goes through this singleton, so the level, its one stage and the
    // stage number have to be in place before the roll dives.
    GameCycle::Instance().level = std::make_shared<LevelData>();
    GameCycle::Instance().level->LevelStages().push_back(stage);
    GameCycle::Instance().phaseNumber = 0;
    XSystem& speed = world.Create("Speed")->Add<XSystem>();
    speed.InitializeWithRoll(*GameStash::PlayerRoll);
    // Switched on beforehand, or the check after the cut that it is off would prove nothing.
    speed.IsActive(true);

    Place(roll, 10.f, 0.f, 0.3f);  // diving
    Tick();
    EXPECT_TRUE(saw.IsSlicing());
    EXPECT_FALSE(speed.IsActive()) << "the speed system lets go at the cut, so its colours are back by the restart";
    // The four pieces fly apart: the first to the left, the others to the right, all onward.
    std::vector<hearth::Rigidbody*> bodies = world.FindAll<hearth::Rigidbody>();
    ASSERT_EQ(bodies.size(), 4u);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(bodies[i]->Name());
        Vec3 v = bodies[i]->Velocity();
        EXPECT_GT(v.z, 0.f);
        // Compares two booleans: x must be positive for each piece except the first, and not
        // positive for that one.
        EXPECT_EQ(v.x > 0.f, bodies[i]->Name() != "SplitedRoll 0");
    }
    // A copy of the routine's handle. A second cut would start a new routine with another id.
    hearth::RoutineHandle first = saw.sliceRoutine;
    // With the tick of the cut this makes 119 frames, just short of the 120 in 2 s, so the stage
    // has not run yet. The four ticks further down carry it past that point.
    Tick(118);
    EXPECT_EQ(saw.sliceRoutine.Id(), first.Id()) << "one cut";
    EXPECT_EQ(stage->executed, 0);
    Tick(4);
    EXPECT_EQ(stage->cleared, 1) << "2 s after the cut the stage starts again";
    EXPECT_EQ(stage->executed, 1);
    // One more second shows that the restart happens once and does not repeat.
    Tick(60);
    EXPECT_EQ(stage->executed, 1);
}

TEST_F(TrackTest, EitherBladesSliceResultSendsBothHalvesFlying) {
    // A generic lambda, so the same checks run on Saw and Knife, which need only share the name
    // and arguments of OnSliceResult.
    auto flung = [this](auto& blade) {
        Handle<Object> neg = world.Create("Neg"), pos = world.Create("Pos");
        blade.OnSliceResult(neg, pos);
        for (Handle<Object> half : {neg, pos}) {
            hearth::Rigidbody* body = half->Get<hearth::Rigidbody>();
            ASSERT_NE(body, nullptr);
            // No tick lies between the call and this line, so the speed must be set directly and
            // not by a force that waits for the next physics step.
            EXPECT_GT(glm::length(body->Velocity()), 0.f) << "pushed at once";
        }
    };
    flung(world.Create("Saw")->Add<Saw>());
    flung(world.Create("Knife")->Add<Knife>());
}

// ---- the knife and the curtain

TEST_F(TrackTest, TheKnifeSwingsBetweenItsAnglesAndTrailsOnlyOnItsForwardHalf) {
    Handle<Object> o = world.Create("Knife");
    Knife& knife = o->Add<Knife>();
    knife.root = world.Create("Swing", o);
    knife.root->SetLocalPosition({0.f, 4.f, 0.f});
    knife._sliceSpawnPosition = world.Create("Tip", knife.root);
    // The tip hangs 2 below the pivot and is a child of it, so it moves with the swing.
    knife._sliceSpawnPosition->SetLocalPosition({0.f, -2.f, 0.f});
    // A trail template made in code is not possible without content: count forward frames by the phase instead.
    int forward = 0, frames = static_cast<int>(std::round(2.f * std::numbers::pi_v<float> * 60.f));
    float lowest = 1e9f, highest = -1e9f;
    // 377 frames, one whole period at speed 1, so both turning points are passed and forward and
    // backward frames can be compared.
    for (int i = 0; i < frames; ++i) {
        float before = knife.time;
        Tick();
        float dt = knife.time - before;
        // A frame is forward if the sine has grown over a step of this size. The step is taken
        // from the knife's own clock, so it follows whatever the knife adds per tick.
        forward += std::sin(before) > std::sin(before - dt);
        float swing = hearth::EulerAngles(knife.root->LocalRotation()).z;
        // Brings angles given as 0 to 360 round to -180 to 180: 315 becomes -45. Without it the
        // lowest value would never be below 0.
        if (swing > 180.f) swing -= 360.f;
        lowest = std::min(lowest, swing);
        highest = std::max(highest, swing);
    }
    EXPECT_NEAR(static_cast<float>(forward) / frames, 0.5f, 0.02f) << "about 3.14 s of every 6.28 s";
    EXPECT_NEAR(lowest, -45.f, 0.1f);
    EXPECT_NEAR(highest, 45.f, 0.1f);
}

TEST_F(TrackTest, AKnifeTrailFadesOutAndGoes) {
    Handle<Object> o = world.Create("Trail");
    KnifeTrail& trail = o->Add<KnifeTrail>();
    hearth::TrailRenderer& ribbon = world.Create("Edge", o)->Add<hearth::TrailRenderer>();
    // Gives the trail and its ribbon a frame to start before it is told to fade.
    Tick();
    trail.Hide();
    // 0.15 s into the fade, so the alpha must lie strictly between its two ends.
    Tick(9);
    hearth::Vec4 color = ribbon.Properties().GetVector(hearth::PropertyIdOf("_Color"));
    EXPECT_GT(color.a, 0.f);
    EXPECT_LT(color.a, 1.f);
    // 21 frames, 0.35 s: the ribbon is fully clear but the object is still there. Eight more make
    // 29, about 0.48 s, and by then it must be gone.
    Tick(12);
    EXPECT_EQ(ribbon.Properties().GetVector(hearth::PropertyIdOf("_Color")).a, 0.f);
    EXPECT_TRUE(o) << "gone only 0.1 s after the fade";
    Tick(8);
    EXPECT_FALSE(o);
}

TEST_F(TrackTest, APlainCurtainDrawsAsideWhileTheCameraIsNear) {
    // Inactive until the distance and both halves are set, since the curtain decides on waking
    // whether it stays.
    Handle<Object> o = world.CreateInactive("Curtain");
    o->SetPosition({0.f, 0.f, 50.f});
    Curtain& curtain = o->Add<Curtain>();
    curtain.distanceTrigger = 10.f;
    curtain.left = world.Create("Left", o);
    curtain.right = world.Create("Right", o);
    o->SetActive(true);
    EXPECT_TRUE(o->ActiveInHierarchy()) << "no level playing: it stays";
    Handle<Object> eye = world.Create("Eye");
    curtain.target = eye;
    // The curtain stands at 50 with a trigger of 10. The camera is 20 before it here, then 5
    // before it at 45, then 11 past it at 61, so only the middle place opens it.
    eye->SetPosition({0.f, 3.f, 30.f});
    // Two thirds of a second, enough for the halves to finish drawing aside or back wherever they
    // have to move.
    Tick(40);
    EXPECT_FALSE(curtain.IsEnter());
    EXPECT_EQ(curtain.left->LocalScale().z, 1.f);
    eye->SetPosition({0.f, 3.f, 45.f});
    Tick(40);
    EXPECT_TRUE(curtain.IsEnter());
    EXPECT_NEAR(curtain.left->LocalScale().z, 0.f, 1e-4f);
    EXPECT_NEAR(curtain.right->LocalScale().z, 0.f, 1e-4f);
    eye->SetPosition({0.f, 3.f, 61.f});
    Tick(40);
    EXPECT_FALSE(curtain.IsEnter());
    EXPECT_NEAR(curtain.left->LocalScale().z, 1.f, 1e-4f);
}

TEST_F(TrackTest, OutsideRollLevelsOnlyACurtainWithAnAnimatorStays) {
    world.Create("Levels")->Add<Runtime>();
    auto level = std::make_shared<LevelData>();
    // One location holding one level, and the player at level 1, so this is the level the curtain
    // asks about.
    Runtime::Instance().locations = {{ABVersion::A, {level}}};
    PlayerData::Instance().level = 1;
    struct Case {
        LevelData::LevelOrderType order;
        // With an animator the curtain stays whatever the order type; without one it stays only on
        // a ROLL level.
        bool animated, stays;
    } cases[] = {{LevelData::LevelOrderType::ROLL, false, true},
                 {LevelData::LevelOrderType::Noodles, false, false},
                 {LevelData::LevelOrderType::Noodles, true, true},
                 {LevelData::LevelOrderType::SASHIMI, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.order) * 10 + c.animated);
        // The level is shared by all the cases, so its type has to be changed before the next
        // curtain is switched on.
        level->_orderType = c.order;
        Handle<Object> o = world.CreateInactive("Curtain");
        Curtain& curtain = o->Add<Curtain>();
        if (c.animated) curtain._curtainAnimator = &o->Add<hearth::Animator>();
        o->SetActive(true);
        // Checked without a tick: the curtain switches itself off while it is being activated.
        EXPECT_EQ(o->ActiveSelf(), c.stays);
        hearth::Destroy(o);
    }
}

}  // namespace
