// The swinging multiplier: which field the pointer is over, how it swings, and how it shows and hides.

#include "ui/widgets/widget_bonus_scale.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

// The scale is put together by hand from two objects, without content: the scale itself and a
// child that serves as its pointer.
class BonusScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::Handle<hearth::Object> object = world.Create("Scale");
        object->Add<hearth::ui::RectTransform>();
        hearth::Handle<hearth::Object> pointer = world.Create("Pointer", object);
        scale = &object->Add<WidgetBonusScale>();
        scale->pointerRT = &pointer->Add<hearth::ui::RectTransform>();
        // Each field is its starting angle and its multiplier, in rising order: 2 from 0, 3 from
        // 30 and 5 from 60 up to endAngle.
        scale->fields = {{0, 2}, {30, 3}, {60, 5}};
        scale->endAngle = 90;
    }
    hearth::World world;
    WidgetBonusScale* scale = nullptr;
};

TEST_F(BonusScaleTest, TheFieldUnderThePointerGivesTheMultiplier) {
    struct Case {
        float angle;
        // A field includes its starting angle, so 59.9 still gives 3 and 60 gives 5. Angles
        // outside the scale, such as -0.1 and 95, give the last field's value.
        int value;
    } cases[] = {{45, 3}, {75, 5}, {59.9f, 3}, {60, 5}, {0, 2}, {-0.1f, 5}, {95, 5}};
    for (const Case& c : cases) {
        scale->currentAngle = c.angle;
        EXPECT_EQ(scale->GetCurrentFieldValue(), c.value) << c.angle;
    }
    scale->fields.clear();
    // Without fields the multiplier is a neutral 1, not 0.
    EXPECT_EQ(scale->GetCurrentFieldValue(), 1);
    scale->Launch();  // nothing to swing over, and nothing breaks
    EXPECT_EQ(scale->currentAngle, 0.f);
}

TEST_F(BonusScaleTest, ItSwingsOnGameTimeAndTurnsPastEachEnd) {
    scale->Launch();
    int frames = 0;
    // The frame limit ends the loop should the pointer never arrive; the swing itself needs about
    // 18 * 60 = 1080 frames.
    while (scale->currentAngle < 90.f && frames < 5000) {
        world.Tick();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.f, 18.f, 0.05f);  // 90 degrees at 5 a second
    for (int i = 0; i < 3; ++i) world.Tick();
    EXPECT_LT(scale->currentAngle, 90.5f);  // overshoots by at most a step, then comes back
    EXPECT_EQ(scale->direction, -1);
    // The pointer turns by minus the angle, and Euler angles read back between 0 and 360, so 90 on
    // the scale reads as 270.
    EXPECT_NEAR(hearth::EulerAngles(scale->pointerRT->Owner().LocalRotation()).z, 360.f - 90.f, 0.3f);

    float held = scale->currentAngle;
    world.SetTimeScale(0.f);
    for (int i = 0; i < 30; ++i) world.Tick();
    EXPECT_EQ(scale->currentAngle, held);
    world.SetTimeScale(1.f);
    // Stop leaves the pointer where it is; going back to 0 is left to the next Launch.
    scale->Stop();
    world.Tick();
    EXPECT_EQ(scale->currentAngle, held);

    scale->Launch();
    EXPECT_EQ(scale->currentAngle, 0.f);
}

TEST_F(BonusScaleTest, ShowingGrowsItAndHidingSwitchesItOffAfterShrinking) {
    scale->Hide(true);
    EXPECT_FALSE(scale->Owner().ActiveSelf());
    // The scale is zeroed by hand so that the later value of 1 can only come from Show growing it.
    scale->Owner().SetLocalScale(0.f);
    scale->Show(false);
    EXPECT_TRUE(scale->Owner().ActiveSelf());
    for (int i = 0; i < 20; ++i) world.Tick();
    EXPECT_FLOAT_EQ(scale->Owner().LocalScale().x, 1.f);
    scale->Hide(false);
    // One tick into the shrinking the object must still be active, since switching it off at once
    // would cut the animation.
    world.Tick();
    EXPECT_TRUE(scale->Owner().ActiveSelf());
    for (int i = 0; i < 20; ++i) world.Tick();
    EXPECT_FALSE(scale->Owner().ActiveSelf());
    scale->Show(true);
    EXPECT_EQ(scale->Owner().LocalScale().x, 1.f);
}

}  // namespace
