/*
 * Checks how rows, columns, grids and size fitters place and size their children, by comparing
 * screen rectangles after a tick with sums worked out by hand. Most tests put the group on a row
 * at the screen's lower-left corner, so the expected numbers are simply offsets inside the row.
 * Screen y grows upwards while groups fill from the top, so y values are counted down from the
 * row's height. A tick has to pass between changing a setting and reading the result.
 */
#include "platform/ui/layout_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/label.h"
#include "ui_fixture.h"

using namespace hearth;
using namespace hearth::ui;
using namespace hearth::ui::testing;

namespace {

// Provides a bare row without a layout group. Each test adds the group it needs or builds an
// element of its own.
class LayoutGroupTest : public UiTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // A 600 x 100 row whose lower-left corner sits at the screen's (0, 0).
        row = MakeElement("row", canvas, Vec2(0.f), {0, 0}, {600, 100});
        RectOf(*row)->SetPivot(Vec2(0.f));
    }
    // A size of -1 stands for unset. A LayoutElement is added only when a preferred or flexible
    // size is given, so plain children are laid out by their own rectangle.
    Handle<Object> Child(Handle<Object> parent, Vec2 size, Vec2 preferred = Vec2(-1.f), Vec2 flexible = Vec2(-1.f)) {
        // The child count makes the names within a parent distinct: c0, c1 and so on.
        Handle<Object> c = MakeElement("c" + std::to_string(parent->ChildCount()), parent, Vec2(0.5f), {}, size);
        if (preferred != Vec2(-1.f) || flexible != Vec2(-1.f)) {
            LayoutElement& e = c->Add<LayoutElement>();
            e.preferredSize = preferred;
            e.flexibleSize = flexible;
        }
        return c;
    }
    Rect ScreenOf(Handle<Object> o) { return RectOf(*o)->ScreenRect(); }
    Handle<Object> canvas, row;
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenWithPaddingSpacingAndAlignment) {
    auto& group = row->Add<HorizontalLayoutGroup>();
    group.padding = {10, 10, 10, 10};
    group.spacing = 20;
    Handle<Object> a = Child(row, {100, 50}), b = Child(row, {100, 50}), c = Child(row, {100, 50});
    world.Tick();
    ExpectRect(ScreenOf(a), {10, 40, 100, 50});  // Upper left: 10 below the top.
    // Starts after the padding, the first child and the gap: 10 + 100 + 20 = 130.
    ExpectRect(ScreenOf(b), {130, 40, 100, 50});
    ExpectRect(ScreenOf(c), {250, 40, 100, 50});

    group.childAlignment = Alignment::MiddleCenter;
    // The alignment is written straight to a field, so the row is marked by hand to have the next
    // tick lay it out again.
    RectOf(*row)->MarkLayoutDirty();
    world.Tick();
    ExpectRect(ScreenOf(a), {130, 25, 100, 50});  // 240 units to spare, half on each side.

    // An inactive child leaves no gap; a child that ignores layout stays put.
    b->SetActive(false);
    c->Add<LayoutElement>().ignoreLayout = true;
    world.Tick();
    // Only one child still counts, so 580 - 100 = 480 units are spare and it starts at 10 + 240.
    ExpectRect(ScreenOf(a), {250, 25, 100, 50});
}

TEST_F(LayoutGroupTest, ControlledSizesGrowByFlexibilityAndShrinkTowardsMinimums) {
    auto& group = row->Add<HorizontalLayoutGroup>();
    group.controlChildWidth = true;
    group.controlChildHeight = true;
    Handle<Object> fixed = Child(row, {1, 1}, {100, 40}, {0, 0});
    Handle<Object> grows = Child(row, {1, 1}, {100, 40}, {1, 1});
    Handle<Object> growsMore = Child(row, {1, 1}, {100, 40}, {3, 0});
    world.Tick();
    // 300 to spare split 1 : 3; heights: the flexible one fills, the others keep their preferred.
    ExpectRect(ScreenOf(fixed), {0, 60, 100, 40});
    // The preferred widths take 300 of the 600, and a quarter of the remaining 300 is 75, giving
    // 175. The last child gets the other 225, giving 325.
    ExpectRect(ScreenOf(grows), {100, 0, 175, 100});
    ExpectRect(ScreenOf(growsMore), {275, 60, 325, 40});

    group.forceExpandHeight = true;
    // Only the minimum width is set; the -1 leaves the height without one.
    fixed->Get<LayoutElement>()->minSize = {50, -1};
    // 225 is less than the 300 preferred: each goes 70 % of the way from its minimum (50, 0, 0) to 100.
    RectOf(*row)->SetSizeDelta({225, 100});
    world.Tick();
    // The share is (225 - 50) / (300 - 50) = 0.7, so this child gets 50 + 0.7 * 50 = 85 and the
    // ones without a minimum get 70.
    EXPECT_NEAR(ScreenOf(fixed).width, 85, 1e-3f);
    EXPECT_NEAR(ScreenOf(grows).width, 70, 1e-3f);
    EXPECT_NEAR(ScreenOf(fixed).height, 100, 1e-3f);
}

TEST_F(LayoutGroupTest, ForceExpandWithoutControlSharesTheSlotsNotTheSizes) {
    auto& group = row->Add<HorizontalLayoutGroup>();
    // The group may not resize its children here, so expanding can only widen the 600 / 2 = 300
    // unit slot that each child is aligned in.
    group.forceExpandWidth = true;
    group.childAlignment = Alignment::MiddleCenter;
    Handle<Object> a = Child(row, {100, 50}), b = Child(row, {100, 50});
    world.Tick();
    ExpectRect(ScreenOf(a), {100, 25, 100, 50});  // Centred in a 300-wide slot.
    ExpectRect(ScreenOf(b), {400, 25, 100, 50});
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheUpperLeft) {
    RectOf(*row)->SetSizeDelta({350, 400});
    auto& grid = row->Add<GridLayoutGroup>();
    grid.cellSize = {100, 80};
    grid.spacing = {10, 20};
    grid.padding = {5, 5, 5, 5};
    std::vector<Handle<Object>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(row, {1, 1}));
    world.Tick();
    // 340 inner width holds three 100-wide cells with 10 between.
    ExpectRect(ScreenOf(cells[0]), {5, 315, 100, 80});
    ExpectRect(ScreenOf(cells[2]), {225, 315, 100, 80});
    ExpectRect(ScreenOf(cells[3]), {5, 215, 100, 80});
    grid.constraint = GridLayoutGroup::Constraint::FixedColumns;
    // With two columns the third cell opens the second row and the fifth opens a third, another
    // 100 units down.
    grid.constraintCount = 2;
    RectOf(*row)->MarkLayoutDirty();
    world.Tick();
    ExpectRect(ScreenOf(cells[2]), {5, 215, 100, 80});
    ExpectRect(ScreenOf(cells[4]), {5, 115, 100, 80});
}

TEST_F(LayoutGroupTest, AFittedColumnOfWrappedLabelsGrowsWithItsTextInOneFrame) {
    // A 400-wide panel anchored to the top of the screen; a column of labels that fills its width.
    Handle<Object> panel = MakeElement("panel", canvas, {0.5f, 1.f}, {0, -100}, {400, 10});
    RectOf(*panel)->SetPivot({0.5f, 1.f});
    auto& column = panel->Add<VerticalLayoutGroup>();
    column.padding = {10, 10, 10, 10};
    column.spacing = 5;
    // The column must set the widths, because a label's preferred height depends on where its text
    // wraps.
    column.controlChildWidth = column.controlChildHeight = true;
    column.forceExpandWidth = true;
    panel->Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    Handle<Object> title = MakeElement("title", panel);
    title->Add<Label>().text = "Short";
    Handle<Object> body = MakeElement("body", panel);
    Label& bodyLabel = body->Add<Label>();
    bodyLabel.text = std::string(30, 'x');  // 19 letters of 20 units fit the 380 inside: two lines.
    // A single tick has to settle a chain: the panel's width gives the label's width, that gives
    // the line count, and that gives the panel's height.
    world.Tick();
    EXPECT_NEAR(RectOf(*panel)->Size().y, 10 + 40 + 5 + 80 + 10, 1e-3f);
    // The panel's top is at 1920 - 100. Going down from there come the padding, the title, the gap
    // and the body's own height, which leads to its lower edge.
    ExpectRect(ScreenOf(body), {350, 1920 - 100 - 10 - 40 - 5 - 80, 380, 80});

    bodyLabel.text = std::string(50, 'x');  // Written directly, as content does: three lines.
    world.Tick();
    EXPECT_NEAR(RectOf(*panel)->Size().y, 10 + 40 + 5 + 120 + 10, 1e-3f);
    world.Tick();
    // Nothing changed since the last tick, so no layout may run again. A count above 0 would mean
    // the fitter and the column keep disturbing each other.
    EXPECT_EQ(ui.LastLayoutCount(), 0) << "settled";
}

TEST_F(LayoutGroupTest, AFitterSizesALabelToItsText) {
    Handle<Object> tag = MakeElement("tag", canvas, Vec2(0.f), {0, 0}, {10, 10});
    Label& label = tag->Add<Label>();
    label.text = "1,250";
    label.fontSize = 40;
    auto& fitter = tag->Add<ContentSizeFitter>();
    fitter.horizontalFit = FitMode::PreferredSize;
    fitter.verticalFit = FitMode::PreferredSize;
    world.Tick();
    // Five characters of 20 units at this font size make 100, and one line is 40 high.
    ExpectNear(RectOf(*tag)->Size(), {100, 40});
    // The shorter text must shrink the element as well, so the fitter cannot treat the earlier
    // size as a minimum.
    label.SetText("12");
    world.Tick();
    ExpectNear(RectOf(*tag)->Size(), {40, 40});
}

}  // namespace
