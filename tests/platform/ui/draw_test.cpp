/*
 * Checks the draw list that the UI builds from the element tree: its order, colours, geometry,
 * texture coordinates, clipping, layers and text entries. Most tests build a few elements, ask for
 * a fresh list and compare its commands with coordinates worked out by hand. Quads run
 * counter-clockwise from the lower-left corner, so corner 0 and corner 2 together give the whole
 * rectangle. The fill tests also call FillQuads directly, on a unit square, apart from any
 * element.
 */
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace hearth;
using namespace hearth::ui;
using namespace hearth::ui::testing;

namespace {

class DrawTest : public UiTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    /// The commands of the one layer there is.
    std::vector<DrawCommand> Commands() {
        const DrawList& list = ui.BuildDrawList();
        return list.commands;
    }
    Handle<Object> canvas;
};

// Builds a sprite in memory from a texture size and a pixel rectangle within it, which is what the
// expected texture coordinates are derived from. The borders matter only to sliced images.
std::shared_ptr<Sprite> MakeSprite(Vec2 textureSize, Rect rect, Vec4 borders = Vec4(0.f)) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = "ui/panel.png";
    sprite->textureSize = textureSize;
    sprite->rect = rect;
    sprite->borders = borders;
    return sprite;
}

TEST_F(DrawTest, SiblingOrderIsDrawingOrderAndGroupAlphaNests) {
    Handle<Object> panel = MakeImage("panel", canvas);
    panel->Add<CanvasGroup>().alpha = 0.5f;
    Handle<Object> inner = MakeElement("inner", panel);
    inner->Add<CanvasGroup>().alpha = 0.5f;
    Handle<Object> a = MakeImage("a", inner);
    a->Get<Image>()->color = Color(1, 0, 0, 0.8f);
    Handle<Object> b = MakeImage("b", panel);
    // An element comes before its children and a subtree is finished before the next sibling,
    // which gives panel, a, b. The inner element has no graphic and adds no command.
    auto commands = Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.5f);          // panel
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.8f * 0.25f);  // a, under both groups
    EXPECT_FLOAT_EQ(commands[2].color.a, 0.5f);          // b, after a's subtree
    // Moving b ahead of the inner element draws it before a, so the two alphas below swap places.
    b->SetAsFirstSibling();
    commands = Commands();
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(commands[2].color.a, 0.2f);
    // Fully faded: nothing is listed, though the elements are still there for hits.
    panel->Get<CanvasGroup>()->alpha = 0.f;
    EXPECT_TRUE(Commands().empty());
}

TEST_F(DrawTest, EachFrameHandsTheListToTheRendererOnce) {
    MakeImage("a", canvas);
    int lists = 0;
    std::size_t commands = 0;
    // The handler copies out the count during the call rather than keeping a reference to the
    // list.
    ui.onDrawList.Subscribe(nullptr, [&](const DrawList& list) {
        ++lists;
        commands = list.commands.size();
    });
    world.Tick();
    world.Tick();
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(commands, 1u);
}

TEST_F(DrawTest, AnInnerCanvasWithASortingOrderIsLiftedOverItsLayer) {
    // The image sits one level deeper than b, so the lift has to carry it past a sibling of its
    // own parent, not just past its own siblings.
    Handle<Object> rowA = MakeElement("row a", canvas);
    Handle<Object> a = MakeImage("a", rowA);
    a->Get<Image>()->color = Color(1, 0, 0, 1);
    Handle<Object> b = MakeImage("b", canvas);
    b->Get<Image>()->color = Color(0, 1, 0, 1);
    Canvas& lift = a->Add<Canvas>();
    lift.SetSortingOrder(1);
    std::vector<DrawCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].color, Color(0, 1, 0, 1)) << "b first";
    EXPECT_EQ(commands[1].color, Color(1, 0, 0, 1)) << "a over it, though it comes first in the tree";
    ASSERT_EQ(ui.LastDrawList().layers.size(), 1u) << "still part of its canvas's layer";
    // Hit nodes are kept in drawing order with the topmost last, so the lifted image must be at
    // the back for pointers to agree with what is seen.
    EXPECT_EQ(ui.HitLayers()[0].nodes.back().element.Get(), a->Get<RectTransform>()) << "and hit on top";
    lift.SetSortingOrder(0);
    commands = Commands();
    EXPECT_EQ(commands[0].color, Color(1, 0, 0, 1)) << "an order of 0 is an ordinary element again";
}

TEST_F(DrawTest, CanvasesAreLayersInSortingOrder) {
    MakeImage("low", canvas);
    Handle<Object> top = MakeCanvas("top", 10);
    MakeImage("high", top);
    MakeImage("high2", top);
    // Created last but sorted first, which shows that the layers follow the sorting order and not
    // the order of creation.
    Handle<Object> under = MakeCanvas("under", -3);
    Handle<Object> view = MakeElement("view", under);
    view->Add<RawImage>().texture = "camera/room";
    const DrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.layers.size(), 3u);
    EXPECT_EQ(list.layers[0].sortingOrder, -3);
    EXPECT_EQ(list.layers[1].sortingOrder, 0);
    EXPECT_EQ(list.layers[2].sortingOrder, 10);
    EXPECT_EQ(list.layers[2].count, 2u);
    // A layer is a range in the shared command array: first is the index where it starts and count
    // is its length.
    EXPECT_EQ(*list.commands[list.layers[0].first].texture, "camera/room");
}

TEST_F(DrawTest, QuadsCarryScreenCornersUvsAndClip) {
    Handle<Object> view = MakeElement("view", canvas, Vec2(0.5f), {0, 0}, {200, 100});
    // The mask adds no command of its own. It shows up as the clip rectangle on what is drawn
    // beneath it.
    view->Add<RectMask>();
    Handle<Object> picture = MakeElement("picture", view, Vec2(0.5f), {0, 0}, {100, 100});
    RawImage& raw = picture->Add<RawImage>();
    raw.texture = "t";
    raw.uvRect = {0.25f, 0.5f, 0.5f, 0.5f};
    // Scaling about the centre doubles the 100-wide picture to 200, so it covers x from 440 to
    // 640, the same span as the mask.
    picture->SetLocalScale({2, 1, 1});
    auto commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& c = commands[0];
    ExpectNear(c.corners[0], {440, 910});
    ExpectNear(c.corners[2], {640, 1010});
    ExpectNear(c.uvs[0], {0.25f, 0.5f});
    // The texture rectangle is an origin and a size, so the far corner is 0.25 + 0.5 and 0.5 +
    // 0.5.
    ExpectNear(c.uvs[2], {0.75f, 1.f});
    ASSERT_TRUE(c.clipped);
    ExpectRect(c.clip, {440, 910, 200, 100});
}

TEST_F(DrawTest, NineSliceKeepsCornersAndShrinksThemWhenTooSmall) {
    Handle<Object> panel = MakeImage("panel", canvas, Vec2(0.f), {0, 0}, {300, 200});
    // With anchor and pivot at the lower left, the panel starts at (0, 0) and the expected corners
    // can be read as plain sizes.
    RectOf(*panel)->SetPivot(Vec2(0.f));
    Image& image = *panel->Get<Image>();
    image.type = ImageType::Sliced;
    // The sprite fills a quarter of a 128 x 128 texture, so its coordinates are divided by 128 and
    // not by its own size of 64.
    image.sprite = MakeSprite({128, 128}, {0, 0, 64, 64}, {16, 8, 16, 8});
    auto commands = Commands();
    // The nine quads form a 3 x 3 grid starting at the lower left, which makes index 4 the middle.
    ASSERT_EQ(commands.size(), 9u);
    // Lower-left corner quad: the border's size, uvs of the sprite's corner.
    ExpectNear(commands[0].corners[2], {16, 8});
    ExpectNear(commands[0].uvs[2], {16.f / 128, 8.f / 128});
    // Middle quad stretches.
    ExpectNear(commands[4].corners[0], {16, 8});
    ExpectNear(commands[4].corners[2], {284, 192});
    // The upper-right end of the middle is the sprite's size less its borders: 64 - 16 = 48 across
    // and 64 - 8 = 56 up.
    ExpectNear(commands[4].uvs[2], {48.f / 128, 56.f / 128});
    image.fillCenter = false;
    EXPECT_EQ(Commands().size(), 8u);
    // 20 wide cannot hold two 16-unit borders: they share the width.
    RectOf(*panel)->SetSizeDelta({20, 200});
    commands = Commands();
    // Two borders of 16 need 32 units, so each is scaled by 20 / 32 to 10. The height still has
    // room, so the vertical border keeps its 8.
    ExpectNear(commands[0].corners[2], {10, 8});
}

TEST_F(DrawTest, FillsMakeTheRightGeometry) {
    // One call to FillQuads and the quads it should give, in a unit square with (0, 0) at the
    // lower left.
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        std::vector<std::array<Vec2, 4>> quads;
    };
    const Vec2 c(0.5f);
    // Radial quads start at the centre. Where a slice is only a triangle, a corner is repeated to
    // keep four points. A sixteenth of a turn is 22.5 degrees, which meets the right edge 0.5 *
    // tan(22.5°) = 0.2071 above its middle, at 0.7071.
    const Case cases[] = {
        {FillMethod::Horizontal,
         FillOrigin::Left,
         0.3f,
         true,
         {{Vec2(0, 0), Vec2(0.3f, 0), Vec2(0.3f, 1), Vec2(0, 1)}}},
        {FillMethod::Horizontal,
         FillOrigin::Right,
         0.3f,
         true,
         {{Vec2(0.7f, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0.7f, 1)}}},
        {FillMethod::Vertical,
         FillOrigin::Top,
         0.25f,
         true,
         {{Vec2(0, 0.75f), Vec2(1, 0.75f), Vec2(1, 1), Vec2(0, 1)}}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.f, true, {}},
        // A quarter clockwise from the top: the upper-right quadrant, wound counter-clockwise.
        {FillMethod::Radial360, FillOrigin::Top, 0.25f, true, {{c, Vec2(1, 0.5f), Vec2(1, 1), Vec2(0.5f, 1)}}},
        // An eighth: a triangle up to the corner.
        {FillMethod::Radial360, FillOrigin::Top, 0.125f, true, {{c, Vec2(1, 1), Vec2(1, 1), Vec2(0.5f, 1)}}},
        // A sixteenth counter-clockwise from the right: up to the middle of the edge's upper half.
        {FillMethod::Radial360,
         FillOrigin::Right,
         0.0625f,
         false,
         {{c, Vec2(1, 0.5f), Vec2(1, 0.7071f), Vec2(1, 0.7071f)}}},
    };
    for (const Case& k : cases) {
        std::vector<std::array<Vec2, 4>> quads;
        FillQuads(k.method, k.origin, k.amount, k.clockwise, quads);
        // Stops the test when the counts differ, as the loop below uses one index for both lists.
        ASSERT_EQ(quads.size(), k.quads.size()) << EnumName(k.method) << " " << k.amount;
        for (std::size_t q = 0; q < quads.size(); ++q)
            for (int i = 0; i < 4; ++i) ExpectNear(quads[q][i], k.quads[q][i], 1e-3f);
    }
    // A full turn is four quadrants covering the square; at eighths of a turn the area is the amount (between
    // them a fill goes by angle, not area).
    for (auto [amount, count] : {std::pair{1.f, 4u}, {0.75f, 3u}, {0.625f, 3u}, {0.5f, 2u}}) {
        // Each quadrant touched gives one quad, so 0.625 of a turn makes three: two full quarters
        // and a triangle of an eighth.
        std::vector<std::array<Vec2, 4>> quads;
        FillQuads(FillMethod::Radial360, FillOrigin::Bottom, amount, true, quads);
        EXPECT_EQ(quads.size(), count) << amount;
        float area = 0.f;
        for (const auto& q : quads)
            for (int i = 0; i < 4; ++i) {
                Vec2 a = q[i], b = q[(i + 1) % 4];
                // The shoelace sum is positive for counter-clockwise corners and negative for
                // clockwise ones, so a wrongly wound quad would lower the total. The repeated
                // corner of a triangle adds nothing.
                area += 0.5f * (a.x * b.y - b.x * a.y);
            }
        EXPECT_NEAR(area, amount, 1e-4f) << "counter-clockwise quads covering the filled part";
    }
}

TEST_F(DrawTest, AFilledImageMapsItsFillOntoRectangleAndUvs) {
    Handle<Object> bar = MakeImage("bar", canvas, Vec2(0.f), {0, 0}, {400, 40});
    RectOf(*bar)->SetPivot(Vec2(0.f));
    Image& image = *bar->Get<Image>();
    // This sprite is the upper half of its texture, so v runs from 0.5 to 1. Filling half the
    // width cuts u at 0.5 and leaves v whole.
    image.sprite = MakeSprite({256, 256}, {0, 128, 256, 128});
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = FillOrigin::Left;
    image.fillAmount = 0.5f;
    auto commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    ExpectNear(commands[0].corners[2], {200, 40});
    ExpectNear(commands[0].uvs[2], {0.5f, 1.f});
    ExpectNear(commands[0].uvs[0], {0.f, 0.5f});
}

TEST_F(DrawTest, PreserveAspectCentresTheSpritesShape) {
    Handle<Object> icon = MakeImage("icon", canvas, Vec2(0.5f), {0, 0}, {200, 100});
    Image& image = *icon->Get<Image>();
    image.sprite = MakeSprite({64, 64}, {0, 0, 64, 64});
    image.preserveAspect = true;
    auto commands = Commands();
    // The largest square that fits 200 x 100 is 100 wide, which leaves 50 free on each side: 440 +
    // 50 = 490.
    ExpectNear(commands[0].corners[0], {490, 910});
    ExpectNear(commands[0].corners[2], {590, 1010});
    // Native size replaces the element's own 200 x 100 with the sprite's 64 x 64 pixels, read as
    // units.
    image.SetNativeSize();
    world.Tick();
    ExpectNear(RectOf(*icon)->Size(), {64, 64});
}

TEST_F(DrawTest, LabelsAskForTextWithBreaksAndBestFit) {
    Handle<Object> title = MakeElement("title", canvas, Vec2(0.5f), {0, 0}, {400, 100});
    Label& label = title->Add<Label>();
    label.text = "Level<br>Seven";
    label.fontSize = 80;
    label.outlineWidth = 6;
    const DrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::Text);
    // A text command holds an index into the list's separate array of texts, where the string,
    // font size and box are kept.
    const TextDraw& t = list.texts[list.commands[0].text];
    EXPECT_EQ(*t.text, "Level\nSeven");
    EXPECT_FLOAT_EQ(t.fontSize, 80);
    EXPECT_FLOAT_EQ(t.outlineWidth, 6);
    ExpectNear(t.box, {400, 100});
    // Two lines of 80 do not fit 100 high; best fit finds the largest size that does (50).
    label.bestFit = true;
    label.minSize = 20;
    const DrawList& fitted = ui.BuildDrawList();
    EXPECT_NEAR(fitted.texts[0].fontSize, 50.f, 0.1f);
    // Break tags are recognised in any of these spellings and letter cases, while other tags pass
    // through untouched.
    EXPECT_EQ(BreakLines("a<br/>b<BR />c<b>"), "a\nb\nc<b>");
}

}  // namespace
