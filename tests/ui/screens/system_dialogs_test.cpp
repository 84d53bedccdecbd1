// The dialogs above the game: the tool panel's entries, the exit dialog's hold on game time, the pause dialog going
// back to the screen it paused, and the settings' toggles and reset button.

#include "ui/screens/dialogs/system_dialogs.h"
#include "ui/tutorials/tutorial_overlays.h"

#include "world/money/widget_wallet.h"

#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_channel.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/content/text_table.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

/// A channel of a given name.
struct NamedChannel : hearth::testing::QuietChannel {
    // The settings test writes this before it hands the channel to Xr::Install, which takes
    // ownership, so the name has to be set first.
    std::string name;
    std::string GetChannel() const override { return name; }
};

// The screens object stays inactive while a test hangs its dialogs under it and fills the
// compositions; Start() then switches it on. The world is declared first, so it is destroyed last,
// after the content and the handles into it.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests read and write process-wide state such as PlayerData::Instance() and
        // ScreenTool::isShowing, so the statics are reset before anything is built on them.
        hearth::statics::ResetAll();
        hearth::texts::SetLanguage("en");
        screensObject = world.CreateInactive("Screens");
        screens = &screensObject->Add<UIScreens>();
    }
    // Takes out the channel the settings test installed, so that it does not reach the next test.
    void TearDown() override { Xr::Install(nullptr); }
    /// One of the real dialogs, under the screens, in a composition of its type.
    hearth::Handle<hearth::Object> Dialog(const char* path, TypeScreen type) {
        hearth::Handle<hearth::Object> made = content.Instantiate(path, screensObject);
        screens->compositions.push_back({type, {{true, made}}});
        return made;
    }
    // Switches the prepared screens on and runs one frame, so that a test begins with screens that
    // have already ticked once.
    void Start() {
        screensObject->SetActive(true);
        world.Tick();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> screensObject;
    UIScreens* screens = nullptr;
};

TEST(ToolPanelEntries, OnlyWholeNumbersInTheIntegerRangeRead) {
    // An empty optional stands for a refusal. The two long numbers sit on either side of the upper
    // limit: INT_MAX reads, one more does not. Spaces around a number and a single sign pass,
    // while an exponent, a decimal point, a trailing letter or a lone sign does not.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"0", 0},      {"42", 42},   {" 7 ", 7},        {"+5", 5},   {"-5", -5},
                 {"2147483647", INT_MAX},     {"2147483648", {}}, {"", {}},    {"  ", {}},
                 {"1e3", {}},   {"12a", {}},  {"4.0", {}},        {"++1", {}}, {"-", {}}};
    for (const Case& c : cases) EXPECT_EQ(ScreenTool::ParseWholeNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST_F(DialogsTest, TheToolPanelRefusesBadEntriesWithItsMessageAndChangesNothing) {
    hearth::Handle<hearth::Object> object = Dialog("ui/screens/dialogs/tool_panel", TypeScreen::TOOL);
    Start();
    PlayerData& player = PlayerData::Instance();
    // The amounts are set before the popup, because opening the panel copies them into its input
    // fields, as the two text checks show.
    player.money = 300;
    player.crystals = 4;
    UIScreens::PopupTool();
    ScreenTool& tool = *object->Get<ScreenTool>();
    ASSERT_TRUE(ScreenTool::isShowing);
    EXPECT_EQ(tool.inputMoney->Text(), "300");
    EXPECT_EQ(tool.inputGems->Text(), "4");

    // The two entries fail for different reasons. "-5" reads as a whole number, as the table above
    // shows, so the panel must refuse the negative amount itself; "2147483648" already fails to
    // parse. Either way the money stays at 300.
    for (const char* bad : {"-5", "2147483648"}) {
        tool.inputMoney->SetText(bad);
        tool.setMoneyButton->Click();
        EXPECT_EQ(player.money.Value(), 300) << bad;
        EXPECT_EQ(tool.errMsg->text, hearth::texts::Get(ScreenTool::INVALID_INPUT_KEY));
    }
    // Zero is the lowest amount taken: unlike -5 it replaces the 300.
    tool.inputMoney->SetText("0");
    tool.setMoneyButton->Click();
    EXPECT_EQ(player.money.Value(), 0);
    EXPECT_FALSE(tool.errMsg->text.empty()) << "a later good entry leaves the message";
    tool.inputGems->SetText("12");
    tool.setGemsButton->Click();
    EXPECT_EQ(player.crystals.Value(), 12);

    UIScreens::PopupTool();  // already showing: refused
    // One click has to be enough to close the panel, even after the second popup call.
    tool.closeButton->Click();
    EXPECT_FALSE(ScreenTool::isShowing);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(DialogsTest, TheExitDialogGivesBackTheGameTimeItFoundAndIsRefusedUnderThePause) {
    hearth::Handle<hearth::Object> exitObject = Dialog("ui/screens/dialogs/exit_dialog", TypeScreen::EXIT_GAME);
    Dialog("ui/screens/dialogs/pause_dialog", TypeScreen::PAUSE_HUD);
    Start();
    // Full speed, already stopped and a fraction: Continue must give back the value it found and
    // not simply 1.
    for (float found : {1.f, 0.f, 0.25f}) {
        world.SetTimeScale(found);
        UIScreens::PopupExit();
        ASSERT_TRUE(ScreenExitGame::isShowing);
        EXPECT_EQ(world.TimeScale(), 0.f);
        // A second opening would find the scale at 0, set by the first, and Continue would then
        // leave a game that ran at 1 or 0.25 standing still.
        UIScreens::PopupExit();  // the back key again: not a second one
        exitObject->Get<ScreenExitGame>()->_continueButton->Click();
        Ticks(30);
        EXPECT_FALSE(ScreenExitGame::isShowing);
        EXPECT_EQ(world.TimeScale(), found);
    }
    // The loop ends with the scale at 0.25; the pause part starts from full speed again.
    world.SetTimeScale(1.f);
    screens->GoToScreen(TypeScreen::PAUSE_HUD, true);
    // While the pause screen is current, both popups are refused at the call, so their flags can
    // be read without a tick.
    UIScreens::PopupExit();
    EXPECT_FALSE(ScreenExitGame::isShowing);
    UIScreens::PopupTool();
    EXPECT_FALSE(ScreenTool::isShowing);
}

TEST_F(DialogsTest, ContinueGoesBackToTheScreenThatWasPausedAtFullSpeed) {
    hearth::Handle<hearth::Object> pauseObject = Dialog("ui/screens/dialogs/pause_dialog", TypeScreen::PAUSE_HUD);
    for (TypeScreen hud : {TypeScreen::BONUS_GAME_HUD, TypeScreen::POUR_HUD, TypeScreen::GAME_HUD})
        screens->compositions.push_back({hud, {}});  // their own elements do not matter here
    Start();
    // Three different screens are paused in turn over the same dialog object, so a return screen
    // that was fixed, or left over from the round before, would fail the CurrentScreen check.
    for (TypeScreen paused : {TypeScreen::BONUS_GAME_HUD, TypeScreen::POUR_HUD, TypeScreen::GAME_HUD}) {
        screens->GoToScreen(paused, true);
        screens->GoToScreen(TypeScreen::PAUSE_HUD, true);
        // Checked without a tick in between: time stops in the GoToScreen call itself, not once
        // the dialog has come in.
        EXPECT_EQ(world.TimeScale(), 0.f);
        Ticks(30);  // the dialog pops in on real time, while game time stands still
        EXPECT_EQ(pauseObject->Get<ScreenPauseGame>()->_title->Owner().LocalScale(), hearth::Vec3(1.f));
        pauseObject->Get<ScreenPauseGame>()->_continueButton->Click();
        pauseObject->Get<ScreenPauseGame>()->_continueButton->Click();  // twice while it goes: once
        // Game time runs again from the click on, while the screen change and the dialog's going
        // off are checked 20 frames later.
        EXPECT_EQ(world.TimeScale(), 1.f);
        Ticks(20);
        EXPECT_EQ(screens->CurrentScreen(), paused);
        EXPECT_FALSE(pauseObject->ActiveSelf());
    }
}

TEST_F(DialogsTest, ADialogOverTheMoneyTipsSlowDownNeitherRunsTheGameNorLeavesItAtAFractionOfItsSpeed) {
    hearth::Handle<hearth::Object> exitObject = Dialog("ui/screens/dialogs/exit_dialog", TypeScreen::EXIT_GAME);
    hearth::Handle<hearth::Object> pauseObject = Dialog("ui/screens/dialogs/pause_dialog", TypeScreen::PAUSE_HUD);
    screens->compositions.push_back({TypeScreen::GAME_HUD, {}});
    WidgetTutorialMoneyCollect& tip =
        *content.Instantiate("ui/tutorials/money_collect", screensObject)->Get<WidgetTutorialMoneyCollect>();
    Start();

    // The exit dialog opens while time eases back to full speed, and the ease ends under it.
    tip.Show(false);
    // The tip's slow-down gets 61 frames to run out before Hide starts the way back; 12 frames
    // into that, the scale lies between 0 and 1.
    Ticks(61);
    tip.Hide(false);
    Ticks(12);
    const float found = world.TimeScale();
    // Without a scale strictly between the two ends, the rest would not test a dialog opened in
    // the middle of an ease.
    ASSERT_GT(found, 0.f);
    ASSERT_LT(found, 1.f);
    UIScreens::PopupExit();
    const double stopped = world.Now();
    Ticks(60);
    EXPECT_EQ(world.TimeScale(), 0.f);
    // Game time is compared exactly: even one frame at the fraction found would move it.
    EXPECT_EQ(world.Now(), stopped) << "the game does not run under the dialog";
    // The dialog still holds the fraction it met, yet Continue must not simply write it back,
    // since the tip's ease has reached 1 by then. Restoring the fraction would leave the game slow
    // for good.
    EXPECT_FLOAT_EQ(exitObject->Get<ScreenExitGame>()->timeScale, found);
    exitObject->Get<ScreenExitGame>()->_continueButton->Click();
    Ticks(30);
    EXPECT_EQ(world.TimeScale(), 1.f) << "full speed, as the tip had reached meanwhile";

    // The pause comes while the tip slows time down: the pause holds it, Continue gives the tip's stop back.
    screens->GoToScreen(TypeScreen::GAME_HUD, true);
    tip.Show(false);
    // 20 frames leave the slow-down unfinished, so the pause falls into the middle of it.
    Ticks(20);
    screens->GoToScreen(TypeScreen::PAUSE_HUD, true);
    Ticks(60);
    EXPECT_EQ(world.TimeScale(), 0.f);
    pauseObject->Get<ScreenPauseGame>()->_continueButton->Click();
    Ticks(60);  // the rest of the slow-down, which waited under the pause
    EXPECT_EQ(world.TimeScale(), 0.f) << "the tip still teaches";
    tip.Hide(false);
    Ticks(31);
    EXPECT_EQ(world.TimeScale(), 1.f);
}

TEST_F(DialogsTest, TheTipsSlowDownWaitsOutADialogSoThatItsGameTimeStillPassesAfterwards) {
    hearth::Handle<hearth::Object> exitObject = Dialog("ui/screens/dialogs/exit_dialog", TypeScreen::EXIT_GAME);
    WidgetTutorialMoneyCollect& tip =
        *content.Instantiate("ui/tutorials/money_collect", screensObject)->Get<WidgetTutorialMoneyCollect>();
    Start();
    // The back key comes as the emojis burst out: the dialog outlasts the whole slow-down.
    const double start = world.Now();
    tip.Show(false);
    UIScreens::PopupExit();
    Ticks(120);
    EXPECT_EQ(world.Now(), start);
    // The hide process still counts as running after 120 frames, because the slow-down does not
    // advance while the dialog holds the time at 0.
    EXPECT_TRUE(tip.IsInHideProcess()) << "the slow-down waits";
    exitObject->Get<ScreenExitGame>()->_continueButton->Click();
    Ticks(120);
    EXPECT_EQ(world.TimeScale(), 0.f);
    EXPECT_FALSE(tip.IsInHideProcess());
    // Game time, not real time: 120 frames have passed since Continue, but the scale falls to 0 on
    // the way, so between 0.3 and 0.5 s add up. Had the slow-down run out under the dialog, the
    // difference would stay near 0.
    EXPECT_NEAR(world.Now() - start, 0.4, 0.1) << "the emojis had their time to fly out and grow";
}

TEST_F(DialogsTest, SettingsSaveTheTogglesAndShowTheResetOnlyOnItsChannel) {
    Start();
    for (const char* channel : {"huaweisd", "desktop"}) {
        SCOPED_TRACE(channel);
        auto named = std::make_unique<NamedChannel>();
        named->name = channel;
        Xr::Install(std::move(named));
        hearth::Handle<hearth::Object> object = content.Instantiate("ui/screens/dialogs/settings_dialog", screensObject);
        ScreenSetting& settings = *object->Get<ScreenSetting>();
        settings.Show();
        world.Tick();
        // The expectation is worked out from the channel's name, so the button must show in the
        // round whose name equals RESET_CHANNEL and stay hidden in the other.
        EXPECT_EQ(settings.resetButton->Owner().ActiveSelf(), std::string(channel) == ScreenSetting::RESET_CHANNEL);
        EXPECT_EQ(settings.txtEmail->text, "");
        EXPECT_FALSE(settings.chkSoundOff->IsOn());
        // The checkboxes are worded the other way round from the saved values: "sound off" ticked
        // means isSoundEnable is false. The change reaches PlayerData at once, without closing the
        // dialog.
        settings.chkSoundOff->SetIsOn(true);
        EXPECT_FALSE(PlayerData::Instance().settings.Value().isSoundEnable);
        settings.chkVibrationOff->SetIsOn(true);
        EXPECT_FALSE(PlayerData::Instance().settings.Value().isVibrationEnable);
        // Put back so that the second channel's round again opens with the sound checkbox
        // unticked.
        settings.chkSoundOff->SetIsOn(false);
        settings.chkVibrationOff->SetIsOn(false);
        settings.closeButton->Click();
        EXPECT_FALSE(object->ActiveSelf());
        world.Destroy(object);
        world.Tick();
    }
}

}  // namespace
