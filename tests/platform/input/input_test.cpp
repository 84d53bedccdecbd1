#include "platform/input/input_queue.h"
#include "platform/input/viewport.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(Viewport, KeepsAPortraitPictureInAnyWindow) {
    struct Case {
        IVec2 window;
        Rect expected;
    };
    for (auto [window, expected] : {Case{{540, 960}, {0, 0, 540, 960}}, Case{{1000, 960}, {230, 0, 540, 960}},
                                    Case{{540, 2000}, {0, 520, 540, 960}}, Case{{1, 1}, {0, 0, 1, 1}}}) {
        Viewport v = Viewport::Fit(window);
        EXPECT_EQ(v.pixels, expected) << window.x << "x" << window.y;
    }
}

TEST(Viewport, MapsWindowPointsToUnitsAtHighDpi) {
    Viewport v = Viewport::Fit({2160, 3840}, 2.f);  // A 1080x1920-point window at 2 pixels a point.
    Vec2 topLeft = v.PointsToUnits({0, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1920, 1e-3f);
    Vec2 centre = v.PointsToUnits({540, 960});
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
    Vec2 back = v.PixelsToUnits(v.UnitsToPixels({100, 200}));
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 200, 1e-3f);
    Viewport wide = Viewport::Fit({2000, 960});
    EXPECT_FALSE(wide.Contains(wide.PointsToUnits({10, 480})));  // On the bar beside the picture.
}

TEST(InputQueue, APressAndItsReleaseNeverShareATick) {
    InputQueue q;
    q.PointerDown({10, 10});
    q.PointerMove({20, 10});
    q.PointerUp({30, 10});
    InputTick first = q.Next();
    EXPECT_TRUE(first.pressed);
    EXPECT_FALSE(first.released);
    EXPECT_TRUE(first.down);
    EXPECT_EQ(first.position, Vec2(10, 10));  // Stands where it went down until the release's tick.
    InputTick second = q.Next();
    EXPECT_TRUE(second.released);
    EXPECT_FALSE(second.down);
    EXPECT_EQ(second.position, Vec2(30, 10));
    EXPECT_EQ(second.delta, Vec2(20, 0));
    InputTick third = q.Next();
    EXPECT_FALSE(third.pressed || third.released);
}

TEST(InputQueue, MotionIsSummedIntoOneStepATick) {
    InputQueue q;
    q.PointerDown({0, 0});
    q.Next();
    for (int i = 1; i <= 16; ++i) q.PointerMove({float(i), 0});  // A 1000 Hz mouse.
    InputTick t = q.Next();
    EXPECT_EQ(t.delta, Vec2(16, 0));
    EXPECT_TRUE(t.down);
}

TEST(InputQueue, LosingFocusLetsGoAndRecordingsReplay) {
    InputQueue q;
    q.StartRecording();
    q.PointerDown({5, 5});
    q.Next();
    q.FocusLost();
    q.Back();
    InputTick t = q.Next();
    EXPECT_TRUE(t.released);
    EXPECT_TRUE(t.focusLost);
    EXPECT_TRUE(t.back);
    InputQueue replayed;
    replayed.Replay(q.Recording());
    EXPECT_EQ(replayed.Next(), q.Recording()[0]);
    EXPECT_EQ(replayed.Next(), q.Recording()[1]);
}
