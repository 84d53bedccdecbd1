// The decorating-rate bar: the images ease to their targets, the level rises one smile a frame as they pass, and the
// blue bar waits for a full green one.

#include "ui/widgets/decorate_progress_bar.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

class DecorateProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::Handle<hearth::Object> object = world.Create("Bar");
        object->Add<hearth::ui::RectTransform>();
        bar = &object->Add<DecorateProgressBar>();
        auto image = [&](const char* name) {
            hearth::Handle<hearth::Object> child = world.Create(name, object);
            child->Add<hearth::ui::RectTransform>();
            hearth::ui::Image& made = child->Add<hearth::ui::Image>();
            made.fillAmount = 0.f;
            return &made;
        };
        bar->greenFillImage = image("Green");
        bar->blueFillImage = image("Blue");
        bar->specialSmileDamper = image("Special cover");
        bar->finalSmile = world.Create("Final", object);
        bar->finalSmile->SetActive(false);
    }
    /// The frame each new level was reached in, until `frames` have run.
    std::vector<std::pair<int, int>> Run(int frames) {
        std::vector<std::pair<int, int>> steps;
        for (int frame = 1; frame <= frames; ++frame) {
            int before = bar->level();
            world.Tick();
            if (bar->level() != before) steps.push_back({frame, bar->level()});
        }
        return steps;
    }
    hearth::World world;
    DecorateProgressBar* bar = nullptr;
};

TEST_F(DecorateProgressBarTest, FullTargetsSetAtOnceRaiseTheLevelOneStepAFrameToTheSpecialSmile) {
    bar->SetGreenFill(2.f / 3.f, true);
    bar->SetBlueFill(1.f, true);
    std::vector<std::pair<int, int>> steps = Run(3);
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_TRUE(bar->finalSmile->ActiveSelf());
    Run(30);
    EXPECT_NEAR(bar->specialSmileDamper->color.a, 0.f, 1e-4f);  // the special smile is uncovered
}

TEST_F(DecorateProgressBarTest, TheBlueImageWaitsForTheGreenOneAndABlueTargetShortOfFullStopsAtTwo) {
    bar->SetBlueFill(1.f, false);
    bar->SetGreenFill(0.5f, false);
    for (int frame = 0; frame < 120; ++frame) {
        world.Tick();
        if (bar->greenFillImage->fillAmount < DecorateProgressBar::kSecondSmile)
            EXPECT_EQ(bar->blueFillImage->fillAmount, 0.f);
    }
    EXPECT_EQ(bar->level(), 1);

    bar->SetGreenFill(1.f, false);
    bar->SetBlueFill(0.98f, false);
    Run(240);
    EXPECT_EQ(bar->level(), 2);
    EXPECT_FLOAT_EQ(bar->greenFillAmount, 2.f / 3.f);  // the second smile holds the green target there
    EXPECT_GT(bar->blueFillImage->fillAmount, 0.9f);
    EXPECT_FALSE(bar->finalSmile->ActiveSelf());
}

TEST_F(DecorateProgressBarTest, ShowingAndHidingKeepTheLevelAndTheFills) {
    bar->SetGreenFill(0.4f, true);
    world.Tick();
    ASSERT_EQ(bar->level(), 1);
    bar->Hide(false);
    bar->Show(false);  // shown again before the hide ended: it stays
    for (int frame = 0; frame < 30; ++frame) world.Tick();
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(bar->Owner().LocalScale().x, 1.f);
    bar->Hide(true);
    bar->Show(true);
    EXPECT_EQ(bar->level(), 1);
    EXPECT_NEAR(bar->greenFillImage->fillAmount, 0.4f, 1e-4f);
}

}  // namespace
