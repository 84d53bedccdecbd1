/*
 * Drives buttons, toggles, sliders, scroll views and text fields with simulated pointer frames,
 * typed text and edit keys, then checks callbacks, values and screen rectangles. Each test builds
 * its elements under the canvas made in SetUp and mostly runs world.Tick() before the first
 * pointer frame, so that layout and hit testing have rectangles to work with. A gesture is a
 * sequence of frames: one with the pointer down, optional moves, and one with the release. The
 * scroll tests extend the basic fixture with a masked viewport and taller content, which their
 * drags then move.
 */
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

using namespace hearth;
using namespace hearth::ui;
using namespace hearth::ui::testing;

namespace {

class ControlsTest : public UiTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    // A tap takes two frames at the same spot, one with the pointer down and one reporting the
    // release, because a click needs both edges.
    void Tap(Vec2 at) {
        Tick(at, true);
        Tick(at, false, true);
    }
    Handle<Object> canvas;
    // Elements anchored at 0.5 with no offset are centred here, the middle of a 1080 x 1920
    // screen, so a tap at this point lands on them.
    const Vec2 centre{540, 960};
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileItAndEveryGroupAboveAreInteractable) {
    Handle<Object> panel = MakeElement("panel", canvas, Vec2(0.5f), {}, {600, 600});
    CanvasGroup& group = panel->Add<CanvasGroup>();
    Handle<Object> go = MakeImage("go", panel, Vec2(0.5f), {}, {300, 150});
    Button& button = go->Add<Button>();
    int clicks = 0;
    // The null first argument subscribes without an owner. The callback captures a local by
    // reference, so it must not fire after the test body ends.
    button.onClick.Subscribe(nullptr, [&] { ++clicks; });
    world.Tick();
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // A disabled button has to ignore both routes to a click, the pointer and a direct Click(), so
    // the count stays at 1 after trying each.
    button.interactable = false;
    Tap(centre);
    button.Click();
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // The button's own flag is on again here, so the group on the parent is the only thing that
    // can block this tap.
    group.interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    group.interactable = true;
    button.Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, PressTransitionsTintOrScaleOnRealTimeAndUndoOnRelease) {
    Handle<Object> tint = MakeImage("tint", canvas, Vec2(0.5f), {-300, 0}, {200, 200});
    Button& tinted = tint->Add<Button>();
    Handle<Object> squash = MakeImage("squash", canvas, Vec2(0.5f), {300, 0}, {200, 200});
    Button& scaled = squash->Add<Button>();
    scaled.transition = Transition::Scale;
    squash->SetLocalScale(2.f);  // Someone else's scale: the press multiplies it.
    // Stopping world time shows that the transitions run on real time: if they used scaled time,
    // the colour and scale would never move in the ticks below.
    world.SetTimeScale(0.f);
    world.Tick();

    Tick(centre + Vec2(-300, 0), true);
    // Ticks without arguments leave the press held, as the IsPressed() check after them shows, and
    // give the transition time to finish.
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_TRUE(tinted.IsPressed());
    EXPECT_NEAR(tint->Get<Image>()->tint.r, tinted.pressedColor.r, 1e-3f);
    Tick(centre + Vec2(-300, 0), false, true);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_NEAR(tint->Get<Image>()->tint.r, 1.f, 1e-3f);

    Tick(centre + Vec2(300, 0), true);
    for (int i = 0; i < 10; ++i) Tick();
    // The pressed factor of 0.9 applies to the scale the object already had, giving 1.8. Writing
    // 0.9 outright would lose the scale of 2, and the release could not restore it.
    EXPECT_NEAR(squash->LocalScale().x, 2.f * 0.9f, 1e-3f);
    Tick(centre + Vec2(300, 0), false, true);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_NEAR(squash->LocalScale().x, 2.f, 1e-3f);

    // Disabling needs no pointer event: the button moves to its disabled colour over the following
    // ticks.
    tinted.interactable = false;
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_NEAR(tint->Get<Image>()->tint.a, tinted.disabledColor.a, 1e-3f);
}

TEST_F(ControlsTest, TogglesInAGroupKeepExactlyOneOn) {
    Handle<Object> tabs = MakeElement("tabs", canvas, Vec2(0.5f), {}, {900, 200});
    ToggleGroup& group = tabs->Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Handle<Object> t = MakeImage("tab" + std::to_string(i), tabs, Vec2(0.5f), {-300.f + 300.f * i, 0}, {200, 200});
        Handle<Object> mark = MakeImage("mark", t);
        Toggle& toggle = t->Add<Toggle>();
        toggle.checkmark = mark->Get<Image>();
        // The initial state is set before the toggle joins the group and before anything
        // subscribes, so this setup adds nothing to the change counts.
        toggle.SetIsOn(i == 0);
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable is gone by the time a toggle
        // fires, while the vector of counts outlives the loop and is captured by reference.
        toggle.onValueChanged.Subscribe(nullptr, [&changes, i](bool) { ++changes[i]; });
        toggles.push_back(&toggle);
    }
    world.Tick();
    Tap(centre + Vec2(300, 0));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // One tap notifies two toggles, the one switched on and the one the group switched off. The
    // middle toggle was off throughout and hears nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(toggles[0]->checkmark->Enabled());
    EXPECT_TRUE(toggles[2]->checkmark->Enabled());
    Tap(centre + Vec2(300, 0));  // The one that is on stays on.
    EXPECT_TRUE(toggles[2]->IsOn());
    // With switching off allowed, the same tap that was refused above now clears the last active
    // toggle, leaving the group with none.
    group.allowSwitchOff = true;
    Tap(centre + Vec2(300, 0));
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAlongItsDirection) {
    Handle<Object> bar = MakeImage("bar", canvas, Vec2(0.5f), {}, {1000, 60});
    Handle<Object> area = MakeElement("area", bar);
    RectOf(*area)->Stretch();
    Handle<Object> fill = MakeImage("fill", area);
    // With no size of its own, the fill takes its extent from its anchors alone, and the slider
    // sets those from the value.
    RectOf(*fill)->SetSizeDelta(Vec2(0.f));
    Handle<Object> knob = MakeImage("knob", bar, Vec2(0.5f), {}, {60, 60});
    Slider& slider = bar->Add<Slider>();
    slider.fillRect = RectOf(*fill);
    slider.handleRect = RectOf(*knob);
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.Subscribe(nullptr, [&](float v) { seen.push_back(v); });
    world.Tick();
    // The bar is 1000 wide and centred on 540, so it starts at x = 40, and 260 units in is 2.6 on
    // the 0 to 10 range.
    Tick({40 + 260, 960}, true);  // 26 % along: rounds to 3.
    Tick({40 + 740, 960});        // Dragged to 74 %: 7.
    Tick({2000, 960});            // Past the end.
    Tick({2000, 960}, false, true);
    // Releasing at the far end leaves the value at 10, so it adds no second 10 to the list.
    EXPECT_EQ(seen, (std::vector<float>{3, 7, 10}));
    world.Tick();
    ExpectRect(RectOf(*fill)->ScreenRect(), {40, 930, 1000, 60});
    slider.direction = SliderDirection::RightToLeft;
    // The half rounds down to 2 here. Counted from the right edge at 1040, two tenths of 1000
    // units is 200, so the fill starts at x = 840 and the knob is centred there.
    slider.SetValue(2.5f);
    world.Tick();
    EXPECT_FLOAT_EQ(slider.Value(), 2.f);
    ExpectRect(RectOf(*fill)->ScreenRect(), {840, 930, 200, 60});
    ExpectNear(RectOf(*knob)->ScreenRect().Center(), {840, 960});
}

// Sets up a scroll view in which the content overhangs its viewport by 600 units. With anchor and
// pivot both at the top, Y() is 0 when the top shows and 600 when the bottom shows.
class ScrollTest : public ControlsTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first, as it creates the canvas that the viewport is placed
        // under.
        ControlsTest::SetUp();
        // A 400-high viewport showing the top of 1000-high content.
        view = MakeImage("view", canvas, Vec2(0.5f), {}, {400, 400});
        view->Add<RectMask>();
        list = MakeElement("list", view, {0.5f, 1.f}, {0, 0}, {400, 1000});
        RectOf(*list)->SetPivot({0.5f, 1.f});
        scroll = &view->Add<ScrollRect>();
        scroll->content = RectOf(*list);
        scroll->horizontal = false;
        // Drag steps in these tests are far longer than 5 units, so the first move already counts
        // as a drag.
        ui.Events().dragThreshold = 5.f;
        world.Tick();
    }
    float Y() { return RectOf(*list)->AnchoredPosition().y; }
    // Moves the pointer vertically in equal steps, one per frame, and releases at the end point.
    // The step count therefore sets the speed, which matters when inertia is on.
    void Drag(float from, float to, int steps) {
        Tick({540, from}, true);
        // Multiplying before dividing by the step count keeps this in floating point and puts the
        // last step on the end point.
        for (int i = 1; i <= steps; ++i) Tick({540, from + (to - from) * i / steps});
        Tick({540, to}, false, true);
    }
    Handle<Object> view, list;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, ClampedContentNeverLeavesTheViewport) {
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = false;
    // The full 300 arrives in Y(), so the distance used to pass the drag threshold is not lost.
    Drag(960, 1260, 6);  // Up by 300: shows further down.
    EXPECT_NEAR(Y(), 300, 1e-3f);
    Drag(960, 1460, 5);  // 500 more, but only 300 are left below.
    EXPECT_NEAR(Y(), 600, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.f, 1e-3f) << "at the bottom";
    Drag(960, 0, 8);  // Far the other way: stops at the top.
    EXPECT_NEAR(Y(), 0, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.f, 1e-3f);
    PointerFrame wheel;
    wheel.position = centre;
    wheel.scroll = {0, -3};  // Towards the bottom.
    Tick(wheel);
    // Three notches move the content 150 units, or 50 each, and a negative scroll raises Y().
    EXPECT_NEAR(Y(), 150, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.5f});
    // Normalized y runs from 1 at the top to 0 at the bottom, so 0.5 is half of the 600 overhang.
    EXPECT_NEAR(Y(), 300, 1e-3f);
}

TEST_F(ScrollTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    scroll->inertia = false;
    Tick({540, 960}, true);
    Tick({540, 560});  // Pulled 400 down past the top.
    float stretched = Y();
    EXPECT_LT(stretched, 0.f);
    EXPECT_GT(stretched, -400.f) << "less than the pull";
    Tick({540, 560}, false, true);
    // The spring works after the release even with inertia off, and has to bring both the offset
    // and the velocity to rest within these ticks.
    for (int i = 0; i < 60; ++i) Tick();
    EXPECT_NEAR(Y(), 0.f, 1e-3f);
    EXPECT_NEAR(scroll->Velocity().y, 0.f, 1e-3f);
}

TEST_F(ScrollTest, InertiaGlidesOnAndSlowsDown) {
    scroll->movementType = MovementType::Clamped;
    Drag(900, 1100, 4);  // 50 units a tick, released moving.
    float released = Y();
    Tick();
    float v1 = scroll->Velocity().y;
    EXPECT_GT(v1, 0.f);
    EXPECT_GT(Y(), released);
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_LT(scroll->Velocity().y, v1);
    // The long run lets the glide die out. Whether it stops by friction or at the edge, Y() may
    // not exceed the 600 overhang.
    for (int i = 0; i < 600; ++i) Tick();
    EXPECT_NEAR(scroll->Velocity().y, 0.f, 1e-3f);
    EXPECT_LE(Y(), 600.f + 1e-3f) << "clamped at the bottom";
}

TEST_F(ScrollTest, AButtonInsideScrollsRatherThanClicksWhenDragged) {
    Handle<Object> row = MakeImage("row", list, {0.5f, 1.f}, {0, -300}, {400, 200});  // 760..960 on screen.
    Button& button = row->Add<Button>();
    int clicks = 0;
    button.onClick.Subscribe(nullptr, [&] { ++clicks; });
    scroll->inertia = false;
    world.Tick();
    Drag(800, 900, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Y(), 100.f, 1e-3f);
    // The scroll moved the row up by 100, so its rectangle is brought up to date before the tap
    // aims at the new centre.
    world.Tick();
    Tap(RectOf(*row)->ScreenRect().Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AnInputFieldTakesTypedTextWithinItsRules) {
    Handle<Object> box = MakeImage("box", canvas, Vec2(0.5f), {}, {600, 100});
    Handle<Object> textObject = MakeElement("text", box);
    RectOf(*textObject)->Stretch();
    Label& label = textObject->Add<Label>();
    label.alignment = Alignment::MiddleLeft;
    Handle<Object> hint = MakeElement("hint", box);
    Label& placeholder = hint->Add<Label>();
    placeholder.text = "Name";
    InputField& field = box->Add<InputField>();
    field.textLabel = &label;
    field.placeholder = &placeholder;
    // The limit counts code points, not bytes: the ö takes two bytes in UTF-8 but uses one of the
    // five places.
    field.characterLimit = 5;
    std::vector<std::string> changes, ends;
    field.onValueChanged.Subscribe(nullptr, [&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.Subscribe(nullptr, [&](const std::string& s) { ends.push_back(s); });
    world.Tick();

    ui.Events().FeedText("ignored");  // Not selected yet.
    Tap(centre);
    ASSERT_TRUE(field.IsFocused());
    // The newline is dropped without ending the edit. Left then puts the caret before the ö, so
    // "ay" gives "Mayö", and only the "b" of "belle" still fits.
    ui.Events().FeedText("Mö\n");
    ui.Events().FeedKey(EditKey::Left);
    ui.Events().FeedText("ay");
    ui.Events().FeedText("belle");  // Cut at five code points.
    EXPECT_EQ(field.Text(), "Maybö");
    EXPECT_EQ(field.Caret(), 4);
    ui.Events().FeedKey(EditKey::Backspace);
    EXPECT_EQ(field.Text(), "Mayö");
    world.Tick();
    EXPECT_EQ(label.text, "Mayö");
    EXPECT_FALSE(placeholder.Enabled());
    // The caret is drawn after the label's text: three letters of 20 units in from the left.
    const DrawList& list = ui.BuildDrawList();
    const DrawCommand& caret = list.commands.back();
    // Averaging the two lower corners gives the caret's middle. The box starts at 540 - 300 = 240,
    // and the caret stands after "May".
    EXPECT_NEAR((caret.corners[0].x + caret.corners[1].x) * 0.5f, 240 + 3 * 20, 1e-3f);
    ui.Events().FeedKey(EditKey::Enter);
    EXPECT_FALSE(field.IsFocused());
    // Each feed that alters the text reports once, however many characters it brings. The ignored
    // text and the Left key report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Mö", "Mayö", "Maybö", "Mayö"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Mayö"}));

    // Numbers only; Escape restores what editing began with.
    field.contentType = ContentType::Integer;
    // Set before the tap, so that this is the text the edit begins with and Escape goes back to.
    field.SetText("");
    Tap(centre);
    // Characters are filtered one by one: the letter goes, and so does the second minus, as a sign
    // is accepted only at the front.
    ui.Events().FeedText("-1a2-3");
    EXPECT_EQ(field.Text(), "-123");
    ui.Events().FeedKey(EditKey::Escape);
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(placeholder.Enabled());
    // Passwords show as stars.
    field.contentType = ContentType::Password;
    field.SetText("abc");
    // The label changes within SetText, with no tick in between, while the field itself still
    // holds the real text.
    EXPECT_EQ(label.text, "***");
    // Tapping elsewhere ends the edit too.
    Tap(centre);
    Tap({100, 100});
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
