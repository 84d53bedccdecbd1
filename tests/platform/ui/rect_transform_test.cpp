#include "ui_fixture.h"

using namespace hearth;
using namespace hearth::ui;
using namespace hearth::ui::testing;

namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, CanvasUnitsFollowTheScalerAtTwoWindowSizes) {
    struct Case {
        Vec2 window;
        ScaleMode mode;
        Vec2 units;
    };
    const Case cases[] = {
        {{540, 960}, ScaleMode::MatchWidth, {1080, 1920}},  {{1080, 1920}, ScaleMode::MatchHeight, {1080, 1920}},
        {{600, 960}, ScaleMode::MatchWidth, {1080, 1728}},   // A wider window: shorter in units.
        {{600, 960}, ScaleMode::MatchHeight, {1200, 1920}},  // Or wider in units.
        {{600, 960}, ScaleMode::Fit, {1200, 1920}},         {{600, 960}, ScaleMode::Fill, {1080, 1728}},
    };
    Handle<Object> canvas = MakeCanvas();
    CanvasScaler& scaler = canvas->Add<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.mode = c.mode;
        ui.SetWindowSize(c.window);
        world.Tick();
        ExpectNear(canvas->Get<Canvas>()->UnitSize(), c.units);
        ExpectNear(RectOf(*canvas)->Size(), c.units);
    }
}

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceElementsAtTwoWindowSizes) {
    Handle<Object> canvas = MakeCanvas();
    // Top-right corner badge, pivot at its own top right, 20 units in from both edges.
    Handle<Object> badge = MakeElement("badge", canvas, {1, 1}, {-20, -20}, {200, 100});
    RectOf(*badge)->SetPivot({1, 1});
    // A bottom bar stretched across with 40-unit margins and 150 high.
    Handle<Object> bar = MakeElement("bar", canvas);
    RectTransform& barRect = *RectOf(*bar);
    barRect.SetAnchors({0, 0}, {1, 0});
    barRect.SetPivot({0.5f, 0});
    barRect.SetSizeDelta({-80, 150});
    barRect.SetAnchoredPosition({0, 30});
    // A child centred in the bar, offset right.
    Handle<Object> icon = MakeElement("icon", bar, {0.5f, 0.5f}, {100, 0}, {50, 50});

    struct Case {
        Vec2 window;
        Rect badge, bar, icon;
    };
    const Case cases[] = {
        {{540, 960}, {860, 1800, 200, 100}, {40, 30, 1000, 150}, {615, 80, 50, 50}},
        {{600, 960}, {860, 1608, 200, 100}, {40, 30, 1000, 150}, {615, 80, 50, 50}},
    };
    for (const Case& c : cases) {
        ui.SetWindowSize(c.window);
        world.Tick();
        ExpectRect(RectOf(*badge)->ScreenRect(), c.badge);
        ExpectRect(barRect.ScreenRect(), c.bar);
        ExpectRect(RectOf(*icon)->ScreenRect(), c.icon);
    }
    // The same placement in offsets.
    ExpectNear(barRect.OffsetMin(), {40, 30});
    ExpectNear(barRect.OffsetMax(), {-40, 180});
}

TEST_F(RectTransformTest, ScreenUnitsAreTheSameWhateverTheCanvasScalerWhenShapesAgree) {
    // A canvas with a coarser reference still draws and hits in the shared screen units.
    Handle<Object> canvas = MakeCanvas();
    canvas->Add<CanvasScaler>().reference = {540, 960};
    Handle<Object> box = MakeElement("box", canvas, {0, 0}, {50, 50}, {100, 100});
    world.Tick();
    ExpectNear(canvas->Get<Canvas>()->UnitSize(), {540, 960});
    ExpectRect(RectOf(*box)->ScreenRect(), {0, 0, 200, 200});
    EXPECT_TRUE(RectOf(*box)->ContainsScreenPoint({199, 199}));
    EXPECT_FALSE(RectOf(*box)->ContainsScreenPoint({201, 100}));
    ExpectNear(ui.WindowToScreen({0, 0}), {0, 1920});  // The window's top left.
    ExpectNear(ui.WindowToScreen({270, 960}), {540, 0});
    ExpectNear(ui.ScreenToWindow({540, 0}), {270, 960});
}

TEST_F(RectTransformTest, CornersAndHitsFollowTheObjectsScaleAndRotation) {
    Handle<Object> canvas = MakeCanvas();
    Handle<Object> parent = MakeElement("parent", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
    Handle<Object> child = MakeElement("child", parent, {0.5f, 0.5f}, {100, 0}, {100, 50});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 90});  // Counter-clockwise seen on screen.
    world.Tick();
    RectTransform& rt = *RectOf(*child);
    // The child's centre sits 100 right of the parent's, turned a quarter and doubled: 200 above the centre.
    auto corners = rt.ScreenCorners();
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    ExpectNear(centre, {540, 960 + 200}, 1e-2f);
    Rect bounds = rt.ScreenRect();
    EXPECT_NEAR(bounds.width, 100, 1e-2f);  // Its 50 height doubled, now across.
    EXPECT_NEAR(bounds.height, 200, 1e-2f);
    EXPECT_TRUE(rt.ContainsScreenPoint({540 + 45, 960 + 290}));
    EXPECT_FALSE(rt.ContainsScreenPoint({540 + 55, 960 + 200}));
    Vec2 local;
    ASSERT_TRUE(rt.ScreenToLocal(centre, local));
    ExpectNear(local, {0, 0}, 1e-2f);
}

TEST_F(RectTransformTest, LayoutRunsOnlyForWhatChanged) {
    Handle<Object> canvas = MakeCanvas();
    Handle<Object> panel = MakeElement("panel", canvas);
    for (int i = 0; i < 5; ++i) MakeElement("item" + std::to_string(i), panel);
    Handle<Object> other = MakeElement("other", canvas);
    world.Tick();
    EXPECT_EQ(ui.LastLayoutCount(), 8);  // The canvas and its seven elements.
    world.Tick();
    EXPECT_EQ(ui.LastLayoutCount(), 0);

    // Moving an element changes nothing that depends on it: it moves at once, with no layout.
    RectOf(*other)->SetAnchoredPosition({10, 0});
    EXPECT_EQ(RectOf(*other)->ScreenRect().x, 500.f);
    world.Tick();
    EXPECT_EQ(ui.LastLayoutCount(), 0);

    // A new size reaches the children, whose rectangles depend on it only through their anchors.
    RectOf(*panel)->SetSizeDelta({300, 300});
    world.Tick();
    EXPECT_EQ(ui.LastLayoutCount(), 6);

    // A tween of scale is drawing, not layout.
    panel->SetLocalScale({1.5f, 1.5f, 1});
    world.Tick();
    EXPECT_EQ(ui.LastLayoutCount(), 0);

    // A reordered child shows even though nobody said so.
    panel->Child(0)->SetAsLastSibling();
    world.Tick();
    EXPECT_GT(ui.LastLayoutCount(), 0);
    world.Tick();
    EXPECT_EQ(ui.LastLayoutCount(), 0);
}

TEST_F(RectTransformTest, MovingTheObjectByHandMovesTheAnchoredPositionAndLayoutKeepsIt) {
    Handle<Object> canvas = MakeCanvas();
    Handle<Object> box = MakeElement("box", canvas, {0, 0}, {100, 100}, {50, 50});
    world.Tick();
    ExpectNear(Vec2(box->LocalPosition()), {-440, -860});
    box->SetLocalPosition({-390, -860, 0});  // As a tween of the local x does.
    ExpectNear(RectOf(*box)->AnchoredPosition(), {150, 100});
    ui.SetWindowSize({600, 960});  // Everything is laid out again.
    world.Tick();
    ExpectNear(RectOf(*box)->AnchoredPosition(), {150, 100});
    ExpectRect(RectOf(*box)->ScreenRect(), {125, 75, 50, 50});
    // And back onto a point of the screen, by its pivot.
    RectOf(*box)->SetScreenPosition({540, 864});
    ExpectRect(RectOf(*box)->ScreenRect(), {515, 839, 50, 50});
}

}  // namespace
