// The speed system's boost: growth while collecting, the grace, the decay and the brake, the stage changes with
// their directions, and the stop at the finish.

#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/roll/roll_settings.h"
#include "stations/rolling/speed/boost_rules.h"

#include "core/level/environment.h"

#include "support/log_recorder.h"

#include "platform/content/content.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The boost tests hand this length to Step themselves, so 60 calls make one second of boost time
// without ticking the world.
constexpr float kFrame = 1.f / 60.f;

/// A stage that writes down what happens to it, in one log shared by all stages.
class RecordingStage : public IXSystemStage {
public:
    RecordingStage(int index, std::vector<std::string>& log) : index_(index), log_(&log) {}
    float speed() const override { return speed_; }
    void speed(float value) override { speed_ = value; }
    void OnPrepare(PlayerRoll&) override { log_->push_back("prepare " + std::to_string(index_)); }
    // The direction is 1 when the step rises and -1 when it falls, so "enter 0 1" reads as stage 0
    // entered on the way up.
    void OnEnter(int d) override { log_->push_back("enter " + std::to_string(index_) + " " + std::to_string(d)); }
    void OnExit(int d) override { log_->push_back("exit " + std::to_string(index_) + " " + std::to_string(d)); }
    void OnStay() override {}

private:
    int index_;
    std::vector<std::string>* log_;
    float speed_ = 0.f;
};

class XSystemTest : public ::testing::Test {
protected:
    XSystemTest() {
        // There are three rates for four stages, so the last step has no entry of its own and uses
        // the last rate.
        system.stepMultipliers = {0.5f, 0.4f, 0.3f};
        for (int i = 0; i < 4; ++i) system.stages.push_back(std::make_shared<RecordingStage>(i, log));
        system.InitializeWithRoll(owner);
        // InitializeWithRoll prepares each stage, which writes four lines. Clearing them lets a
        // test compare the log with only the stage changes it causes.
        log.clear();
    }
    /// Frames of the roll rolling a sheet up (off the deck).
    void Collecting(int frames) {
        for (int i = 0; i < frames; ++i) system.Step(true, true, false, kFrame);
    }
    // Here the roll exists but collects nothing. The first such call after Collecting ends the
    // spell, and onDeck chooses between the grace with slow decay and the immediate brake.
    void Flying(int frames, bool onDeck = false) {
        for (int i = 0; i < frames; ++i) system.Step(true, false, onDeck, kFrame);
    }

    // The world must stay declared before owner and system, because members are initialised in
    // declaration order and both are created from it.
    hearth::World world;
    PlayerRoll& owner = world.Create("Owner")->Add<PlayerRoll>();
    XSystem& system = world.Create("Speed")->Add<XSystem>();
    std::vector<std::string> log;
};

TEST(BoostRules, TheRateAtAStepFallsBackToTheEndsOfTheTable) {
    const std::vector<float> rates{0.5f, 0.4f, 0.3f};
    struct Case {
        int step;
        float rate;
    } cases[] = {{-1, 0.5f}, {0, 0.5f}, {1, 0.4f}, {2, 0.3f}, {3, 0.3f}, {7, 0.3f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(boost_rules::MultiplierAtStep(rates, c.step), c.rate) << c.step;
    // An empty table has no end to fall back to, so the rate is 0 and nothing can grow.
    EXPECT_EQ(boost_rules::MultiplierAtStep({}, 0), 0.f);
}

TEST_F(XSystemTest, CollectingEntersTheFirstStageOnTheNextFrameAndTheNextAtExactlyOne) {
    Collecting(1);
    EXPECT_TRUE(system.IsActive());
    EXPECT_TRUE(log.empty()) << "no stage on the frame collecting starts";
    Collecting(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 0 1"}));
    // Two frames have passed but only one has added growth, 0.5 / 60 or about 0.0083: the first
    // frame only switches the system on.
    EXPECT_NEAR(system.Multiplier(), 0.5f * kFrame, 1e-6f);

    log.clear();
    // One frame at rate 0.5 takes 0.995 to about 1.0033, so the step changes within that same
    // call, and the old stage is left before the new one is entered.
    system.Multiplier(0.995f);
    Collecting(1);
    EXPECT_EQ(system.Step(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit 0 1", "enter 1 1"}));
}

TEST_F(XSystemTest, AfterASpellTheValueHoldsASecondThenDecaysAndOnTheDeckItBrakesAtOnce) {
    Collecting(2);
    Flying(1);  // the spell ends: the grace starts
    system.Multiplier(2.5f);
    // With the frame that ended the spell this makes 59, just short of the one second of grace, so
    // the value has not moved.
    Flying(58);
    EXPECT_FLOAT_EQ(system.Multiplier(), 2.5f);
    Flying(61);
    // Decay runs at 0.2 a second, so about 60 frames take 2.5 to 2.3. One frame costs 0.0033, and
    // the tolerance of 0.01 leaves room for the exact frame on which the grace runs out.
    EXPECT_NEAR(system.Multiplier(), 2.5f - 0.2f * 60 * kFrame, 0.01f);

    Collecting(1);
    Flying(1, true);  // a spell ends on the table
    system.Multiplier(2.5f);
    Flying(30, true);
    // On the deck there is no grace and the brake takes 1 a second, five times the decay: 30
    // frames bring 2.5 to 2.0.
    EXPECT_NEAR(system.Multiplier(), 2.5f - 30 * kFrame, 1e-4f);
}

TEST_F(XSystemTest, AnObstacleCostsAWholeStepAndTheStagesChangeDownward) {
    Collecting(2);
    system.Multiplier(2.5f);
    Collecting(1);
    ASSERT_EQ(system.Step(), 2);
    log.clear();
    const float before = system.Multiplier();
    system.Deplete();
    EXPECT_FLOAT_EQ(system.Multiplier(), before - 1.f);
    // Deplete lowers the value only; the stages follow on the next Step, so the log is compared
    // after one more frame.
    Collecting(1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit 2 -1", "enter 1 -1"}));
    // A whole step off 0.4 would be -0.6, and the value stops at 0 instead.
    system.Multiplier(0.4f);
    system.Deplete();
    EXPECT_EQ(system.Multiplier(), 0.f);
}

TEST_F(XSystemTest, TheValueNeverShowsAFifthStep) {
    // A minute is ample: at 0.5, 0.4 and then 0.3 a second the cap is reached after roughly 11
    // seconds. Stopping at 3.99 keeps the whole part at 3, the last index of the four stages.
    Collecting(60 * 60);
    EXPECT_FLOAT_EQ(system.Multiplier(), 3.99f);
    EXPECT_EQ(system.Step(), 3);
}

TEST_F(XSystemTest, StopLeavesTheTopThreeStagesTopDownAndKeepsTheValue) {
    Collecting(2);
    system.Multiplier(1.2f);
    Collecting(1);
    log.clear();
    system.Stop();
    EXPECT_FALSE(system.IsActive());
    // Only stages 0 and 1 can have been entered here, yet 3 and 2 are left too, so a stage's
    // OnExit has to cope with no OnEnter before it. Stage 0 gets no exit.
    EXPECT_EQ(log, (std::vector<std::string>{"exit 3 -1", "exit 2 -1", "exit 1 -1"}));
    EXPECT_EQ(system.Step(), 1);
    EXPECT_GT(system.Multiplier(), 1.2f);
    // Without a roll (between gates) nothing moves.
    const float held = system.Multiplier();
    // Two seconds is longer than the grace, so a decay that ignored the missing roll would show in
    // the value.
    for (int i = 0; i < 120; ++i) system.Step(false, false, false, kFrame);
    EXPECT_EQ(system.Multiplier(), held);
}

TEST_F(XSystemTest, NoRatesIsReportedOnceAndTheBoostDoesNotGrow) {
    hearth::test::LogRecorder recorder;
    // The table is emptied after the start, so the lack is met while stepping; 120 frames must
    // still yield a single error.
    system.stepMultipliers.clear();
    Collecting(120);
    EXPECT_EQ(system.Multiplier(), 0.f);
    EXPECT_EQ(recorder.Count(hearth::log::Level::Error, "stepMultipliers"), 1);
}

TEST_F(XSystemTest, StartingCopiesTheSpeedTableAndTheRunningSystemReadsEmptyOnceGone) {
    RollSettings::speeds = {8.f, 9.f, 10.f, 12.f};
    // A value left over from an earlier run, to show that starting again resets it to 0.
    system.Multiplier(2.f);
    system.InitializeWithRoll(owner);
    EXPECT_EQ(system.Multiplier(), 0.f);
    EXPECT_FALSE(system.IsActive());
    EXPECT_EQ(system.stages[3]->speed(), 12.f);
    // Starting prepares the stages in index order but enters none of them.
    EXPECT_EQ(log, (std::vector<std::string>{"prepare 0", "prepare 1", "prepare 2", "prepare 3"}));
    EXPECT_EQ(XSystem::Instance(), &system);
    world.Destroy(system.OwnerHandle());
    world.Tick();
    EXPECT_EQ(XSystem::Instance(), nullptr);
}

TEST(SpeedContent, StoppingAfterOnlyTheFirstStageStillBringsTheColoursBackAndStopsTheEffects) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    Environment& environment = Environment::Instance();
    const hearth::Color sceneryA(1.f, 1.f, 1.f, 0.f), sceneryB(1.f, 0.97f, 0.92f, 0.35f);
    environment.defaultColorA = sceneryA;
    environment.defaultColorB = sceneryB;
    PlayerRoll& owner = world.Create("Owner")->Add<PlayerRoll>();
    hearth::Handle<hearth::Object> made = content.Instantiate("stations/rolling/speed/x_system");
    ASSERT_TRUE(made);
    XSystem* system = made->Get<XSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->stages.size(), 4u);
    EXPECT_EQ(system->stepMultipliers, (std::vector<float>{0.5f, 0.4f, 0.3f}));
    system->InitializeWithRoll(owner);
    // Entering the top stage warms the scenery; then the finish comes from the first stage.
    system->stages[3]->OnEnter(1);
    for (int i = 0; i < 40; ++i) world.Tick();
    EXPECT_NE(environment.ColorA(), sceneryA);
    system->Stop();
    for (int i = 0; i < 40; ++i) world.Tick();
    // The comparison is exact, so the way back must end on the very colours held before the stage
    // was entered, not merely near them.
    EXPECT_EQ(environment.ColorA(), sceneryA);
    EXPECT_EQ(environment.ColorB(), sceneryB);
    for (auto* particles : made->GetAllInChildren<hearth::ParticleEffect>(true))
        EXPECT_FALSE(particles->EmissionOn()) << particles->Name();
}

TEST(SpeedContent, EachStageDrivesTheRollAtItsSpeedAndOnlyTheEnteredBoostRunsItsEffect) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    PlayerRoll& owner = world.Create("Owner")->Add<PlayerRoll>();
    owner.SetRoll(&world.Create("Roll", owner.OwnerHandle())->Add<Roll>());
    XSystem* system = content.Instantiate("stations/rolling/speed/x_system")->Get<XSystem>();
    ASSERT_NE(system, nullptr);
    system->InitializeWithRoll(owner);
    // Stages 1 to 3 hold their effect in one of two unrelated casts, SpeedBoost or Speed3. Any
    // other stage yields null, which is why the loop below starts at 1.
    auto particle = [&](std::size_t i) -> hearth::ParticleEffect* {
        if (auto* boost = dynamic_cast<SpeedBoost*>(system->stages[i].get())) return boost->speedParticle.Get();
        if (auto* top = dynamic_cast<Speed3*>(system->stages[i].get())) return top->speedParticle.Get();
        return nullptr;
    };
    // The order climbs through all the steps, then drops from 3 to 1 past 2, so an effect must
    // also go quiet when its stage is left by a jump. At step 0 all three must be silent.
    for (int step : {0, 1, 2, 3, 1, 0}) {
        system->SelectStage(step);
        EXPECT_EQ(RollMover::MoveSpeed(), RollSettings::speeds[static_cast<std::size_t>(step)]) << step;
        for (std::size_t i = 1; i < 4; ++i) {
            hearth::ParticleEffect* effect = particle(i);
            ASSERT_NE(effect, nullptr) << i;
            EXPECT_EQ(effect->IsPlaying() && effect->EmissionOn(), static_cast<int>(i) == step)
                << "at " << step << ", stage " << i;
        }
    }
}

}  // namespace
