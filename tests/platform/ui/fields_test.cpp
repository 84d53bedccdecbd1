/*
 * Checks how UI components are reached as data: made by name from a registry, described field by
 * field, cloned, and filled in from content nodes. The same description of fields serves the
 * lister and the reader used here. The clone test builds a whole screen, so that references within
 * the copied tree can be told apart from one that points outside it.
 */
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

using namespace hearth;
using namespace hearth::ui;
using namespace hearth::ui::testing;

namespace {

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, and each
// test makes its canvas itself.
class FieldsTest : public UiTest {};

TEST_F(FieldsTest, EveryUiComponentIsKnownByNameAndListsItsFields) {
    // Content builds screens by these names; each type must list what content may set.
    const char* names[] = {"RectTransform",
                           "Canvas",
                           "CanvasScaler",
                           "CanvasGroup",
                           "Image",
                           "RawImage",
                           "RectMask",
                           "Label",
                           "LayoutElement",
                           "HorizontalLayoutGroup",
                           "VerticalLayoutGroup",
                           "GridLayoutGroup",
                           "ContentSizeFitter",
                           "Button",
                           "Toggle",
                           "ToggleGroup",
                           "Slider",
                           "ScrollRect",
                           "InputField"};
    Handle<Object> canvas = MakeCanvas();
    for (const char* name : names) {
        const ComponentType* type = ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // Both assertions stop the test before a missing type or maker would be used below.
        ASSERT_TRUE(type->make) << name;
        // The object is created bare, without a RectTransform, so the check at the end of the loop
        // shows that attaching the component supplies one.
        Handle<Object> o = world.Create(name, canvas);
        Component& c = o->Attach(type->make());
        std::vector<std::string> fields;
        // In this mode Describe() only writes field names into the vector; it needs no content to
        // read from.
        Fields lister = Fields::Lister(fields);
        c.Describe(lister);
        // RectMask is the one type excused from listing fields, so a new component without any
        // would fail here.
        if (std::string(name) != "RectMask") EXPECT_FALSE(fields.empty()) << name;
        EXPECT_NE(o->Get<RectTransform>(), nullptr) << name << " brings its element";
    }
    EXPECT_TRUE(AssetRegistry::Has("Sprite"));
    // Runs a frame with one of each component present and their references still unset, which they
    // have to cope with.
    world.Tick();
}

TEST_F(FieldsTest, ACopiedScreenKeepsItsSettingsAndPointsAtItsOwnParts) {
    Handle<Object> canvas = MakeCanvas();
    // Built inactive, so the original stays out of the frame below and only the activated copy
    // takes part.
    Handle<Object> screen = world.CreateInactive("screen", canvas);
    screen->Add<RectTransform>().Place({0.5f, 1.f}, {0, -200}, {800, 600});
    screen->Add<CanvasGroup>().alpha = 0.7f;
    Handle<Object> view = MakeImage("view", screen);
    ScrollRect& scroll = view->Add<ScrollRect>();
    scroll.movementType = MovementType::Clamped;
    Handle<Object> content = MakeElement("content", view);
    // This reference points inside the screen, as the slider's fill does. Cloning must redirect
    // both, or the copy would move parts of the original.
    scroll.content = RectOf(*content);
    auto& column = content->Add<VerticalLayoutGroup>();
    column.spacing = 12;
    column.padding.top = 30;
    Handle<Object> title = MakeElement("title", content);
    Label& label = title->Add<Label>();
    label.text = "Shop";
    label.bestFit = true;
    Handle<Object> sliderObject = MakeImage("slider", screen);
    Handle<Object> fill = MakeImage("fill", sliderObject);
    Slider& slider = sliderObject->Add<Slider>();
    slider.fillRect = RectOf(*fill);
    slider.maxValue = 5;
    Handle<Object> outside = MakeElement("outside", canvas);
    Handle<Object> toggleObject = MakeImage("toggle", screen);
    Toggle& toggle = toggleObject->Add<Toggle>();
    // The group lives on an object beside the screen, so the clone has no counterpart for it to be
    // redirected to.
    ToggleGroup& sharedGroup = outside->Add<ToggleGroup>();
    toggle.SetGroup(&sharedGroup);

    // The clone is taken after the fields and references have been set, since it copies the state
    // of this moment.
    Handle<Object> copy = world.Clone(screen, canvas);
    copy->SetActive(true);
    world.Tick();
    EXPECT_EQ(copy->Get<RectTransform>()->AnchoredPosition(), Vec2(0, -200));
    EXPECT_FLOAT_EQ(copy->Get<CanvasGroup>()->alpha, 0.7f);
    // Paths are resolved from the copy, so these look up the copied children and not the originals
    // of the same name.
    ScrollRect& scrollCopy = *copy->Find("view")->Get<ScrollRect>();
    EXPECT_EQ(scrollCopy.movementType, MovementType::Clamped);
    EXPECT_EQ(scrollCopy.content.Get(), RectOf(*copy->Find("view/content"))) << "remapped into the copy";
    EXPECT_FLOAT_EQ(copy->Find("view/content")->Get<VerticalLayoutGroup>()->spacing, 12);
    EXPECT_FLOAT_EQ(copy->Find("view/content")->Get<VerticalLayoutGroup>()->padding.top, 30);
    Label& labelCopy = *copy->Find("view/content/title")->Get<Label>();
    EXPECT_EQ(labelCopy.text, "Shop");
    EXPECT_TRUE(labelCopy.bestFit);
    Slider& sliderCopy = *copy->Find("slider")->Get<Slider>();
    EXPECT_EQ(sliderCopy.fillRect.Get(), RectOf(*copy->Find("slider/fill")));
    EXPECT_FLOAT_EQ(sliderCopy.maxValue, 5);
    // A reference outside the copied screen stays where it was.
    Toggle& toggleCopy = *copy->Find("toggle")->Get<Toggle>();
    toggleCopy.SetIsOn(true);
    // The copied toggle turns up as active in the original group, which shows that it kept the
    // reference and also joined the group.
    EXPECT_EQ(sharedGroup.ActiveToggle(), &toggleCopy);
}

TEST_F(FieldsTest, ContentMayPlaceAnElementByOffsets) {
    Handle<Object> canvas = MakeCanvas();
    Handle<Object> panel = world.CreateInactive("panel", canvas);
    RectTransform& rt = panel->Add<RectTransform>();
    // Anchors at opposite corners make the offsets act as margins. A negative maximum offset moves
    // the right and top edges inwards.
    TestNode node = TestNode::Members({
        {"anchorMin", TestNode::List({0, 0})},
        {"anchorMax", TestNode::List({1, 1})},
        {"offsetMin", TestNode::List({40, 30})},
        {"offsetMax", TestNode::List({-40, -60})},
    });
    TestContext context;
    ReadDescribed(node, rt, context);
    EXPECT_TRUE(context.errors.empty());
    panel->SetActive(true);
    world.Tick();
    // Width is 1080 - 40 - 40 = 1000 and height is 1920 - 30 - 60 = 1830.
    ExpectRect(rt.ScreenRect(), {40, 30, 1000, 1830});
    ExpectNear(rt.OffsetMax(), {-40, -60});

    TestNode wrong = TestNode::Members({{"anchorMin", TestNode("left")}, {"pivott", TestNode::List({0, 0})}});
    ReadDescribed(wrong, rt, context);
    // The context was still free of errors after the first read, so both of these come from the
    // second. Reading goes on after the first error, or only one would be counted.
    EXPECT_EQ(context.errors.size(), 2u) << "a wrong type and an unknown field";
}

}  // namespace
