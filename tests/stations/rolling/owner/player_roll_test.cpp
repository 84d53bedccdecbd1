// The roll owner's road: the launch, the chopsticks' drops and pickups, the gates, and the stop at the finish, after
// which nothing more is dropped and every roll is either current or stashed, once.

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/speed/camera_target.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/level_object.h"

#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "ui/widgets/widget_sushi_stash.h"

#include "support/temp_dir.h"

#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using hearth::Handle;
using hearth::Object;
using hearth::Vec3;

// Builds a small stage in code: phase, speed system, track and an owner with two pairs of
// chopsticks. Tests place the owner past a gate by hand and then let time run. The owner keeps one
// current roll, and a lifted one moves to the stash; the tests watch the moments in between, where
// a roll could be lost or listed twice.
class PlayerRollTest : public ::testing::Test {
protected:
    PlayerRollTest() {
        PlayerData::Instance().tutorials.Value().isShowedRolling = true;
        // A minimal roll: the component refers to its child by the name "Root", so the two names
        // must match.
        std::ofstream(dir / "roll.json")
            << R"({"type": "Template", "root": {"name": "Roll", "components": [{"type": "Roll", "root": "Root"}],
                   "children": [{"name": "Root"}]}})";
        content = std::make_unique<hearth::Content>(dir.Path().string(), dir.Path().string());

        Handle<Object> stage = world.Create("Stage");
        phase = &stage->Add<Phases::Rolling::RollingPhase>();
        speed = &world.Create("Speed", stage)->Add<XSystem>();
        phase->_xSystem = speed;
        descriptor._rollingPhase = phase;
        // The descriptor carries the phase and the track to Reset and Launch, and the dropped roll
        // is later expected to know the same track and speed system.
        descriptor._levelObject = &world.Create("Track", stage)->Add<LevelObject>();

        // Kept inactive until the template, the chopsticks and the paths are set, so the
        // components wake up with everything in place.
        Handle<Object> body = world.CreateInactive("Owner", stage);
        owner = &body->Add<PlayerRoll>();
        body->Add<RollMover>();
        body->Add<CameraTarget>();
        // The cast gives null if the loaded content is not a template.
        owner->rollTemplate = std::dynamic_pointer_cast<hearth::Template>(content->Load("roll"));
        owner->sticksDrop = &Chopsticks("Sticks drop", body);
        owner->sticksPickup = &Chopsticks("Sticks pickup", body);
        // The third point is where a dropped roll comes to rest, here the owner's own origin;
        // tests compare the roll's local position with it.
        owner->pathDrop = {{3.f, 4.f, 1.f}, {1.f, 3.f, 0.5f}, {0.f, 0.f, 0.f}, 0.f};
        owner->pathPickup = {{-4.f, 4.f, 2.f}, {-1.f, 3.f, 1.f}, {0.f, 0.4f, 0.f}, 0.f};
        body->SetActive(true);
    }
    Sticks& Chopsticks(const char* name, Handle<Object> parent) {
        Handle<Object> pair = world.Create(name, parent);
        Sticks& sticks = pair->Add<Sticks>();
        // The sticks are children of the pair, so their local positions are offsets from the
        // pair's middle.
        sticks.stickRootA = world.Create("Stick A", pair);
        sticks.stickRootB = world.Create("Stick B", pair);
        return sticks;
    }
    RollGateChanger& Gate(float z) {
        Handle<Object> gate = world.Create("Gate");
        gate->SetPosition({0.f, 0.f, z});
        return gate->Add<RollGateChanger>();
    }
    void Seconds(float s) {
        // The half rounds to the nearest frame, so a product landing just under a whole number
        // loses no tick: 0.9 s is 54.
        for (int i = 0; i < static_cast<int>(s * 60.f + 0.5f); ++i) world.Tick();
    }
    /// Launches and waits until the first roll has been put down.
    void LaunchAndLand() {
        // Reset comes first, as it puts the owner at the start with empty lists.
        owner->Reset(descriptor);
        owner->Launch(descriptor);
        // About 1.25 s until the first roll appears, then 1.3 s for the chopsticks to set it down.
        Seconds(1.25f + 1.3f);
    }

    hearth::World world;
    // Declared before the content, so it is destroyed after it and the folder outlasts its reader.
    hearth::test::TempDir dir;
    std::unique_ptr<hearth::Content> content;
    RollingPhaseData descriptor;
    // This pointer and the two below are borrowed: the world owns the objects behind them.
    Phases::Rolling::RollingPhase* phase = nullptr;
    XSystem* speed = nullptr;
    PlayerRoll* owner = nullptr;
};

TEST_F(PlayerRollTest, ResetPutsTheOwnerAtTheStartEmptyAndAtTheDefaultSpeed) {
    // Leftovers of an earlier run: an entry in each list, a position down the track and a changed
    // speed. The speed is static and belongs to no owner, so nothing but Reset would put it back.
    owner->StashRolls().emplace_back();
    owner->_hidedRolls.emplace_back();
    owner->SetPosition({3.f, 0.f, 40.f});
    RollMover::moveSpeed = 12.f;
    owner->Reset(descriptor);
    EXPECT_EQ(owner->Position(), Vec3(0.f, 1.f, 0.f));
    EXPECT_TRUE(owner->StashRolls().empty());
    EXPECT_TRUE(owner->_hidedRolls.empty());
    EXPECT_FALSE(owner->IsRuning());
    EXPECT_EQ(RollMover::moveSpeed, 5.f);
}

TEST_F(PlayerRollTest, LaunchTurnsTheCameraThenTheChopsticksPutTheFirstRollDown) {
    owner->Reset(descriptor);
    owner->Launch(descriptor);
    EXPECT_FALSE(owner->CameraFollower()->Enabled()) << "off while the rig turns to the anchor";
    // No roll at 1.1 s, one at 1.35 s: it is created when the camera's turn ends, not at the
    // launch.
    Seconds(1.1f);
    EXPECT_EQ(owner->GetRoll(), nullptr);
    Seconds(0.25f);
    Roll* first = owner->GetRoll();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(owner->IsRuning());
    EXPECT_TRUE(owner->CameraFollower()->Enabled());
    EXPECT_EQ(first->Player(), owner);
    EXPECT_EQ(first->GetLevelObject(), descriptor.GetLevelObject());
    EXPECT_EQ(first->GetXSystem(), speed);
    EXPECT_TRUE(owner->sticksDrop->Owner().ActiveSelf());

    // Lets the chopsticks run for a few frames before their grip is checked.
    Seconds(0.1f);
    const float r = first->CalculatedRadius();
    // The two sticks sit one radius either side of the middle, so the grip fits the roll's real
    // thickness.
    EXPECT_EQ(owner->sticksDrop->stickRootA->LocalPosition(), Vec3(0.f, -r, 0.f));
    EXPECT_EQ(owner->sticksDrop->stickRootB->LocalPosition(), Vec3(0.f, r, 0.f));
    EXPECT_FALSE(speed->IsActive()) << "on only once the roll is down";

    Seconds(1.2f);
    EXPECT_EQ(first->LocalPosition(), Vec3(0.f)) << "at the end of the drop path";
    EXPECT_FALSE(owner->sticksDrop->Owner().ActiveSelf());
    EXPECT_TRUE(speed->IsActive());
    EXPECT_FALSE(owner->IsInPickUpProcess());
}

TEST_F(PlayerRollTest, EachGateStashesItsRollOnceInOrderAndDropsAFreshOneASecondLater) {
    RollGateChanger& gateA = Gate(20.f);
    RollGateChanger& gateB = Gate(60.f);
    LaunchAndLand();
    // The test never tells the gate about its owner; by now it has one.
    EXPECT_EQ(gateA.GetPlayerRoll(), owner);
    Roll* first = owner->GetRoll();

    // One unit past the gate, so a few frames are enough for it to notice.
    owner->SetPosition({0.f, 1.f, 21.f});
    Seconds(0.05f);
    EXPECT_TRUE(gateA.isChanged);
    EXPECT_TRUE(owner->IsInPickUpProcess());
    EXPECT_FALSE(speed->IsActive()) << "the boost is frozen through a gate";
    EXPECT_EQ(owner->GetRoll(), first) << "it still drives the owner until the next one comes";
    EXPECT_TRUE(owner->sticksPickup->Owner().ActiveSelf());
    EXPECT_EQ(owner->sticksPickup->stickRootB->LocalPosition(), Vec3(0.f, first->CalculatedRadius(), 0.f));
    // 1.05 s after the gate: the new roll is there and current while the old one is still in the
    // air.
    Seconds(1.f);
    Roll* second = owner->GetRoll();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Seconds(1.3f);
    EXPECT_FALSE(owner->IsInPickUpProcess());
    // The old roll is listed only when its pickup ends, and it is switched off by then.
    ASSERT_EQ(owner->StashRolls().size(), 1u);
    EXPECT_EQ(owner->StashRolls()[0].Get(), first);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(owner->sticksPickup->Owner().ActiveSelf()) << "the pickup chopsticks go with the roll";

    owner->SetPosition({0.f, 1.f, 61.f});
    Seconds(2.5f);
    ASSERT_EQ(owner->StashRolls().size(), 2u);
    EXPECT_EQ(owner->StashRolls()[1].Get(), second);
    // The second list grows in step with the stash, one entry per roll.
    EXPECT_EQ(owner->_hidedRolls.size(), 2u);
    EXPECT_TRUE(gateB.isChanged);
    // The owner stands beyond both gates all this time, and neither may fire again.
    Seconds(3.f);
    EXPECT_EQ(owner->StashRolls().size(), 2u) << "a gate fires once";
}

TEST_F(PlayerRollTest, AStopBeforeTheNextRollKeepsTheLiftedRollCurrentAndDropsNothing) {
    // The widget comes from the game's packaged content, which the fixture's temporary folder does
    // not have.
    hearth::Content game(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    Handle<Object> screens = world.Create("Screens");
    screens->Add<UIScreens>();
    auto* stash = game.Instantiate("ui/widgets/sushi_stash", screens)->Get<WidgetSushiStash>();
    ASSERT_NE(stash, nullptr);
    stash->Owner().SetActive(true);
    Gate(20.f);
    LaunchAndLand();
    Roll* first = owner->GetRoll();
    owner->SetPosition({0.f, 1.f, 21.f});
    // Before the one-second mark, so there is no second roll yet. The lifted one is still the
    // current roll, and its non-zero position shows that the pickup is under way.
    Seconds(0.9f);  // the chopsticks are lifting it
    ASSERT_NE(first->LocalPosition(), Vec3(0.f));
    owner->Stop();
    EXPECT_FALSE(owner->IsRuning());
    EXPECT_EQ(owner->GetRoll(), first) << "the cutting stage starts from the current roll";
    // Current and stashed at once would hand the same roll to the cutting twice.
    EXPECT_TRUE(owner->StashRolls().empty()) << "and cuts each roll once";
    EXPECT_FALSE(owner->CameraFollower()->Enabled());

    // Long enough for both the gate's pending drop and the end of the pickup to come due, neither
    // of which may change anything now.
    Seconds(3.f);
    EXPECT_EQ(owner->GetRoll(), first) << "the gate's drop comes after the finish and drops nothing";
    EXPECT_TRUE(owner->StashRolls().empty());
    EXPECT_TRUE(first->Owner().ActiveSelf()) << "not put away by the called-off pickup";
    EXPECT_FALSE(first->Enabled());
    // The stop undoes the lift: the roll returns to the end of the drop path, not to where the
    // chopsticks had carried it.
    EXPECT_EQ(first->LocalPosition(), owner->pathDrop.p2) << "back where rolls rest";
    EXPECT_FALSE(owner->sticksPickup->Owner().ActiveSelf());
    EXPECT_FALSE(owner->IsInPickUpProcess());
    EXPECT_FALSE(speed->IsActive());
    EXPECT_EQ(stash->ActiveStashItemsCount(), 0) << "the stash shows no roll it does not hold";
}

TEST_F(PlayerRollTest, AStopAfterTheNextRollIsDownStashesTheLiftedOneOnce) {
    Gate(20.f);
    LaunchAndLand();
    Roll* first = owner->GetRoll();
    owner->SetPosition({0.f, 1.f, 21.f});
    // Between the two moments: the new roll came at one second, and the old one is still being
    // lifted.
    Seconds(1.1f);
    Roll* second = owner->GetRoll();
    ASSERT_NE(second, first);
    owner->Stop();
    EXPECT_EQ(owner->GetRoll(), second);
    // Checked without a tick in between: as a new roll is already current, Stop itself stashes the
    // old one and does not wait for the pickup.
    ASSERT_EQ(owner->StashRolls().size(), 1u);
    EXPECT_EQ(owner->StashRolls()[0].Get(), first);
    Seconds(1.f);
    EXPECT_EQ(owner->StashRolls().size(), 1u) << "the pickup's end lists it no second time";
    EXPECT_EQ(owner->_hidedRolls.size(), 1u);
    EXPECT_FALSE(first->Owner().ActiveSelf());
}

TEST_F(PlayerRollTest, StopWithARollDisablesItAndLeavesItCurrent) {
    LaunchAndLand();
    Roll* roll = owner->GetRoll();
    owner->Stop();
    EXPECT_EQ(owner->GetRoll(), roll);
    EXPECT_FALSE(roll->Enabled());
    EXPECT_TRUE(owner->StashRolls().empty());
    // Asks for a drop directly, with no gate involved: the owner refuses it because it has
    // stopped.
    owner->DropRoll();
    Seconds(1.5f);
    EXPECT_EQ(owner->GetRoll(), roll) << "no drop after the finish";
}

TEST_F(PlayerRollTest, TheOwnerMovesOnceAFrameAlsoWhileTwoRollsAreAliveAndStandsStillAfterStop) {
    Gate(20.f);
    LaunchAndLand();
    // The distance for one frame; at 5 units a second it is about 0.083.
    const float step = RollMover::moveSpeed / 60.f;
    float z = owner->Position().z;
    world.Tick();
    EXPECT_NEAR(owner->Position().z - z, step, 1e-4f);

    owner->SetPosition({0.f, 1.f, 21.f});
    Seconds(1.05f);  // the new roll is down to the track while the old one is still being lifted
    ASSERT_NE(owner->GetRoll(), nullptr);
    // An empty stash shows that the old roll has not been put away, so two rolls are alive during
    // the frames measured below.
    ASSERT_TRUE(owner->StashRolls().empty());
    // If both rolls drove the owner, a frame would cover twice the step, about 0.167 at that
    // speed. Several frames are measured so that a single odd one shows.
    for (int i = 0; i < 6; ++i) {
        z = owner->Position().z;
        world.Tick();
        EXPECT_NEAR(owner->Position().z - z, step, 1e-4f) << "frame " << i;
    }
    owner->Stop();
    z = owner->Position().z;
    Seconds(1.f);
    // An exact comparison: after the stop the owner may not drift at all.
    EXPECT_EQ(owner->Position().z, z);
}

}  // namespace
