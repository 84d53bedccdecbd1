// The button kinds: when each start-level button runs its action, which sound its start makes and how it rests
// again, the sliced button's halves, the take button's action at the tap, the collect button's count and pulse, the
// shop tab's two looks.

#include "ui/buttons/collect_button.h"
#include "ui/buttons/reward_button.h"
#include "ui/buttons/slice_button.h"
#include "ui/buttons/start_level_button.h"
#include "ui/buttons/tab_button.h"

#include "support/temp_dir.h"

#include "core/audio/audio_manager.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sound/sound_asset.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

// Buttons are made under one row, and `actions` counts how often their click action ran. The tests
// tap or start a button, tick the world, and compare the frame in which the count rises with the
// length of the animation. Durations in seconds become frames at 60 to the second, with a
// tolerance of two frames for rounding.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static state outlives a test, so it is reset before the first object is made.
        hearth::statics::ResetAll();
        parent = world.Create("Row");
        parent->Add<hearth::ui::RectTransform>();
    }
    // The rect and the image are added first, so the button finds both on its object when it is
    // added. The reference points into the world and is good for as long as the object lives.
    template <class T>
    T& Make(const char* name) {
        hearth::Handle<hearth::Object> object = world.Create(name, parent);
        object->Add<hearth::ui::RectTransform>();
        object->Add<hearth::ui::Image>();
        T& button = object->Add<T>();
        button.OnClickAction = [this] { ++actions; };
        return button;
    }
    // A sprite with a size and no picture. Different widths let a test tell from the button's rect
    // which frame was set last.
    static std::shared_ptr<hearth::ui::Sprite> Frame(float width) {
        auto sprite = std::make_shared<hearth::ui::Sprite>();
        sprite->rect = {0.f, 0.f, width, 100.f};
        return sprite;
    }
    /// Ticks until the action ran (or the limit), and says after how many.
    int TicksToAction(int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            world.Tick();
            if (actions > 0) return i;
        }
        return -1;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // The object must have a rect, since the result is dereferenced without a check.
    static hearth::ui::RectTransform& Rect(hearth::Component& c) { return *hearth::ui::RectOf(c.Owner()); }

    hearth::World world;
    hearth::Handle<hearth::Object> parent;
    int actions = 0;
};

TEST_F(ButtonsTest, StartButtonsRunTheirActionAtTheEndOfTheirAnimationAndRestAgainWhenEnabled) {
    RollButton& roll = Make<RollButton>("Roll");
    roll.buttonAnimation = {Frame(600), Frame(500), Frame(400)};
    // The frames were assigned after the button was added, so it is switched off and on to be
    // enabled again with them in place.
    roll.Owner().SetActive(false);
    roll.Owner().SetActive(true);
    Ticks(20);
    EXPECT_EQ(roll.Owner().Get<hearth::ui::Image>()->sprite, roll.buttonAnimation[0]);
    roll.OnPointerClick({});
    EXPECT_EQ(actions, 0) << "no action at the tap";
    EXPECT_TRUE(UIScreens::Instance().IsInteractable()) << "and no lock: the screen's start takes it";
    // 0.07 s, two frames for each of three sprites, then 0.26 s while it moves off.
    EXPECT_NEAR(TicksToAction(), 5 + 6 + 16, 2);
    EXPECT_EQ(Rect(roll).SizeDelta().x, 400.f) << "each frame at its native size";
    // Neither a tap nor a direct `Play` may start the button a second time, so the count stays at
    // 1 through the 60 ticks that follow.
    roll.OnPointerClick({});
    roll.Play();
    Ticks(60);
    EXPECT_EQ(actions, 1) << "disarmed until enabled again";
    EXPECT_NEAR(roll.Owner().LocalPosition().x, 1000.f, 1.f);
    // Enabling brings back three things the start used up: the first sprite, the place in the row
    // and the readiness to run.
    roll.Owner().SetActive(false);
    roll.Owner().SetActive(true);
    Ticks(1);
    EXPECT_EQ(roll.Owner().Get<hearth::ui::Image>()->sprite, roll.buttonAnimation[0]);
    EXPECT_EQ(roll.Owner().LocalPosition().x, 0.f);
    // `TicksToAction` looks for a count above 0, so the earlier action has to be cleared first.
    actions = 0;
    roll.Play();  // the order bubble's start
    EXPECT_NEAR(TicksToAction(), 5 + 6 + 16, 2);

    actions = 0;
    WokButton& wok = Make<WokButton>("Wok");
    wok.buttonAnimation = {Frame(600), Frame(600)};
    Ticks(20);
    wok.OnPointerClick({});
    // 43 frames in all, or about 0.7 s, against 27 for the roll button: the wok button has a
    // longer way to its action.
    EXPECT_NEAR(TicksToAction(), 5 + 2 + 36, 2);
    Ticks(10);
    EXPECT_LT(Rect(wok).AnchoredPosition().y, -100.f) << "it drops away";

    actions = 0;
    SqueezeButton& squeeze = Make<SqueezeButton>("Squeeze");
    // One tick lets the button take its resting place before the position is read.
    Ticks(1);
    EXPECT_EQ(Rect(squeeze).AnchoredPosition().x, 205.f) << "it rests right of its place";
    squeeze.OnPointerClick({});
    EXPECT_NEAR(TicksToAction(), 5 + 16, 2);
}

/// The start buttons with a sound table of their own, to hear which start sound a start plays.
class StartSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // written and closed before the content loads it below.
        std::ofstream(root_ / "tick.json")
            << R"({"type": "Sound", "recipe": {"layers": [{"wave": "sine", "envelope": {"decay": 0.05}}]}})";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        // The sound system is given a pointer to a member of this fixture, so `TearDown` has to
        // take it back before the fixture goes.
        hearth::sound::SetOutput(&output_);
        table = std::make_shared<Sounds>();
        // Each slot gets an effect of its own, because `Played` tells the slots apart by the
        // effect's `lastIndex`. With one shared effect, any sound would count for all of them.
        for (Sounds::Slot Sounds::* slot : {&Sounds::startRoll, &Sounds::startNigiri, &Sounds::startNoodles,
                                            &Sounds::startSlice, &Sounds::clickDown, &Sounds::clickUp}) {
            auto effect = std::make_shared<SoundEffect>();
            effect->clips = {content_->Load<hearth::SoundAsset>("tick")};
            effect->maxConcurrentSounds = 0;
            (*table).*slot = effect;
        }
        world.Create("Audio")->Add<Brevano::AudioManager>().sfx = table;
        world.Tick();
    }
    void TearDown() override {
        // The output is detached first and the content released after it, so the clips do not go
        // while the output is still in use.
        hearth::sound::SetOutput(nullptr);
        content_.reset();
    }
    /// The slots that started since the last call.
    std::set<std::string> Played() {
        std::set<std::string> played;
        auto check = [&](const char* name, const Sounds::Slot& effect) {
            if (effect->lastIndex >= 0) played.insert(name);
            effect->lastIndex = -1;
        };
        check("startRoll", table->startRoll);
        check("startNigiri", table->startNigiri);
        check("startNoodles", table->startNoodles);
        check("startSlice", table->startSlice);
        check("clickDown", table->clickDown);
        check("clickUp", table->clickUp);
        return played;
    }
    // Unlike the helper of the other fixture this one sets no click action, as these tests listen
    // for sounds and do not count actions.
    template <class T>
    T& Make(const char* name) {
        hearth::Handle<hearth::Object> object = world.Create(name);
        object->Add<hearth::ui::RectTransform>();
        object->Add<hearth::ui::Image>();
        return object->Add<T>();
    }
    using Names = std::set<std::string>;

    // Members are destroyed in reverse order, so the output, declared first, outlives the world
    // and its audio manager. In the same way the temporary directory outlives the content that
    // reads from it.
    hearth::AudioOutput output_{hearth::OutputOptions{.silent = true}};
    hearth::World world;
    std::shared_ptr<Sounds> table;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
};

TEST_F(StartSoundsTest, ATapSoundsTheButtonsOwnStartAndTheOrderBubblesStartIsSilent) {
    struct Case {
        StartLevelButton& button;
        const char* sound;
    } cases[] = {{Make<RollButton>("Roll"), "startRoll"},
                 {Make<SqueezeButton>("Squeeze"), "startNigiri"},
                 {Make<WokButton>("Wok"), "startNoodles"},
                 {Make<SliceButton>("Slice"), "startSlice"}};
    // All four buttons get one frame to start up before the first tap.
    world.Tick();
    for (const Case& c : cases) {
        const std::string name = c.button.Owner().Name();
        // Throws away whatever sounded earlier, so the next reading holds the tap's sound alone.
        Played();
        c.button.OnPointerClick({});
        EXPECT_EQ(Played(), Names{c.sound}) << name;
        c.button.OnPointerClick({});
        EXPECT_EQ(Played(), Names{}) << name << ": a second tap is no second start";

        // The tap disarmed the button. Enabling it again is what lets `Play` start it, and the
        // ASSERT below makes sure of that, since a silent `Play` on a disarmed button would prove
        // nothing.
        c.button.Owner().SetActive(false);
        c.button.Owner().SetActive(true);
        ASSERT_TRUE(c.button.IsClickable()) << name;
        c.button.Play();
        EXPECT_FALSE(c.button.IsClickable()) << name << ": the bubble's start is a start";
        EXPECT_EQ(Played(), Names{}) << name << ": without a sound";
    }
}

TEST_F(ButtonsTest, TheSliceButtonCutsInTwoAndIsWholeAgainWhenEnabled) {
    hearth::Handle<hearth::Object> slice = world.Create("Slice", parent);
    // The object stays off while its halves, line and bubbles are made and assigned, so the button
    // is first enabled with all its parts in place. That is why `Make` is not used here.
    slice->SetActive(false);
    slice->Add<hearth::ui::RectTransform>();
    slice->Add<hearth::ui::Image>();
    SliceButton& button = slice->Add<SliceButton>();
    button.OnClickAction = [this] { ++actions; };
    // The position given here is the half's resting place, and the end of the test expects the
    // halves back at exactly these points.
    auto part = [&](const char* name, hearth::Vec2 at) {
        hearth::Handle<hearth::Object> o = world.Create(name, slice);
        hearth::ui::RectTransform& rect = o->Add<hearth::ui::RectTransform>();
        rect.SetAnchoredPosition(at);
        return hearth::Handle<hearth::ui::RectTransform>(&rect);
    };
    button.topImage = part("Top", {0.f, 10.f});
    button.bottomImage = part("Bottom", {0.f, -10.f});
    button.fxBoubles = part("Bubbles", {0.f, 0.f});
    hearth::Handle<hearth::Object> line = world.Create("Line", slice);
    line->Add<hearth::ui::RectTransform>();
    button.fxLine = &line->Add<hearth::ui::Image>();
    slice->SetActive(true);
    Ticks(20);
    EXPECT_FALSE(button.topImage->Owner().ActiveSelf());
    EXPECT_EQ(button.fxLine->fillAmount, 0.f);

    button.OnPointerClick({});
    EXPECT_FALSE(slice->Get<hearth::ui::Image>()->Enabled()) << "the whole button gives way to its halves";
    EXPECT_TRUE(button.topImage->Owner().ActiveSelf());
    EXPECT_TRUE(button.bottomImage->Owner().ActiveSelf());
    // Six frames are the 0.1 s in which the cut line fills.
    Ticks(6);
    EXPECT_NEAR(button.fxLine->fillAmount, 1.f, 0.01f);
    // 0.3 s is 18 frames, and with one for the change between the steps the action comes about 19
    // frames from here, or 25 after the tap.
    EXPECT_NEAR(TicksToAction(), 1 + 18, 2) << "the line's 0.1 s, then 0.3 s";
    Ticks(200);
    // From its rest at (0, 10) the top half has moved 20 to the left and 50 up, while the bottom
    // half has sunk from -10 to -20. The 200 ticks before this give the movement time to end.
    EXPECT_NEAR(button.topImage->AnchoredPosition().x, -20.f, 0.01f);
    EXPECT_NEAR(button.topImage->AnchoredPosition().y, 60.f, 0.01f);
    EXPECT_NEAR(button.bottomImage->AnchoredPosition().y, -20.f, 0.01f);
    // Euler angles are read from 0 to 360, so a tilt of -5 degrees shows as 355.
    EXPECT_NEAR(hearth::EulerAngles(button.bottomImage->Owner().LocalRotation()).z, 355.f, 0.1f);
    EXPECT_EQ(button.fxLine->fillAmount, 0.f);

    // Going off and on must undo all that the cut changed: the whole image, the hidden halves,
    // their places and the bubbles' scale.
    slice->SetActive(false);
    slice->SetActive(true);
    EXPECT_TRUE(slice->Get<hearth::ui::Image>()->Enabled());
    EXPECT_FALSE(button.topImage->Owner().ActiveSelf());
    EXPECT_EQ(button.topImage->AnchoredPosition(), hearth::Vec2(0.f, 10.f));
    EXPECT_EQ(button.bottomImage->AnchoredPosition(), hearth::Vec2(0.f, -10.f)) << "both halves rest again";
    EXPECT_EQ(button.fxBoubles->Owner().LocalScale().x, 0.f);
}

TEST_F(ButtonsTest, TheTakeButtonPulsesAndRunsItsActionAtTheTap) {
    RewardButton& take = Make<RewardButton>("Take");
    hearth::Handle<hearth::Object> shine = world.Create("Shine", take.OwnerHandle());
    take.blink = &shine->Add<hearth::ui::RectTransform>();
    // The shine was assigned after the button was added, so the reset starts the pulse again with
    // the shine in place.
    take.ResetState();
    float largest = 0.f;
    for (int i = 0; i < 150; ++i) {
        world.Tick();
        // The first 41 frames are left out, so the size must come from the pulse that runs on and
        // not from the button's start.
        if (i > 40) largest = std::max(largest, take.Owner().LocalScale().x);
    }
    EXPECT_GT(largest, 1.03f) << "it pulses";
    EXPECT_GT(take.blink->AnchoredPosition().x, 0.f) << "and its shine sweeps";
    take.OnPointerClick({});
    EXPECT_EQ(actions, 1) << "at once, while it shrinks";
    Ticks(30);
    EXPECT_NEAR(take.Owner().LocalScale().x, 0.f, 1e-3f);
    // Once taken, the button ignores taps and `Play` alike. It is `ResetState` that arms it again
    // here, without switching the object off and on.
    take.OnPointerClick({});
    take.Play();
    EXPECT_EQ(actions, 1);
    take.ResetState();
    take.Play();
    // No tick lies between `Play` and this check: the action runs inside the call and not at the
    // end of an animation.
    EXPECT_EQ(actions, 2);
}

TEST_F(ButtonsTest, TheCollectButtonShowsTheWholeCountAndShrinksAwayWhenHidden) {
    CollectButton& collect = Make<CollectButton>("Collect");
    hearth::Handle<hearth::Object> text = world.Create("Count", collect.OwnerHandle());
    text->Add<hearth::ui::RectTransform>();
    collect.moneyCount = &text->Add<hearth::ui::Label>();
    // The fraction is cut off toward zero, so 12.9 shows 12 and -3.7 shows -3. The plus sign is
    // put in front whatever the value, which gives "+-3", and a count too large for an int stops
    // at 2147483647.
    struct Case {
        float count;
        const char* shown;
    } cases[] = {{12.9f, "+12"}, {0.f, "+0"}, {-3.7f, "+-3"}, {1e12f, "+2147483647"}};
    for (const Case& c : cases) {
        collect.SetMoneyCount(c.count);
        EXPECT_EQ(collect.moneyCount->text, c.shown) << c.count;
    }
    // Input is switched off by hand before the hide, so the check after `Show` proves that showing
    // the button also makes it usable again.
    collect.IsInteractible(false);
    collect.Hide();
    // 26 ticks, about 0.43 s, cover the whole shrinking, and the object is switched off at its
    // end.
    Ticks(26);
    EXPECT_FALSE(collect.Owner().ActiveSelf());
    collect.Show();
    EXPECT_TRUE(collect.Owner().ActiveSelf());
    EXPECT_TRUE(collect.IsInteractible());
    collect.OnPointerClick({});
    EXPECT_EQ(actions, 1);

    collect.Hide();
    // Five ticks are well inside the hide. The 40 after `Show` go past the time at which it would
    // have switched the object off, so a hide that was not cancelled would be seen.
    Ticks(5);
    collect.Show();  // shown again while the hide runs: it stays
    Ticks(40);
    EXPECT_TRUE(collect.Owner().ActiveSelf());
    EXPECT_GT(collect.Owner().LocalScale().x, 0.9f);  // pulsing, not shrunk away
}

TEST_F(ButtonsTest, ATabIsRaisedAndLitWhenSelected) {
    TabButton& tab = Make<TabButton>("Tab");
    tab.tabButtonImage = tab.Owner().Get<hearth::ui::Image>();
    hearth::Handle<hearth::Object> name = world.Create("Name", tab.OwnerHandle());
    hearth::ui::RectTransform& nameRect = name->Add<hearth::ui::RectTransform>();
    // The name starts at x 30 so that the test notices a lost horizontal place: selecting and
    // deselecting may change y alone, to -8 and -15.
    nameRect.SetAnchoredPosition({30.f, 0.f});
    tab.tabNameRT = &name->Add<hearth::ui::Label>();
    tab.selectedSprite = Frame(200);
    tab.deselectedSprite = Frame(180);
    tab.activeTextColor = {1.f, 1.f, 1.f, 1.f};
    tab.disabledTextColor = {0.5f, 0.5f, 0.5f, 1.f};
    tab.Deselect();
    EXPECT_EQ(tab.tabButtonImage->sprite, tab.deselectedSprite);
    // A deselected tab is squeezed to 0.8 of its height and keeps its width.
    EXPECT_EQ(tab.Owner().LocalScale(), hearth::Vec3(1.f, 0.8f, 1.f));
    EXPECT_EQ(nameRect.AnchoredPosition(), hearth::Vec2(30.f, -15.f));
    EXPECT_EQ(tab.tabNameRT->color, tab.disabledTextColor);
    tab.Select();
    EXPECT_EQ(tab.tabButtonImage->sprite, tab.selectedSprite);
    EXPECT_EQ(tab.Owner().LocalScale(), hearth::Vec3(1.f));
    EXPECT_EQ(nameRect.AnchoredPosition(), hearth::Vec2(30.f, -8.f));
    EXPECT_EQ(tab.tabNameRT->color, tab.activeTextColor);
}

}  // namespace
