// The stations' tips and gesture overlays: a tip takes the setters chained on it, appears after its delay, pulses
// and goes; its finger shows once per installation; a hide still under way never switches off a tip or overlay
// shown again; the money-collect overlay eases game time away and back, and its hand visits the emojis in turn.

#include "ui/tutorials/tutorial_overlays.h"
#include "ui/tutorials/widget_tutorial.h"

#include "core/saves/game_data.h"
#include "core/saves/player_data.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds tips and overlays from their real content under a bare canvas, steps the world tick by
// tick, and reads back alpha, active state, position and time scale. The base fixture supplies the
// world and the helpers; a derived one adds the money overlay and three emojis as targets for its
// hand. Durations are checked either by counting ticks, about sixty to the second, or with the
// real clock, because one overlay stops game time. Many checks come straight after a call with no
// tick between, so they also fix what the call must do at once.
class TutorialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests read and write singletons such as PlayerData::Instance(), so static state is
        // reset before any widget is made.
        hearth::statics::ResetAll();
        canvas = world.Create("UI");
        canvas->Add<hearth::ui::Canvas>();
        world.Tick();
    }
    template <class T>
    T& Make(const char* path) {
        // The component is looked up on the root of the instantiated content and dereferenced
        // unchecked, so the path must name content whose root carries T. The object lives on under
        // the canvas after the local handle is gone.
        hearth::Handle<hearth::Object> made = content.Instantiate(path, canvas);
        return *made->Get<T>();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// Ticks until the condition holds; the real seconds that took, or -1 past the limit.
    float SecondsUntil(const std::function<bool()>& condition, float limit = 10.f) {
        // Real time is used so that the limit still works when game time is slowed. The condition
        // is tested before the first tick, so one that already holds gives 0, and the -1 of a
        // timeout falls outside the ranges the callers accept.
        const double start = world.RealNow();
        while (!condition()) {
            if (world.RealNow() - start > limit) return -1.f;
            world.Tick();
        }
        return static_cast<float>(world.RealNow() - start);
    }

    // The world is declared before the UI system that refers to it, so it is built first and
    // destroyed after it.
    hearth::World world;
    hearth::ui::UiSystem ui{world, {.windowPixels = {1080.f, 1920.f}}};
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> canvas;
};

TEST_F(TutorialsTest, ATipTakesTheSettersChainedInItsFrameThenPulsesAndGoes) {
    WidgetTutorial& tip = Make<WidgetTutorial>("ui/tutorials/tutorial_tip");
    // The setters run after ShowTutor has returned, so the tip has to pick up the delay, duration
    // and position later than the call that starts it.
    tip.ShowTutor("tutorial_hold_to_slice").SetDelay(1.f).SetDuration(2).SetWindowPosition(0, 500);
    ASSERT_TRUE(tip.Owner().ActiveSelf());
    const float shown = SecondsUntil([&] { return tip.canvasGroup->alpha > 0.f; });
    EXPECT_NEAR(shown, 1.f, 0.05f);
    // The position is applied to the tip's first child, not to the root that is switched on and
    // off.
    hearth::ui::RectTransform* window = tip.Owner().Children().front()->Get<hearth::ui::RectTransform>();
    EXPECT_EQ(window->AnchoredPosition(), hearth::Vec2(0, 500));
    // Two pulses of a second, then a fade of 0.3 s.
    const float gone = SecondsUntil([&] { return !tip.Owner().ActiveSelf(); });
    // This clock starts at the first visible frame, so the delay of 1 s is not part of the 2.3.
    EXPECT_NEAR(gone, 2.3f, 0.1f);

    // The next tip starts from the widget's own values again.
    tip.ShowTutor("select_food");
    // No setter is chained this time, so the position of 500 and the two loops of the first tip
    // must not carry over.
    Ticks(2);
    EXPECT_EQ(window->AnchoredPosition(), tip.windowPosition);
    EXPECT_EQ(tip.currentLoopsCount, tip.loopsCount);
}

TEST_F(TutorialsTest, TheWindowTakesTheGivenAlphaNotTheColoursAndTheFingerShowsOnlyOnTheFirstRollTip) {
    WidgetTutorial& tip = Make<WidgetTutorial>("ui/tutorials/tutorial_tip");
    // The fourth number is the colour's own alpha and the fifth the window's: 1 is dropped and 0.3
    // ends up in the field.
    tip.ShowTutor("tutorial_hold_to_slice").SetWindowColor(0.2f, 0.4f, 0.6f, 1.f, 0.3f);
    EXPECT_EQ(tip.tutorialField->color, hearth::Color(0.2f, 0.4f, 0.6f, 0.3f));
    EXPECT_FALSE(tip.tutorialFinger->ActiveSelf()) << "no finger but for the roll tip";

    // The order of the cases matters: the first roll tip records that the finger was shown, so the
    // third case, with the same key, expects none.
    struct Case {
        const char* key;
        bool finger;
    } cases[] = {{"tutorial_hold_to_roll", true}, {"tutorial_hold_to_slice", false}, {"tutorial_hold_to_roll", false}};
    for (const Case& c : cases) {
        // Each pass replaces a tip that is still running, and the checks follow with no tick
        // between, so finger and colour must be set within the call.
        tip.ShowTutor(c.key).SetIsEverlasting(true);
        EXPECT_EQ(tip.tutorialFinger->ActiveSelf(), c.finger) << c.key;
        EXPECT_EQ(tip.tutorialField->color, tip.fieldColor) << "each tip starts with the widget's colour";
    }
    EXPECT_EQ(ZQ::GameData::GetInt("haveShowTutortutorial_hold_to_roll"), 1);
    // An endless tip stays until it is stopped.
    Ticks(600);
    EXPECT_TRUE(tip.Owner().ActiveSelf());
    // With true the tip is switched off inside the call; with false, as in the next test, it fades
    // first.
    tip.StopTutoral(true);
    EXPECT_FALSE(tip.Owner().ActiveSelf());
}

TEST_F(TutorialsTest, ATipShownWhileItsFadeIsUnderWayStays) {
    WidgetTutorial& tip = Make<WidgetTutorial>("ui/tutorials/tutorial_tip");
    tip.ShowTutor("tutorial_hold_to_slice").SetDelay(0.f).SetIsEverlasting(true);
    Ticks(40);
    tip.StopTutoral(false);
    // Six ticks are about 0.1 s of the 0.3 s fade, so the old tip is still on its way out when the
    // next one is shown.
    Ticks(6);
    tip.ShowTutor("select_food").SetDelay(0.f).SetIsEverlasting(true);
    // A full second runs well past the moment the old fade would have switched the tip off, so a
    // leftover of it would be noticed here.
    Ticks(60);
    EXPECT_TRUE(tip.Owner().ActiveSelf());
    EXPECT_GT(tip.canvasGroup->alpha, 0.9f);
}

TEST_F(TutorialsTest, EveryOverlayFadesInAndOutAndAShowCancelsAPendingHide) {
    struct Case {
        const char* path;
        // Make needs the concrete type, so each case wraps it and returns the base, which lets one
        // loop drive all the overlays.
        std::function<TutorialOverlay&()> make;
        std::function<bool()> seen;  ///< Its flag in the player's record, when it has one.
    };
    // The lambdas below keep this reference, so they read the live record after each Show and not
    // a copy taken here.
    PlayerData::Tutorals& flags = PlayerData::Instance().tutorials.Value();
    const Case cases[] = {
        {"ui/tutorials/fish_cutting",
         [this]() -> TutorialOverlay& { return Make<WidgetTutorialFishCutting>("ui/tutorials/fish_cutting"); },
         {}},
        {"ui/tutorials/noodles",
         [this]() -> TutorialOverlay& { return Make<WidgetTutorialNoodles>("ui/tutorials/noodles"); },
         [&] { return flags.isShowedNoodles; }},
        {"ui/tutorials/rubbing",
         [this]() -> TutorialOverlay& { return Make<WidgetTutorialRubbing>("ui/tutorials/rubbing"); },
         {}},
        {"ui/tutorials/soup", [this]() -> TutorialOverlay& { return Make<WidgetTutorialSoup>("ui/tutorials/soup"); },
         [&] { return flags.isShowedSoup; }},
        {"ui/tutorials/wok_open",
         [this]() -> TutorialOverlay& { return Make<WidgetTutorialWokOpen>("ui/tutorials/wok_open"); },
         [&] { return flags.isShowedWok; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TutorialOverlay& overlay = c.make();
        ASSERT_FALSE(overlay._canvasGroups.empty());
        hearth::ui::CanvasGroup& group = *overlay._canvasGroups.front();
        overlay.Show(false);
        // Show sets the alpha to zero, and the seen flag where there is one, before any tick has
        // run.
        EXPECT_EQ(group.alpha, 0.f);
        if (c.seen) EXPECT_TRUE(c.seen());
        Ticks(32);
        EXPECT_FLOAT_EQ(group.alpha, 1.f);

        overlay.Hide(false);
        // The fade out ends between 20 and 26 ticks, as checked further down, so after 12 it is
        // about half done.
        Ticks(12);
        overlay.Show(false);  // while the fade out goes on
        // Forty ticks pass the point where the cancelled hide would have switched the overlay off.
        Ticks(40);
        EXPECT_TRUE(overlay.Owner().ActiveSelf()) << "the pending hide was cancelled";
        EXPECT_FLOAT_EQ(group.alpha, 1.f);

        overlay.Hide(false);
        Ticks(20);
        EXPECT_TRUE(overlay.Owner().ActiveSelf()) << "fading";
        Ticks(6);
        EXPECT_FALSE(overlay.Owner().ActiveSelf());
        overlay.Show(false);
        // No tick separates the two calls: an immediate hide must win over a fade in that has just
        // begun.
        overlay.Hide(true);
        EXPECT_FALSE(overlay.Owner().ActiveSelf());
    }
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedRubbing) << "the grating tip marks nothing";
}

class MoneyCollectTest : public TutorialsTest {
protected:
    void SetUp() override {
        TutorialsTest::SetUp();
        tutorial = &Make<WidgetTutorialMoneyCollect>("ui/tutorials/money_collect");
        for (int i = 0; i < 3; ++i) {
            hearth::Handle<hearth::Object> emoji = world.Create("Emoji " + std::to_string(i), canvas);
            // The emojis stand in a row at x = -300, 0 and 300, far enough apart that the hand can
            // match one at most.
            emoji->Add<hearth::ui::RectTransform>().Place({0.5f, 0.5f}, {-300.f + 300.f * i, 200.f}, {150.f, 150.f});
            emojis.push_back(emoji->Get<hearth::ui::RectTransform>());
        }
        world.Tick();
    }
    hearth::Vec2 Center(const hearth::ui::RectTransform& rect) const {
        const std::array<hearth::Vec2, 4> corners = rect.ScreenCorners();
        // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre wherever the pivot
        // is.
        return (corners[0] + corners[2]) * 0.5f;
    }
    /// The emoji the hand stands on, or -1.
    int Visited() const {
        const hearth::Vec2 hand = Center(*tutorial->_handToSliceTransform);
        // A destroyed emoji leaves an empty handle that is passed over but keeps its place, so the
        // indices of the others do not shift.
        for (std::size_t i = 0; i < emojis.size(); ++i)
            if (emojis[i] && glm::distance(hand, Center(*emojis[i])) < 1.f) return static_cast<int>(i);
        return -1;
    }

    WidgetTutorialMoneyCollect* tutorial = nullptr;
    std::vector<hearth::Handle<hearth::ui::RectTransform>> emojis;
};

TEST_F(MoneyCollectTest, TimeEasesToAStopLettingAboutFourTenthsOfASecondPassAndComesBackWhenHidden) {
    const double gameStart = world.Now();
    tutorial->Show(false);
    EXPECT_EQ(ZQ::GameData::GetInt(WidgetTutorialMoneyCollect::SHOWN_KEY), 1);
    // The hide process is also reported while time slows after a Show, not just during a hide.
    EXPECT_TRUE(tutorial->IsInHideProcess()) << "slowing down";
    Ticks(61);
    EXPECT_EQ(world.TimeScale(), 0.f);
    EXPECT_FALSE(tutorial->IsInHideProcess());
    // At full speed 61 ticks would add about a second of game time; the easing lets through less
    // than half of it.
    const double passed = world.Now() - gameStart;
    RecordProperty("gameSecondsWhileSlowing", std::to_string(passed));
    EXPECT_GT(passed, 0.3);
    EXPECT_LT(passed, 0.5);
    Ticks(60);
    EXPECT_EQ(world.Now() - gameStart, passed) << "stopped";

    tutorial->Hide(false);
    EXPECT_TRUE(tutorial->IsInHideProcess());
    // The return takes about half a second, half as long as the slow-down, with one tick to spare.
    Ticks(31);
    EXPECT_EQ(world.TimeScale(), 1.f);
    EXPECT_FALSE(tutorial->Owner().ActiveSelf());

    tutorial->Show(false);
    // Thirty ticks leave the slow-down half done, so the immediate hide has to stop a running ease
    // and not merely undo a finished one.
    Ticks(30);
    tutorial->Hide(true);
    EXPECT_EQ(world.TimeScale(), 1.f) << "an immediate hide gives full speed at once";
    EXPECT_FALSE(tutorial->Owner().ActiveSelf());
    Ticks(60);
    EXPECT_EQ(world.TimeScale(), 1.f) << "and nothing of the slow-down goes on";
}

TEST_F(MoneyCollectTest, AShowDuringTheReturnKeepsItOnAndStopsTimeAgain) {
    tutorial->Show(false);
    Ticks(61);
    tutorial->Hide(false);
    Ticks(10);
    tutorial->Show(false);
    // Ninety ticks hold both what was left of the return and a whole new slow-down of about sixty.
    Ticks(90);
    EXPECT_TRUE(tutorial->Owner().ActiveSelf());
    EXPECT_EQ(world.TimeScale(), 0.f);
}

TEST_F(MoneyCollectTest, OnceTimeHasStoppedTheHandVisitsTheEmojisInTurnAboutEveryOnePointFourSeconds) {
    tutorial->MoveHand({});  // nothing to visit: nothing happens
    tutorial->Show(false);
    tutorial->MoveHand(emojis);
    Ticks(30);
    EXPECT_FALSE(tutorial->IsReadyToSwipe()) << "the hand waits for time to stop";
    EXPECT_FLOAT_EQ(tutorial->_handToSliceTransform->Owner().LocalScale().x, 0.f);

    std::vector<int> visits;
    std::vector<double> when;
    for (int tick = 0; tick < 60 * 7; ++tick) {
        world.Tick();
        // The hand counts as visiting once it has grown past 1.9, so places it passes while small
        // are ignored.
        const int at = tutorial->_handToSliceTransform->Owner().LocalScale().x > 1.9f ? Visited() : -1;
        // Many ticks on one emoji make one entry. The same emoji is entered again only after 1.3
        // s, so a hand that failed to move on would show up as 0, 0.
        if (at >= 0 && (visits.empty() || visits.back() != at || world.RealNow() - when.back() > 1.3)) {
            visits.push_back(at);
            when.push_back(world.RealNow());
        }
    }
    EXPECT_TRUE(tutorial->IsReadyToSwipe());
    ASSERT_GE(visits.size(), 4u);
    // The fourth visit shows the hand going back to the first emoji after the last.
    EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 4), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_NEAR(when[1] - when[0], 1.4, 0.1);

    world.Destroy(emojis[1]->OwnerHandle());  // a touched emoji is skipped
    visits.clear();
    when.clear();
    for (int tick = 0; tick < 60 * 5; ++tick) {
        world.Tick();
        const int at = tutorial->_handToSliceTransform->Owner().LocalScale().x > 1.9f ? Visited() : -1;
        if (at >= 0 && (visits.empty() || visits.back() != at)) visits.push_back(at);
    }
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), 0);
    // An entry is added here only when the emoji changes, so two entries prove that the hand still
    // moves between the remaining ones.
    EXPECT_GE(visits.size(), 2u);

    tutorial->Hide(true);
    EXPECT_EQ(world.TimeScale(), 1.f);
}

}  // namespace
