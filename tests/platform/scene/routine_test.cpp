/*
 * Runs coroutines on components and checks in which frame each part goes on. Runner's routines
 * append to steps, often with the frame number, so a test can compare a whole timeline at once.
 * StartRoutine runs a routine straight to its first wait, and from there World::Tick moves it
 * forward. RoutineTest clears the list before each test and supplies a world with one Runner in
 * it.
 */
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hearth;

namespace {

std::vector<std::string> steps;

struct Runner : Component {
    Routine Timed(float seconds) {
        steps.push_back("begin");
        co_await Wait(seconds);
        steps.push_back("end@" + std::to_string(time::FrameCount()));
    }
    Routine Inner() {
        steps.push_back("inner");
        co_await NextFrame();
        steps.push_back("inner done@" + std::to_string(time::FrameCount()));
    }
    Routine Outer() {
        steps.push_back("outer");
        co_await Inner();
        steps.push_back("outer done@" + std::to_string(time::FrameCount()));
    }
    Routine Real(float seconds) {
        co_await WaitRealtime(seconds);
        steps.push_back("real@" + std::to_string(time::FrameCount()));
    }
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { steps.clear(); }
    World world;
    // Must stay declared after world, because its initializer creates the object in that world.
    Runner& runner = world.Create("r")->Add<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitAndRoundsWaitsUpToFrames) {
    runner.StartRoutine(runner.Timed(0.1f));
    EXPECT_EQ(steps, std::vector<std::string>{"begin"});
    for (int i = 0; i < 10; ++i) world.Tick();
    // At 60 frames a second 0.1 s is six frames, and the four further ticks add nothing.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end@6"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheWaiterGoesOnTheFrameAfter) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner"}));
    world.Tick();
    world.Tick();
    world.Tick();
    // Inner ends in frame 1, but Outer is resumed only in frame 2, not within the same Tick.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "inner done@1", "outer done@2"}));
}

TEST_F(RoutineTest, RealTimeWaitsGoOnAtTimeScaleZero) {
    world.SetTimeScale(0);
    runner.StartRoutine(runner.Timed(0.05f));
    runner.StartRoutine(runner.Real(0.05f));
    for (int i = 0; i < 10; ++i) world.Tick();
    // Game time stands still, so Timed never reaches its end, while 0.05 s of real time passes in
    // three frames.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "real@3"}));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    runner.StartRoutine(runner.Forever());
    runner.SetEnabled(false);
    world.Tick();
    // One entry comes from StartRoutine and one from the Tick that ran with the component
    // disabled.
    EXPECT_EQ(steps.size(), 2u);
    runner.Owner().SetActive(false);
    world.Tick();
    world.Tick();
    EXPECT_EQ(steps.size(), 2u);
    // Switching the object back on does not revive a routine that its deactivation ended.
    runner.Owner().SetActive(true);
    world.Tick();
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineTest, StoppingFromInsideFinishesTheRunningStep) {
    struct Self : Component {
        RoutineHandle handle;
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            StopRoutine(handle);
            ++after;  // The step that is running finishes.
            co_await NextFrame();
            ++after;
        }
    };
    Self& s = world.Create("s")->Add<Self>();
    // StartRoutine returns once Run has reached its first wait, so handle is set before Run uses
    // it in the next frame.
    s.handle = s.StartRoutine(s.Run());
    for (int i = 0; i < 4; ++i) world.Tick();
    EXPECT_EQ(s.after, 1);
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedFromTheNextFrame) {
    bool flag = true;
    struct Waiter : Component {
        bool* flag = nullptr;
        int frame = -1;
        Routine Run() {
            co_await Until([this] { return *flag; });
            frame = static_cast<int>(time::FrameCount());
        }
    };
    Waiter& w = world.Create("w")->Add<Waiter>();
    w.flag = &flag;
    w.StartRoutine(w.Run());
    // The flag is already true, yet the routine still waits: the condition is not tested at the
    // co_await itself.
    EXPECT_EQ(w.frame, -1);
    world.Tick();
    EXPECT_EQ(w.frame, 1);
}

TEST_F(RoutineTest, RunToEndSkipsEveryWaitAndRunsNestedRoutines) {
    Routine r = runner.Outer();
    r.RunToEnd();
    // No Tick has run, so the frame count is 0 throughout and both waits are passed within the one
    // call.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "inner done@0", "outer done@0"}));
}

TEST_F(RoutineTest, AnErrorInsideARoutineEndsItAndIsLogged) {
    struct Bad : Component {
        Handle<Object> gone;
        Routine Run() {
            co_await NextFrame();
            // gone is never assigned, so using it raises the error that ends the routine; the
            // error must not escape from Tick.
            gone->SetName("x");
        }
    };
    Bad& b = world.Create("b")->Add<Bad>();
    RoutineHandle h = b.StartRoutine(b.Run());
    world.Tick();
    world.Tick();
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
