// The level widgets on the game's own scene: the order bubble over the head customer and its start target, the
// ingredients to collect, the speed meter, the roll stash, the rate bar's holder, the noodle button and the level
// label; and that a widget shown again while it slides or shrinks away stays on.

#include "ui/buttons/start_level_button.h"
#include "ui/screens/screen_start_game.h"
#include "ui/widgets/ingredients_container.h"
#include "ui/widgets/widget_collect_ingredient.h"
#include "ui/widgets/widget_decorating_rate.h"
#include "ui/widgets/widget_noodles_button.h"
#include "ui/widgets/widget_order.h"
#include "ui/widgets/widget_phase_placeholders.h"
#include "ui/widgets/widget_progress_bar.h"
#include "ui/widgets/widget_sushi_stash.h"
#include "ui/widgets/widget_x_boost.h"
#include "world/customers/person.h"
#include "world/customers/persons_queue.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "core/camera/eye.h"
#include "core/conductors/debug/widgets_page.h"
#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/console/console.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Order = LevelData::LevelOrderType;
using Kind = IngredientTypes;

// Knows a single key and answers every other one with an empty string, so the only translated text
// the widgets can get here is the level label's pattern. The `{0}` is where the number goes: level
// 7 has to come out as "Level 7".
struct TextQuibKit : hearth::testing::QuietQuibKit {
    bool hasLocalizedMessage(std::string_view key) const override { return key == "widget_level"; }
    std::string getLocalizedString(std::string_view key) const override {
        return hasLocalizedMessage(key) ? "Level {0}" : "";
    }
};

// Every test gets the whole main scene, and the widgets are found through UIScreens, not built by
// hand. Tests steer the widgets by writing to the live level data through `level`, which is why a
// copy is kept and put back afterwards.
class LevelWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to run before the installs and before PlayerData is written, or it would undo them.
        hearth::statics::ResetAll();
        hearth::testing::InstallScriptedChannel();
        auto publisher = std::make_unique<TextQuibKit>();
        // Hooked up to `published` while the test still owns it, because the pointer is empty once
        // it has been moved into Install.
        publisher->events = &published;
        publisher->started = true;
        QuibKit::Install(std::move(publisher));
        // Written before the scene is instantiated, so anything that reads the level while the
        // scene comes up finds 1.
        PlayerData::Instance().level = 1;
        scene = content.Instantiate("scenes/Main");
        ASSERT_TRUE(scene);
        level = Runtime::Instance().CurrentLevelData();
        ASSERT_TRUE(level);
        // Copies the data and not the pointer. Tests change `rewardLevel`, `_levelType` and
        // `_orderType` in place, and a second shared pointer would just see the same changes.
        saved = *level;
        Ticks(2);
    }
    void TearDown() override {
        // `level` is null when SetUp stopped at one of its assertions, since TearDown runs even
        // then.
        if (level) *level = saved;  // the level asset is shared by the whole run
        Xr::Install(nullptr);
        // The installed kit holds a pointer to `published`, which dies with the fixture, so it
        // must be gone before that.
        QuibKit::Install(nullptr);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // Counts sixty ticks to a second. The added half rounds to the nearest tick, so 1.4 seconds
    // gives 84 even if the float product lands just under it.
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds * 60.f + 0.5f)); }
    template <class T>
    static T& Widget() {
        // An ASSERT can't be used here because it returns without a value. A missing widget is
        // reported, but the next line still dereferences it, so ask only for widgets the main
        // scene holds.
        T* widget = UIScreens::Instance().GetElement<T>();
        EXPECT_TRUE(widget);
        return *widget;
    }
    /// Where a world point shows, in screen units.
    static hearth::Vec2 ScreenOf(hearth::Vec3 world) {
        // The depth is dropped. Both overloads answer in the same screen units, so a world point
        // and a UI element can be compared directly.
        hearth::Vec3 screen = Eye::Instance().MainCamera()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    /// Where a UI element's pivot shows, in screen units.
    static hearth::Vec2 ScreenOf(const hearth::ui::RectTransform& rect) {
        // The local origin of a rect is its pivot, and the w of 1 makes the matrix apply its
        // translation as well.
        hearth::Vec4 at = rect.LocalToScreen() * hearth::Vec4(0.f, 0.f, 0.f, 1.f);
        return {at.x, at.y};
    }
    // Matching by prefix ignores whatever an event carries after its name.
    static int Count(const std::vector<std::string>& events, const std::string& prefix) {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.starts_with(prefix); }));
    }

    // Members are destroyed in reverse order, so the level, the scene handle and the content all
    // go before the world.
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::test::LogRecorder log;
    std::vector<std::string> published;
    hearth::Handle<hearth::Object> scene;
    std::shared_ptr<LevelData> level;
    LevelData saved;
};

// The bubble is checked in two ways: which anchor it follows, and whether its pivot lands within
// one screen unit of that anchor seen through the main camera.
TEST_F(LevelWidgetsTest, TheOrderBubbleShowsTheOrderOverTheHeadCustomerAndMovesToTheNextOneWhenItGoes) {
    WidgetOrder& bubble = Widget<WidgetOrder>();
    ASSERT_TRUE(bubble.IsShowing()) << "it belongs to the start screen";
    // Covers the half-second delay and the pop itself; checked sooner, the cloud would not be at
    // full scale yet.
    Seconds(1.f);
    EXPECT_NEAR(bubble.orderCloud->Owner().LocalScale().x, 1.f, 1e-3f) << "popped up after half a second";
    auto roll = content.Load<UIElements::OrderIcon>("ui/order_icons/roll");
    EXPECT_EQ(bubble.orderImage->sprite, roll->iconSprite);

    PersonsQueue* queue = GameCycle::Instance().ActivePersonsQueue();
    // Two customers are needed because the second has to take over as head further down.
    ASSERT_TRUE(queue && queue->Persons().size() >= 2);
    Person* head = queue->FirstPersonInQueue();
    EXPECT_EQ(bubble.CharacterHeadBone(), head->OrderBubbleAnchor());
    // The offset is in world space, so it is added before the projection and not to the screen
    // point.
    hearth::Vec2 expected = ScreenOf(head->OrderBubbleAnchor()->Position() + bubble.bubbleOffset);
    hearth::Vec2 shown = ScreenOf(*bubble.orderCloud);
    EXPECT_NEAR(shown.x, expected.x, 1.f);
    EXPECT_NEAR(shown.y, expected.y, 1.f);

    // The head leaves the order, walks away and goes: the bubble takes the customer now at the head at once.
    Person* next = queue->Persons()[1].Get();
    // `next` was read from index 1 before this call, because freeing the head moves that customer
    // to the front of the queue.
    queue->FreePersonFromOrder();
    Ticks(1);
    ASSERT_EQ(queue->FirstPersonInQueue(), next);
    EXPECT_EQ(bubble.CharacterHeadBone(), next->OrderBubbleAnchor()) << "not the one walking away";
    // The old head goes only after the bubble has moved on, which shows that the bubble no longer
    // depends on it. `head` must not be used from here.
    world.Destroy(head->OwnerHandle());
    Ticks(2);
    EXPECT_EQ(bubble.CharacterHeadBone(), next->OrderBubbleAnchor());
    // Projected again because both the customer and the bubble may have moved since the first
    // measurement.
    expected = ScreenOf(next->OrderBubbleAnchor()->Position() + bubble.bubbleOffset);
    shown = ScreenOf(*bubble.orderCloud);
    EXPECT_NEAR(shown.x, expected.x, 1.f);
    EXPECT_NEAR(shown.y, expected.y, 1.f);
}

// The fourth row has both an order with a default and an icon of its own, and the level's icon
// must win. NONE has no default, so the answer is null.
TEST_F(LevelWidgetsTest, TheBubblesIconIsTheLevelsOwnElseTheDefaultOfItsOrder) {
    WidgetOrder& bubble = Widget<WidgetOrder>();
    auto own = content.Load<UIElements::OrderIcon>("ui/order_icons/soup");
    struct Case {
        Order order;
        std::shared_ptr<UIElements::OrderIcon> levelIcon;
        std::string expected;
    } cases[] = {{Order::ROLL, nullptr, "ui/order_icons/roll"},
                 {Order::Nigiri, nullptr, "ui/order_icons/nigiri"},
                 {Order::Salat, nullptr, "ui/order_icons/salad"},
                 {Order::ROLL, own, "ui/order_icons/soup"},
                 {Order::NONE, nullptr, ""}};
    for (const Case& c : cases) {
        // A local LevelData, so the cases never touch the shared level asset.
        LevelData data;
        data._orderType = c.order;
        data.orderIcon = c.levelIcon;
        std::shared_ptr<UIElements::OrderIcon> icon = bubble.OrderIconFor(&data);
        // This compares pointers, not contents, so it also relies on the content loader returning
        // the same object each time a path is loaded.
        EXPECT_EQ(icon, c.expected.empty() ? nullptr : content.Load<UIElements::OrderIcon>(c.expected))
            << hearth::EnumName(c.order);
    }
}

TEST_F(LevelWidgetsTest, ATapOnTheBubbleStartsTheLevelOnceAsTheStartButtonDoes) {
    Seconds(1.f);
    WidgetOrder& bubble = Widget<WidgetOrder>();
    ScreenStartGame& start = Widget<ScreenStartGame>();
    // Without a listener to begin with, the count of zero after the tap would prove nothing.
    ASSERT_GE(bubble.StartLevelButton()->onClick.ListenerCount(), 1u) << "the roll button listens";
    bubble.StartLevelButton()->OnPointerClick({});
    EXPECT_EQ(bubble.StartLevelButton()->onClick.ListenerCount(), 0u) << "one start clears every listener";
    EXPECT_FALSE(start.rollButton->IsClickable());
    // Further taps on both buttons, in the same frame as the first, must not start the level
    // again; the single published event below confirms it.
    bubble.StartLevelButton()->OnPointerClick({});
    start.rollButton->OnPointerClick({});
    Seconds(1.5f);
    EXPECT_EQ(Count(published, "level started"), 1);
    EXPECT_NE(UIScreens::Instance().CurrentScreen(), TypeScreen::START_GAME);
    EXPECT_FALSE(bubble.IsShowing());
}

// A hide that is still animating must not switch the object off once a newer Show has run. All
// five widgets go through the same show, hide, show sequence.
TEST_F(LevelWidgetsTest, AWidgetShownAgainWhileItGoesAwayStaysOn) {
    WidgetOrder& bubble = Widget<WidgetOrder>();
    WidgetProgressBar& label = Widget<WidgetProgressBar>();
    WidgetCollectIngredient& collect = Widget<WidgetCollectIngredient>();
    WidgetXBoost& boost = Widget<WidgetXBoost>();
    WidgetNoodlesButton& noodles = Widget<WidgetNoodlesButton>();
    std::vector<IScreenElement*> widgets = {&bubble, &label, &collect, &boost, &noodles};
    for (IScreenElement* widget : widgets) widget->Show(false);
    // Long enough for the slowest entrance, the noodle button, which starts growing only after
    // more than a second.
    Seconds(2.f);
    for (IScreenElement* widget : widgets) widget->Hide(false);
    // Only three frames, so the hide animations are still under way. `IsShowing` must already be
    // false then, although the objects are switched off later.
    Ticks(3);
    for (IScreenElement* widget : widgets)
        EXPECT_FALSE(widget->IsShowing()) << dynamic_cast<hearth::Component*>(widget)->Owner().Name();
    for (IScreenElement* widget : widgets) widget->Show(false);
    // Well past the moment the interrupted hides would have ended, so a leftover ending would have
    // switched its widget off by now.
    Seconds(2.f);
    for (IScreenElement* widget : widgets) EXPECT_TRUE(widget->IsShowing());
    for (hearth::Component* c : std::vector<hearth::Component*>{&bubble, &label, &collect, &boost, &noodles})
        EXPECT_TRUE(c->Owner().ActiveSelf()) << c->Owner().Name();
    EXPECT_NEAR(bubble.orderCloud->Owner().LocalScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(noodles.NextButton()->Owner().LocalScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(hearth::ui::RectOf(label.Owner())->AnchoredPosition().y, 0.f, 1e-3f);

    // The noodle button is left out because its Hide shrinks it first even when asked to be
    // instant.
    for (IScreenElement* widget : {static_cast<IScreenElement*>(&bubble), static_cast<IScreenElement*>(&label),
                                   static_cast<IScreenElement*>(&collect), static_cast<IScreenElement*>(&boost)})
        widget->Hide(true);
    for (hearth::Component* c : std::vector<hearth::Component*>{&bubble, &label, &collect, &boost})
        EXPECT_FALSE(c->Owner().ActiveSelf()) << "at once: " << c->Owner().Name();
}

TEST_F(LevelWidgetsTest, TheLevelLabelCountsRegularLevelsAndNamesTheRewardGuest) {
    WidgetProgressBar& label = Widget<WidgetProgressBar>();
    // The label takes its number from `usualLevel`; the other counter, `level`, was set to 1 in
    // SetUp and must not show up here.
    PlayerData::Instance().usualLevel = 7;
    label.Show(false);
    EXPECT_TRUE(label.levelRoot->ActiveSelf());
    EXPECT_FALSE(label.vipGuestRoot->ActiveSelf());
    EXPECT_EQ(label.levelLabel->Label()->text, "Level 7");
    // No tick has run since Show, so this is the start of the slide; 0.6 seconds later the label
    // must be at rest at 0.
    EXPECT_NEAR(hearth::ui::RectOf(label.Owner())->AnchoredPosition().y, WidgetProgressBar::kAwayY, 1e-3f);
    Seconds(0.6f);
    EXPECT_NEAR(hearth::ui::RectOf(label.Owner())->AnchoredPosition().y, 0.f, 1e-3f);
    // The reward flag is read when the widget is shown, so the label has to be shown again to
    // switch its roots.
    level->rewardLevel = true;
    label.Show(true);
    EXPECT_FALSE(label.levelRoot->ActiveSelf());
    EXPECT_TRUE(label.vipGuestRoot->ActiveSelf());
}

TEST_F(LevelWidgetsTest, CollectedIngredientsFillTheirRingAndAreDoneOnTheUpdateAfterTheFullOne) {
    WidgetCollectIngredient& collect = Widget<WidgetCollectIngredient>();
    // The first list holds the wanted kinds and the second the bad ones. Both end up in the same
    // panel, hence three children below.
    collect.RegisterIngredientTypes({Kind::Rice, Kind::Salmon}, {Kind::Foil});
    collect.Show(false);
    Ticks(1);
    IngredientCollectItem* rice = collect.Item(Kind::Rice);
    IngredientCollectItem* foil = collect.Item(Kind::Foil);
    ASSERT_TRUE(rice && foil && collect.Item(Kind::Salmon));
    EXPECT_EQ(collect._goodMainPanelTransform->Owner().Children().size(), 3u);
    EXPECT_EQ(rice->ProgressFillAmount(), 0.f);
    EXPECT_EQ(rice->_ingredientImage->sprite, content.Load<hearth::ui::Sprite>("ui/sprites/ingredient_rice"))
        << "its own picture";
    EXPECT_TRUE(foil->IsBad());
    EXPECT_TRUE(foil->_crossImage->Owner().ActiveSelf());
    EXPECT_FALSE(rice->_crossImage->Owner().ActiveSelf());

    // The first update to 1 fills the ring without completing it, and the second one completes it.
    // In the last row -0.2 is clamped to an empty ring, yet the item stays completed.
    struct Step {
        float progress;
        float fill;
        bool done;
    } steps[] = {{0.5f, 0.5f, false}, {1.f, 1.f, false}, {1.f, 1.f, true}, {-0.2f, 0.f, true}};
    for (const Step& s : steps) {
        collect.SetProgressValueOfIngredient(Kind::Rice, s.progress);
        EXPECT_EQ(rice->ProgressFillAmount(), s.fill) << s.progress;
        EXPECT_EQ(rice->IsCompleted(), s.done) << s.progress;
    }
    Seconds(0.3f);
    EXPECT_NEAR(rice->okImage->Owner().LocalScale().x, 1.f, 1e-3f) << "the tick shows";
    // Clamped at the top too: 1.7 leaves the ring at 1.
    collect.SetProgressValueOfIngredient(Kind::Salmon, 1.7f);
    EXPECT_EQ(collect.Item(Kind::Salmon)->ProgressFillAmount(), 1.f);
    collect.SetProgressValueOfIngredient(Kind::Foil, 0.3f);
    EXPECT_EQ(foil->ProgressFillAmount(), 1.f) << "a bad one only jumps";
    collect.SetProgressValueOfIngredient(Kind::Nori, 0.5f);  // not in the order: ignored
    collect.UpdateBadIngredient(Kind::Nori);

    // A new order drops the old items; a kind without a picture is logged and left out.
    IngredientsContainer::Instance().ingredients.erase(
        std::remove_if(IngredientsContainer::Instance().ingredients.begin(),
                       IngredientsContainer::Instance().ingredients.end(),
                       [](const IngredientsContainer::Ingredient& row) { return row.type == Kind::Gold; }),
        IngredientsContainer::Instance().ingredients.end());
    // Cleared so that the message looked for can only come from the registration on the next line.
    log.lines.clear();
    collect.RegisterIngredientTypes({Kind::Nori, Kind::Gold}, {});
    EXPECT_TRUE(log.Contains("Pallete is not found."));
    // Counted after a tick, when the three old items have left the panel. Only Nori remains, as
    // Gold got no item.
    Ticks(1);
    EXPECT_EQ(collect._goodMainPanelTransform->Owner().Children().size(), 1u);
    EXPECT_FALSE(collect.Item(Kind::Rice));
    EXPECT_FALSE(collect.Item(Kind::Gold));
    collect.SetProgressValueOfIngredient(Kind::Gold, 1.f);

    // Hidden first, so that finding the widget inactive below means the Show on a bonus level was
    // turned down.
    collect.Hide(true);
    level->_levelType = LevelData::LevelTypes::Bonus;
    collect.Show(false);
    EXPECT_FALSE(collect.Owner().ActiveSelf()) << "no ingredients on a bonus level";
}

TEST_F(LevelWidgetsTest, TheSpeedMeterShowsTheStepTakesItsColourAndDrainsToTheRest) {
    WidgetXBoost& boost = Widget<WidgetXBoost>();
    boost.Show(true);
    Ticks(1);
    const std::vector<hearth::Color>& colours = boost._xColors;
    ASSERT_GE(colours.size(), 4u);
    EXPECT_EQ(boost._xValue->text, "1");
    EXPECT_EQ(boost._progressFill->color, colours[0]);
    struct Step {
        float value;
        const char* label;
        float fill;
        int colour;
    } steps[] = {{0.4f, "1", 0.4f, 0}, {1.f, "2", 1.f, 1}, {1.3f, "2", 0.3f, 1}, {2.25f, "3", 0.3f, 2}};
    for (const Step& s : steps) {
        boost.SetProgressValue(s.value);
        EXPECT_EQ(boost._xValue->text, s.label) << s.value;
        // The tolerance is loose because the fill may still be draining just after a step is
        // crossed; the exact rest is checked once the loop is over.
        EXPECT_NEAR(boost.ProgressFillAmount(), s.fill, 0.07f) << s.value;
        EXPECT_EQ(boost._xTitle->color, colours[s.colour]) << s.value;
        EXPECT_EQ(boost._progressFill->color, colours[s.colour]) << s.value;
        Ticks(1);
    }
    Ticks(1);
    EXPECT_NEAR(boost.ProgressFillAmount(), 0.25f, 1e-5f) << "drained to the rest";
    EXPECT_FALSE(boost.IsInResetProcess());

    // Several steps in one frame: the colour is the step reached.
    boost.SetProgressValue(0.5f);
    // No tick runs between the two values, so the meter goes from step 0 to step 3 in one go and
    // must take colour 3, not the colour of the next step up.
    boost.SetProgressValue(3.5f);
    EXPECT_EQ(boost._xValue->text, "4");
    EXPECT_EQ(boost._xTitle->color, colours[3]);
    Seconds(0.5f);
    EXPECT_NEAR(boost.ProgressFillAmount(), 0.5f, 1e-5f);
    // The label keeps counting, but the colour index has to stop at the last entry or it would
    // read past the end of the list.
    boost.SetProgressValue(1000.f);  // far past the colours: the last holds
    EXPECT_EQ(boost._xValue->text, "1001");
    boost.SetProgressValue(2.5f);
    boost.Show(true);  // shown again mid-run, as after a pause: the next value repaints its step
    EXPECT_EQ(boost._xTitle->color, colours[0]);
    // The same value as before the Show, which had set the colour back to the first. The meter
    // must therefore repaint even though the value did not change.
    boost.SetProgressValue(2.5f);
    EXPECT_EQ(boost._xTitle->color, colours[2]);
    EXPECT_EQ(boost._xValue->text, "3");

    boost.Hide(true);
    boost.SetProgressValue(2.f);
    EXPECT_EQ(boost._xValue->text, "3") << "nothing while it is off";
    level->_levelType = LevelData::LevelTypes::Bonus;
    level->_orderType = Order::Noodles;
    boost.Show(true);
    EXPECT_FALSE(boost.Owner().ActiveSelf()) << "a bonus level that is not a roll has no meter";
    // Only the order type differs from the refused case, so on a bonus level the roll order alone
    // decides that the meter appears.
    level->_orderType = Order::ROLL;
    boost.Show(true);
    EXPECT_TRUE(boost.Owner().ActiveSelf());
}

TEST_F(LevelWidgetsTest, StashedPiecesFillFromTheRightAndFlyOntoTheirRollsOnScreen) {
    WidgetSushiStash& stash = Widget<WidgetSushiStash>();
    stash.Show(true);
    const int size = stash.maxStashSize;
    ASSERT_EQ(static_cast<int>(stash.StashItems().size()), size);
    // Three pieces are added in one frame, so their landings overlap.
    for (int i = 0; i < 3; ++i) stash.UpdateSushiStash();
    Seconds(0.6f);
    // Pieces take the last slot first and work towards the front, so three of them light the last
    // three slots.
    for (int k = 0; k < size; ++k) EXPECT_EQ(stash.StashItems()[k]->Enabled(), k >= size - 3) << "slot " << k;
    EXPECT_FALSE(stash.stashAnimRect->Owner().ActiveSelf()) << "the landing is over";

    // Three rolls on the counter, left to right.
    std::vector<hearth::Handle<hearth::Object>> rolls;
    for (int i = 0; i < 3; ++i) {
        rolls.push_back(world.Create("Roll " + std::to_string(i)));
        // Placed around the start button's world position at x offsets -1, 0 and 1, each raised by
        // 0.5.
        rolls.back()->SetPosition(Eye::Instance().StartButtonPosition()->Position() +
                                  hearth::Vec3(-1.f + static_cast<float>(i), 0.5f, 0.f));
    }
    // Returns how long the flight takes. The count drops to zero at once, while the images are
    // still on their way.
    EXPECT_EQ(stash.DiscardSushiStash(rolls), 0.5f);
    EXPECT_EQ(stash.ActiveStashItemsCount(), 0);
    // Waits just the time returned, to catch the pieces as they arrive and before they have faded
    // out.
    Seconds(0.5f);
    for (int i = 0; i < 3; ++i) {
        // Slots are emptied in the order they were filled, so the last slot flies to the first
        // roll, the one before it to the second, and so on.
        const hearth::ui::RectTransform& piece = *hearth::ui::RectOf(stash.StashItems()[size - 1 - i]->Owner());
        hearth::Vec2 expected = ScreenOf(rolls[i]->Position());
        hearth::Vec2 shown = ScreenOf(piece);
        EXPECT_NEAR(shown.x, expected.x, 2.f) << "piece " << i << " over roll " << i;
        EXPECT_NEAR(shown.y, expected.y, 2.f) << "piece " << i;
    }
    Seconds(0.6f);
    for (int k = 0; k < size; ++k) EXPECT_FALSE(stash.StashItems()[k]->Enabled()) << "faded and empty: " << k;
    EXPECT_EQ(stash.DiscardSushiStash(rolls), 0.f) << "nothing left to fly";

    // A full stash takes no more, and a reset empties it at once.
    for (int i = 0; i < size + 2; ++i) stash.UpdateSushiStash();
    EXPECT_EQ(stash.ActiveStashItemsCount(), size);
    // Reset in the same frame as the additions, with the landings still pending. The wait that
    // follows covers the time in which they would have lit their slots.
    stash.ResetStash();
    Seconds(0.6f);
    EXPECT_EQ(stash.ActiveStashItemsCount(), 0);
    for (int k = 0; k < size; ++k) EXPECT_FALSE(stash.StashItems()[k]->Enabled()) << "a stopped landing lights nothing";
}

TEST_F(LevelWidgetsTest, EachShowingOfTheRateWidgetMakesAFreshBar) {
    WidgetDecoratingRate& rate = Widget<WidgetDecoratingRate>();
    rate.Hide(false);  // no bar yet: nothing to hide
    EXPECT_FALSE(rate.DecorateProgressBar());
    rate.Show(true);
    DecorateProgressBar* first = rate.DecorateProgressBar();
    ASSERT_TRUE(first);
    first->SetGreenFill(0.5f, true);
    Ticks(1);
    EXPECT_EQ(first->level(), 1);
    // A handle is kept because it turns false once the object is destroyed, whereas the raw
    // pointer `first` can't tell.
    hearth::Handle<hearth::Object> old = first->OwnerHandle();
    rate.Show(false);
    ASSERT_TRUE(rate.DecorateProgressBar());
    // The old bar is still alive here, so the new one can't have been given the same address.
    EXPECT_NE(rate.DecorateProgressBar(), first);
    EXPECT_EQ(rate.DecorateProgressBar()->level(), 0);
    Seconds(0.3f);
    EXPECT_TRUE(old) << "the last bar stays a moment";
    // Half a second in total since the second Show, by which time the old bar must be gone.
    Seconds(0.2f);
    EXPECT_FALSE(old);
    // Hide works on the bar's own object and leaves the holder active.
    rate.Hide(false);
    Seconds(0.3f);
    EXPECT_TRUE(rate.Owner().ActiveSelf()) << "the widget stays on";
    EXPECT_FALSE(rate.DecorateProgressBar()->Owner().ActiveSelf());

    // With no template, Show must also let go of the earlier bar and not keep offering it. The
    // Hide that follows only has to cope with having no bar.
    rate.barTemplate = nullptr;
    rate.Show(true);
    EXPECT_FALSE(rate.DecorateProgressBar()) << "no template: no bar, logged";
    rate.Hide(false);
}

TEST_F(LevelWidgetsTest, TheNoodleButtonGrowsInAfterAMoment) {
    WidgetNoodlesButton& noodles = Widget<WidgetNoodlesButton>();
    noodles.Show(false);
    EXPECT_TRUE(noodles.Owner().ActiveSelf());
    // The object is active from the start but its button stays at scale 0, so at 1.4 seconds
    // nothing is visible yet; by 1.9 seconds it has full size.
    Seconds(1.4f);
    EXPECT_NEAR(noodles.NextButton()->Owner().LocalScale().x, 0.f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(noodles.NextButton()->Owner().LocalScale().x, 1.f, 1e-3f);
    noodles.Hide(true);  // the flag is not used: it shrinks first
    EXPECT_TRUE(noodles.Owner().ActiveSelf());
    Seconds(0.4f);
    EXPECT_FALSE(noodles.Owner().ActiveSelf());
}

TEST_F(LevelWidgetsTest, TheConsolePageShowsAndDrivesEveryWidget) {
    WidgetsCommand command;
    command.Execute(hearth::Console::Instance());
    ASSERT_TRUE(command.widgetsView);
    // Looks the button up by category and title, clicks it and runs two ticks so the widgets can
    // react. The ASSERT works because the lambda returns nothing; an unknown title is reported as
    // a failure, so a renamed button can't pass unnoticed.
    auto press = [&](const std::string& category, const std::string& title) {
        hearth::ConsoleCategory* found = command.widgetsView->FindCategory(category);
        ASSERT_TRUE(found) << category;
        for (const hearth::ConsoleWidget& widget : found->widgets)
            if (widget.title == title) {
                widget.onClick();
                Ticks(2);
                return;
            }
        ADD_FAILURE() << category << "/" << title;
    };
    // Taken as a baseline instead of expecting zero, since errors may have been logged before this
    // point. The last check compares against it, so no press may log an error.
    const int errors = hearth::log::ErrorCount();
    WidgetOrder& bubble = Widget<WidgetOrder>();
    // This button is a toggle, so the first press hides the bubble and the second brings it back.
    press("Start", "Order bubble");
    Seconds(0.5f);
    EXPECT_FALSE(bubble.Owner().ActiveSelf()) << "shown at first, so hidden";
    press("Start", "Order bubble");
    EXPECT_TRUE(bubble.IsShowing());

    // Show has to come before Collect, as the Rice item read below exists only once the
    // ingredients are registered. One press of Collect adds a quarter.
    press("Ingredients", "Show");
    press("Ingredients", "Collect");
    EXPECT_NEAR(Widget<WidgetCollectIngredient>().Item(Kind::Rice)->ProgressFillAmount(), 0.25f, 1e-6f);
    press("Rate bar", "Show");
    // The check reads the green target and not the image, which may still be easing towards it.
    press("Rate bar", "Fill");
    EXPECT_NEAR(Widget<WidgetDecoratingRate>().DecorateProgressBar()->greenFillAmount, 0.25f, 1e-6f);
    press("Roll stash", "Show");
    press("Roll stash", "Add a piece");
    press("Roll stash", "Add a piece");
    EXPECT_EQ(Widget<WidgetSushiStash>().ActiveStashItemsCount(), 2);
    press("Roll stash", "Discard onto the counter");
    EXPECT_EQ(Widget<WidgetSushiStash>().ActiveStashItemsCount(), 0);
    press("Speed", "Show");
    // Three presses must carry the value past 1 but not to 2, because the label shows the whole
    // part plus one.
    for (int i = 0; i < 3; ++i) press("Speed", "Faster");
    EXPECT_EQ(Widget<WidgetXBoost>()._xValue->text, "2");
    press("Noodles", "Next button");
    EXPECT_TRUE(Widget<WidgetNoodlesButton>().IsShowing());
    press("Stage places", "Progress");
    press("Stage places", "Rate");
    EXPECT_TRUE(UIScreens::Instance().GetElement<WidgetPhaseProgress>()->IsShowing());
    EXPECT_TRUE(UIScreens::Instance().GetElement<WidgetPhasesRate>()->IsShowing());
    EXPECT_EQ(hearth::log::ErrorCount(), errors);
}

}  // namespace
