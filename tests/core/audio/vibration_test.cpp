// The haptics gate, counted series and the rolling vibration's rhythm by speed step.

#include "core/audio/vibration_initiator.h"
#include "core/saves/player_data.h"

#include "platform/app/application.h"
#include "platform/audio/haptics.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hearth::HapticImpulse;

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::app::SetServices({nullptr, nullptr, &haptics});
        Finger(false);
        vibration = &world.Create("Vibration")->Add<VibrationInitiator>();
        vibration->isActive = true;
        vibration->androidRollingVibration = true;
        vibration->vibrationTypes = {{IngredientTypes::Rice, 0.3f, 0.5f}, {IngredientTypes::Nori, 0.7f, 0.9f}};
        world.Tick();
    }
    void TearDown() override { hearth::app::SetServices({}); }
    static void Finger(bool down) {
        hearth::InputTick tick;
        tick.down = down;
        hearth::input::SetThisTick(tick);
    }
    /// The frames, counted from 1, in which a tap was asked for.
    std::vector<int> TapFrames(int frames) {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            int before = haptics.TotalRequested();
            world.Tick();
            if (haptics.TotalRequested() > before) at.push_back(i);
        }
        return at;
    }
    int Taps() const { return haptics.TotalRequested(); }

    hearth::Haptics haptics{false};
    hearth::World world;
    VibrationInitiator* vibration = nullptr;
};

TEST_F(VibrationTest, EveryTapAndStartPassesTheGate) {
    struct Gate {
        const char* closedBy;
        bool isActive, setting, platform;
    };
    for (Gate gate : {Gate{"nothing", true, true, true}, Gate{"the scene's switch", false, true, true},
                      Gate{"the player's setting", true, false, true}, Gate{"the platform", true, true, false}}) {
        SCOPED_TRACE(gate.closedBy);
        const bool open = gate.isActive && gate.setting && gate.platform;
        vibration->isActive = gate.isActive;
        vibration->isOnAndroidEnabled = gate.platform;
        PlayerData::Instance().settings.Value().isVibrationEnable = gate.setting;
        haptics.ResetCounts();
        vibration->QuickVibrate();
        vibration->QuickVibrate(1.f, 1.f);
        vibration->VibrateByType(HapticImpulse::Heavy);
        vibration->AmountOfQuickVibrate(2, 0.05f);
        TapFrames(10);
        EXPECT_EQ(Taps(), open ? 5 : 0);
        EXPECT_EQ(haptics.Requested(HapticImpulse::Light), open ? 5 : 0);  // the heavy one asked for is light too
        EXPECT_FALSE(vibration->_isInDoubleVibrateProcess);                // the series ran its time either way

        Finger(true);
        haptics.ResetCounts();
        vibration->UpdateVibrationByX(2);
        EXPECT_EQ(vibration->_isActive, open);
        TapFrames(20);
        EXPECT_EQ(Taps(), open ? 3 : 0);  // at once, then 7 and 14 frames later
        Finger(false);
        vibration->isActive = false;
        vibration->StopVibration();  // never gated
        EXPECT_FALSE(vibration->_isActive);
        EXPECT_TRUE(TapFrames(20).empty());
    }
}

TEST_F(VibrationTest, TheRollingRhythmFollowsTheSpeedStepWhileTheFingerIsHeld) {
    Finger(true);
    struct Step {
        int x;
        std::vector<int> frames;
    };
    // 9, 7, 5 and 3 frames apart (0.15 s to 0.05 s), the first tap as it starts. Any other step is the fastest.
    const std::vector<int> fastest = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
    for (const Step& step : {Step{1, {9, 18, 27}}, Step{2, {7, 14, 21, 28}}, Step{3, {5, 10, 15, 20, 25, 30}},
                             Step{4, fastest}, Step{7, fastest}}) {
        SCOPED_TRACE(step.x);
        int before = Taps();
        vibration->UpdateVibrationByX(step.x);
        EXPECT_EQ(Taps(), before + 1);
        EXPECT_EQ(TapFrames(30), step.frames);
    }

    // The finger lifted: the rhythm runs on without tapping, and tapping comes back with the finger.
    Finger(false);
    EXPECT_TRUE(TapFrames(10).empty());
    Finger(true);
    EXPECT_FALSE(TapFrames(10).empty());
    vibration->StopVibration();
    EXPECT_TRUE(TapFrames(10).empty());
}

TEST_F(VibrationTest, ANewStepWithTheFingerUpWaitsForTheNextIngredient) {
    Finger(true);
    vibration->UpdateVibrationByX(1);
    Finger(false);
    vibration->UpdateVibrationByX(4);
    EXPECT_FALSE(vibration->_isActive);
    Finger(true);
    EXPECT_TRUE(TapFrames(10).empty());

    vibration->UpdateVibrationByType(IngredientTypes::Salmon);  // no palette row: nothing starts
    EXPECT_EQ(vibration->currentIngredient, IngredientTypes::Salmon);
    EXPECT_TRUE(TapFrames(10).empty());
    vibration->UpdateVibrationByType(IngredientTypes::Nori);
    EXPECT_FLOAT_EQ(vibration->_intensity, 0.7f);
    EXPECT_FLOAT_EQ(vibration->_sharpness, 0.9f);
    EXPECT_EQ(TapFrames(10), (std::vector<int>{3, 6, 9}));    // at the new step
    vibration->UpdateVibrationByType(IngredientTypes::Rice);  // already running: the same rhythm goes on
    EXPECT_EQ(TapFrames(9), (std::vector<int>{2, 5, 8}));

    vibration->androidRollingVibration = false;
    vibration->StopVibration();
    vibration->UpdateVibrationByType(IngredientTypes::Rice);
    EXPECT_TRUE(TapFrames(10).empty());
}

TEST_F(VibrationTest, ASeriesAskedForTwiceAtOnceTapsOnce) {
    vibration->AmountOfQuickVibrate(2, 0.1f);
    vibration->AmountOfQuickVibrate(2, 0.1f);
    EXPECT_EQ(TapFrames(30), (std::vector<int>{6}));  // the first tap came at once
    EXPECT_EQ(Taps(), 2);
    vibration->AmountOfQuickVibrate(2, 0.1f);  // over: a new one may run
    TapFrames(30);
    EXPECT_EQ(Taps(), 4);
    vibration->AmountOfQuickVibrate(0, 0.1f);
    EXPECT_FALSE(vibration->_isInDoubleVibrateProcess);
}

}  // namespace
