// The level HUD and the stage progress bar: words picked among their kind, pause and home, the border mark and the
// two smiles.

#include "ui/screens/hud/gameplay_hud.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/widgets/phase_progress_bar.h"

#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Fixture that gives each test its own world and content. Screens, saves and the running level are
// reached through static instances that outlive a world, so SetUp resets them first; otherwise a
// level or a screen left by one test would be found by the next.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override { hearth::statics::ResetAll(); }
    // Stands in for the frame loop: between calls the world does not move, so a check placed right
    // after a Show sees the starting pose of an animation, not a frame of it.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
};

TEST_F(HudTest, AWordIsPickedAmongItsKindAndPopsFromNothingEachTime) {
    hearth::Handle<hearth::Object> canvas = world.Create("UI");
    canvas->Add<hearth::ui::RectTransform>();
    hearth::Handle<hearth::Object> hud = content.Instantiate("ui/screens/hud/gameplay_hud", canvas);
    ScreenGameplay& screen = *hud->Get<ScreenGameplay>();
    screen.Show(false);
    Ticks(2);
    std::set<std::string> seen;
    // Repeats collapse in the set, so its size must equal the list's. A word that is never picked
    // leaves it short, and a word of another kind makes it too large. Sixty picks make it very
    // unlikely that chance alone skips one.
    for (int i = 0; i < 60; ++i) {
        screen.ShowWord(ScreenGameplay::WordType::Good);
        seen.insert(screen.words->key);
    }
    EXPECT_EQ(seen.size(), screen.goodWords.size());
    screen.ShowWord(ScreenGameplay::WordType::Bad);
    // Read before any tick: the word starts at zero size and full alpha although the earlier calls
    // left their own pops unfinished.
    EXPECT_EQ(screen._wordsRect->Owner().LocalScale().x, 0.f);
    EXPECT_EQ(screen._wordsGroup->alpha, 1.f);
    // 51 and then 19 more ticks make 70: the alpha is near half at the first stop and near zero at
    // the second, by which time the scale has settled at 1.
    Ticks(51);
    EXPECT_NEAR(screen._wordsGroup->alpha, 0.5f, 0.08f) << "halfway through its even fade";
    Ticks(19);
    EXPECT_NEAR(screen._wordsGroup->alpha, 0.f, 0.01f);
    EXPECT_NEAR(screen._wordsRect->Owner().LocalScale().x, 1.f, 0.01f);

    // With one word in the list the pick must repeat itself, so a rule against showing the same
    // word twice running would fail here.
    screen.badWords = {{"hud_word_bad_0"}};
    for (int i = 0; i < 5; ++i) {
        screen.ShowWord(ScreenGameplay::WordType::Bad);
        EXPECT_EQ(screen.words->key, "hud_word_bad_0");
    }

    // A new word in the middle of a pop: only its own pop moves the word, no settle left over from the last one.
    Ticks(30);
    screen.ShowWord(ScreenGameplay::WordType::Good);
    Ticks(5);
    screen.ShowWord(ScreenGameplay::WordType::Good);
    // Kill's result is the check: 1 counts the new pop alone, while a tween surviving from the
    // word shown five ticks earlier would raise it.
    EXPECT_EQ(hearth::tween::Kill(screen._wordsRect->OwnerHandle()), 1);
}

TEST_F(HudTest, PauseGoesToThePauseScreen) {
    hearth::Handle<hearth::Object> screens = world.Create("Screens");
    screens->Add<UIScreens>();
    hearth::Handle<hearth::Object> hud = content.Instantiate("ui/screens/hud/gameplay_hud", screens);
    hud->SetActive(true);
    Ticks(1);
    hud->Get<ScreenGameplay>()->_pauseButton->Click();
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::PAUSE_HUD);
}

TEST_F(HudTest, TheBonusHudNamesAVipGuestOrABonusLevelAndItsHomeButtonSlidesIn) {
    world.Create("Level")->Add<Runtime>();
    auto level = std::make_shared<LevelData>();
    // The location holds the same shared LevelData as the local pointer, so changing rewardLevel
    // below changes the level the screen reads.
    Runtime::Instance().locations = {{ABVersion::A, {level}}};
    PlayerData::Instance().level = 1;
    hearth::Handle<hearth::Object> canvas = world.Create("UI");
    canvas->Add<hearth::ui::RectTransform>();
    ScreenBonusGameplay& screen = *content.Instantiate("ui/screens/hud/bonus_hud", canvas)->Get<ScreenBonusGameplay>();
    for (bool reward : {true, false}) {
        SCOPED_TRACE(reward);
        // Must be set before Show, which picks the label key; the labels are compared with no tick
        // in between.
        level->rewardLevel = reward;
        screen.Show(false);
        const std::string& expected = reward ? screen.vipGuestLocalization : screen.bonusLevelLocalization;
        EXPECT_EQ(screen.label0->key, expected);
        EXPECT_EQ(screen.label1->key, expected);
        hearth::ui::RectTransform& home = *screen.homeButton->Owner().Get<hearth::ui::RectTransform>();
        // Show puts the button back at 200 before sliding it 325 units down to -125. The second
        // pass proves the reset, as the first one left it at -125.
        EXPECT_FLOAT_EQ(home.AnchoredPosition().y, 200.f);
        Ticks(40);
        EXPECT_FLOAT_EQ(home.AnchoredPosition().y, -125.f);
        EXPECT_TRUE(screen.homeButton->interactable);
        screen.Hide(false);
    }
    // Without this the loop would also pass if both names were the same key.
    EXPECT_NE(screen.vipGuestLocalization, screen.bonusLevelLocalization);
}

class ProgressBarTest : public HudTest {
protected:
    // Builds a bar by hand with just the images these checks need. The world owns the object, so
    // the reference is good only while that object lives.
    PhaseProgressBar& Bar() {
        hearth::Handle<hearth::Object> object = world.Create("Bar");
        object->Add<hearth::ui::RectTransform>();
        auto image = [&](const char* name) {
            hearth::Handle<hearth::Object> child = world.Create(name, object);
            child->Add<hearth::ui::RectTransform>();
            return &child->Add<hearth::ui::Image>();
        };
        // The component is added before its images are set, so nothing it does on being added may
        // count on them.
        PhaseProgressBar& bar = object->Add<PhaseProgressBar>();
        bar._progressImage = image("Fill");
        bar._progressImage->fillAmount = 0.f;
        bar._badSmileBackground = image("Bad background");
        bar._goodSmileBackground = image("Good background");
        bar._targetColor = {0.f, 1.f, 0.f, 1.f};
        return bar;
    }
};

TEST_F(ProgressBarTest, TheMarkSitsAtTheOrderResultsBorderAndTheSmilesFollowTheProgress) {
    PhaseProgressBar& bar = Bar();
    EXPECT_FALSE(bar.Owner().ActiveSelf()) << "waits switched off";
    // The border is given in percent and read back as a fraction: 50 becomes 0.5, and the 0.7
    // passed to Activate does not replace it.
    ScreenOrderCompletion::badResultBorder(50.f);
    bar.Activate(0.7f);
    EXPECT_FLOAT_EQ(bar.BadBorderValue(), 0.5f);
    EXPECT_TRUE(bar.Owner().ActiveSelf());

    bar.UpdatePgrogressBar(0.5f);  // at the border: nothing
    EXPECT_FALSE(bar._isBadSmilePulsed);
    // Going above the border sets the flag, going below clears it and equality leaves it as it
    // was. So 0.5 gives false at first, but true after 0.6, and only 0.4 puts it out.
    bar.UpdatePgrogressBar(0.6f);
    EXPECT_TRUE(bar._isBadSmilePulsed);
    bar.UpdatePgrogressBar(0.5f);
    EXPECT_TRUE(bar._isBadSmilePulsed) << "equal to the border keeps it";
    bar.UpdatePgrogressBar(0.4f);
    EXPECT_FALSE(bar._isBadSmilePulsed);
    bar.UpdatePgrogressBar(0.6f);
    EXPECT_TRUE(bar._isBadSmilePulsed) << "passed again, it lights again";

    int calls = 0;
    // No tick runs in this loop, so the repeated calls alone bring the fill up. The cap of 200
    // ends the loop if the smile never lights, and the check below then fails.
    while (!bar._isGoodSmilePulsed && calls < 200) {
        bar.UpdatePgrogressBar(1.f);
        ++calls;
    }
    EXPECT_GT(calls, 5) << "the good smile waits for the eased fill";
    EXPECT_LT(calls, 200);

    bar.Hide();
    Ticks(45);
    EXPECT_FALSE(bar.Owner().ActiveSelf());

    // Shown again while it shrinks away: it stays, at full size.
    bar.Activate(0.f);
    Ticks(45);
    bar.Hide();
    // 20 ticks is less than the 45 in which a hide was seen to finish above, so the shrink is
    // still under way. The 60 that follow would let a surviving one end and switch the bar off.
    Ticks(20);
    bar.Activate(0.f);
    Ticks(60);
    EXPECT_TRUE(bar.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(bar.Owner().LocalScale().x, 1.f);
}

}  // namespace
