// The start screen on the game's own scene: the one start button of the level's order and what a tap on it leads
// to, the reward level's video gate, the room button by level with its one focus, the promotion box's timing, and the
// settings row's set-up.

#include "ui/ads/ads_mediator.h"
#include "ui/buttons/start_level_button.h"
#include "ui/screens/dialogs/system_dialogs.h"
#include "ui/screens/screen_start_game.h"
#include "ui/widgets/widget_order.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "services/ads/ad.h"

#include "core/conductors/boot/game_ctrl.h"
#include "core/conductors/boot/game_test.h"
#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Order = LevelData::LevelOrderType;

/// A publisher whose one text is the support label.
struct LabelledQuibKit : hearth::testing::QuietQuibKit {
    bool hasLocalizedMessage(std::string_view key) const override {
        // One key is known and no other, so a text the start screen asks for under another key
        // counts as missing.
        return key == ScreenStartGame::SUPPORT_LABEL_TEXT_KEY;
    }
    std::string getLocalizedString(std::string_view key) const override {
        // Goes through hasLocalizedMessage, so the two answers can't disagree: a key that is not
        // known gives an empty string.
        return hasLocalizedMessage(key) ? "反馈邮箱：" : "";
    }
};

// Fixture for the tests below. SetUp installs the scripted channel and the recording publisher; a
// test then calls Open before it touches `scene`, `level` or `screen`, which are empty until then.
// What the game reports lands in `published`, which Started reads.
class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        channel = hearth::testing::InstallScriptedChannel();
        auto publisher = std::make_unique<LabelledQuibKit>();
        // Both fields are set before the move below, after which the local pointer is empty. The
        // publisher keeps the address of the fixture's own vector.
        publisher->events = &published;
        publisher->started = true;
        QuibKit::Install(std::move(publisher));
    }
    void TearDown() override {
        // Null when a test never got as far as loading its level, and then there is nothing to put
        // back. The assignment writes through the shared pointer, so later tests find the asset's
        // own order, reward and type.
        if (level) *level = saved;  // the level asset is shared by the whole run
        Xr::Install(nullptr);
        // Uninstalled here rather than left to the destructor: the fixture's members, `published`
        // among them, are destroyed only after TearDown.
        QuibKit::Install(nullptr);
    }
    /// The game's scene at the saved level, with that level's order (and reward and type) as given.
    void Open(int playerLevel, Order order, bool reward = false,
              LevelData::LevelTypes type = LevelData::LevelTypes::Common) {
        // Set first, because the current level's data is looked up further down and must belong to
        // this level.
        PlayerData::Instance().level = playerLevel;
        scene = content.Instantiate("scenes/Main");
        ASSERT_TRUE(scene);
        level = Runtime::Instance().CurrentLevelData();
        ASSERT_TRUE(level);
        // A copy by value, taken before the three edits below; taken after them, TearDown would
        // restore the edited level.
        saved = *level;
        level->_orderType = order;
        level->rewardLevel = reward;
        level->_levelType = type;
        Ticks(2);
        screen = UIScreens::Instance().GetElement<ScreenStartGame>();
        ASSERT_TRUE(screen);
        screen->Show(true);  // again, now that the level is as wanted
        Ticks(1);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    static bool Shown(const hearth::Handle<CustomButton>& button) {
        // Asks for the whole hierarchy, so a button that is on itself but sits under a
        // switched-off parent counts as not shown. An empty handle is not shown either.
        return button && button->Owner().ActiveInHierarchy();
    }
    // Names of the visible order buttons, in the fixed sequence roll, slice, noodles, nigiri, so
    // that a test can compare with a literal list. The reward and room buttons are not among them:
    // an empty result says nothing about those two.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& button :
             {screen->rollButton, screen->sliceButton, screen->noodlesButton, screen->nigiriButton})
            if (Shown(button)) names.push_back(button->Owner().Name());
        return names;
    }
    /// Nothing of the object or below it draws anything.
    static bool Unseen(const hearth::Object& object) {
        // Images alone are looked at, and an alpha of 0 counts as drawing nothing, so an active
        // and clickable object can still be unseen.
        if (object.ActiveSelf())
            if (const auto* graphic = object.Get<hearth::ui::Image>(); graphic && graphic->color.a > 0.f) return false;
        // The first child that draws ends the walk with false. A switched-off child is passed over
        // together with everything below it.
        for (const hearth::Handle<hearth::Object>& child : object.Children())
            if (child && child->ActiveSelf() && !Unseen(*child)) return false;
        return true;
    }
    bool Started() const {
        // Matches by prefix, as the rest of an entry varies; a normal and an extra start both
        // count.
        return std::any_of(published.begin(), published.end(), [](const std::string& e) {
            return e.starts_with("level started") || e.starts_with("extra started");
        });
    }

    // Declared first and so destroyed last, after the content and the scene handle below.
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::test::LogRecorder log;
    hearth::testing::ScriptedChannel* channel = nullptr;
    std::vector<std::string> published;
    hearth::Handle<hearth::Object> scene;
    std::shared_ptr<LevelData> level;
    LevelData saved;
    ScreenStartGame* screen = nullptr;
};

TEST_F(StartScreenTest, ItOffersTheOneStartButtonOfTheOrder) {
    Open(1, Order::ROLL);
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::START_GAME);
    EXPECT_TRUE(screen->IsShowing());
    struct Case {
        Order order;
        std::vector<std::string> shown;
    } cases[] = {{Order::ROLL, {"Roll"}},    {Order::SASHIMI, {"Slice"}},
                 {Order::Salat, {"Slice"}},  {Order::Noodles, {"Noodles"}},
                 {Order::Soup, {"Noodles"}}, {Order::Nigiri, {"Nigiri"}},
                 {Order::NONE, {}}};
    for (const Case& c : cases) {
        level->_orderType = c.order;
        // The order is changed on the live asset and the buttons are set up again, with no new
        // scene for each case. SASHIMI and Salat share the slice button, Noodles and Soup the
        // noodles one, and NONE leaves all four hidden.
        screen->SetUpButtons();
        EXPECT_EQ(Shown(), c.shown) << hearth::EnumName(c.order);
        EXPECT_FALSE(screen->vipPlashke->ActiveSelf());
        EXPECT_FALSE(screen->rewardButton->Owner().ActiveSelf());
    }
}

TEST_F(StartScreenTest, ATapPlaysTheButtonsAnimationAndThenStartsTheLevelOnce) {
    Open(1, Order::ROLL);
    Ticks(30);
    RollButton& roll = dynamic_cast<RollButton&>(*screen->rollButton);
    // Kept as the resting frame. The comparisons below are between pointers, so they tell which
    // frame is set, not what it looks like.
    std::shared_ptr<hearth::ui::Sprite> resting = roll.buttonAnimation.front();
    roll.OnPointerClick({});
    roll.OnPointerClick({});  // a second tap is not a second start
    EXPECT_FALSE(Started()) << "the level waits for the animation";
    Ticks(10);
    EXPECT_NE(roll.Owner().Get<hearth::ui::Image>()->sprite, resting) << "its frames run";
    Ticks(25);
    EXPECT_TRUE(Started());
    // Two taps went in and one entry must come out; Started alone would also pass with two.
    EXPECT_EQ(std::count_if(published.begin(), published.end(),
                            [](const std::string& e) { return e.starts_with("level started"); }),
              1);
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::GAME_HUD);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_FALSE(UIScreens::Instance().IsInteractable()) << "the start locks the UI for half a second";

    UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, true);
    Ticks(1);
    EXPECT_EQ(roll.Owner().Get<hearth::ui::Image>()->sprite, resting) << "shown again, it rests on its first frame";
    EXPECT_FLOAT_EQ(roll.Owner().LocalPosition().x, 0.f);
    EXPECT_TRUE(roll.IsClickable());
}

TEST_F(StartScreenTest, ABonusLevelStartsWithTheBonusHud) {
    Open(1, Order::Noodles, false, LevelData::LevelTypes::Bonus);
    // Called directly, without the button and its animation, so no ticks are needed before the
    // checks.
    screen->OnTapToStart();
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::BONUS_GAME_HUD);
    EXPECT_TRUE(Started());
}

TEST_F(StartScreenTest, ARewardLevelWaitsForItsVideoAndIsRememberedOnceWatched) {
    // Made ready before Open, so that the offer can be there as soon as the screen is set up.
    channel->ready.insert("mission_vozu");
    Open(2, Order::ROLL, true);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(screen->vipPlashke->ActiveSelf());
    ASSERT_TRUE(screen->rewardButton->takeOffer);
    EXPECT_TRUE(screen->rewardButton->takeOffer->Owner().ActiveInHierarchy());
    Ticks(30);
    screen->rewardButton->takeOffer->OnPointerClick({});
    EXPECT_FALSE(Started());
    channel->Finish(true);
    Ticks(1);
    EXPECT_TRUE(Started());
    EXPECT_EQ(PlayerData::Instance().savedRewardLevels.Value(), std::vector<int>{2});

    // Shown again for the same level, it is a plain level now.
    UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, true);
    // The level asset still has its reward flag set. What has changed is the save, which now holds
    // level 2.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Roll"});
    EXPECT_FALSE(screen->vipPlashke->ActiveSelf());
}

TEST_F(StartScreenTest, OnARewardLevelATapOnTheOrderBubbleTakesTheVideoOffer) {
    channel->ready.insert("mission_vozu");
    Open(2, Order::ROLL, true);
    Ticks(30);
    WidgetOrder* bubble = UIScreens::Instance().GetElement<WidgetOrder>();
    ASSERT_TRUE(bubble && bubble->IsShowing());
    bubble->StartLevelButton()->OnPointerClick({});
    EXPECT_EQ(channel->playing.size(), 1u) << "the video opens as from the take button";
    // The first tap uses up the listener, which is why the second tap leaves the count of playing
    // videos at 1.
    EXPECT_EQ(bubble->StartLevelButton()->onClick.ListenerCount(), 0u);
    bubble->StartLevelButton()->OnPointerClick({});
    EXPECT_EQ(channel->playing.size(), 1u);
    channel->Finish(true);
    Ticks(1);
    EXPECT_TRUE(Started());
}

TEST_F(StartScreenTest, DecliningTheRewardVideoSkipsTheLevelUnsaved) {
    Open(2, Order::ROLL, true);  // no video: the decline is offered at once
    ASSERT_TRUE(screen->rewardButton->noThanks);
    Ticks(30);
    screen->rewardButton->noThanks->OnPointerClick({});
    Ticks(1);
    EXPECT_FALSE(Started());
    // Level 2 is passed over for 3 without a start being reported, and the check below sees that 2
    // is not remembered as watched.
    EXPECT_EQ(PlayerData::Instance().level.Value(), 3);
    EXPECT_TRUE(PlayerData::Instance().savedRewardLevels.Value().empty());
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::START_GAME);
    EXPECT_TRUE(screen->IsShowing());
}

TEST_F(StartScreenTest, TheRoomButtonComesAtLevelFiveWithItsFocusOnce) {
    Open(4, Order::ROLL);
    EXPECT_FALSE(screen->upgradeRoomButton->Owner().ActiveSelf());

    PlayerData::Instance().level = 5;
    // Hiding and showing again makes the screen read the new level within the same scene.
    screen->Hide(true);
    screen->Show(true);
    EXPECT_TRUE(screen->upgradeRoomButton->Owner().ActiveSelf());
    // Already set while the focus is still running, so leaving early does not bring it back.
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedIdleStartScreenFocus);
    EXPECT_TRUE(screen->_toturialBackground->Owner().ActiveSelf());
    // For the focus the button is moved under another parent; the check after Hide sees it return
    // to its row.
    EXPECT_EQ(screen->upgradeRoomButton->Owner().Parent(), screen->_targetFocusTransform->OwnerHandle());
    EXPECT_FALSE(screen->upgradeRoomButton->IsClickable());
    EXPECT_FLOAT_EQ(screen->upgradeRoomButton->Owner().LocalScale().x, 0.f) << "it grows once the screen is dim";
    Ticks(120);
    EXPECT_TRUE(screen->upgradeRoomButton->IsClickable());
    EXPECT_NEAR(screen->_toturialBackground->color.a, screen->_targetBackgroundColor.a, 1e-3f);
    // Counted rather than named: Open set the order on the level that was current at 4, and the
    // save now says 5.
    EXPECT_EQ(Shown().size(), 1u) << "the level can still be started beneath the focus";
    EXPECT_FLOAT_EQ(screen->upgradeRoomButton->Owner().LocalScale().x, 1.f);

    // Leaving the screen ends the focus and puts the button back in its row.
    screen->Hide(true);
    EXPECT_EQ(screen->upgradeRoomButton->Owner().Parent(), screen->_startButtonTransform->OwnerHandle());
    // Above the first level with the button, it shows at once without the dimmed background, since
    // the focus has been remembered as shown.
    PlayerData::Instance().level = 6;
    screen->Show(true);
    EXPECT_TRUE(screen->upgradeRoomButton->Owner().ActiveSelf());
    EXPECT_FALSE(screen->_toturialBackground->Owner().ActiveSelf());
}

TEST_F(StartScreenTest, ThePromotionBoxComesHalfASecondAfterTheScreenButNeverOverTheFocusOrTheLevel) {
    Open(1, Order::ROLL);
    std::vector<std::string> calls = channel->Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OpenAd banner"), 1) << "the banner opens at set-up";
    auto boxes = [&] {
        std::vector<std::string> made = channel->Take();
        return std::count_if(made.begin(), made.end(),
                             [](const std::string& call) { return call.starts_with("OpenAdYs mini_video"); });
    };
    screen->Hide(true);
    // The result is dropped on purpose. The call empties the channel's record, so the next count
    // covers only what follows the new Show.
    boxes();
    screen->Show(true);
    // The two counts bracket the delay: nothing by tick 25, one box by tick 35, with no exact tick
    // demanded.
    Ticks(25);
    EXPECT_EQ(boxes(), 0) << "not yet";
    Ticks(10);
    EXPECT_EQ(boxes(), 1);

    screen->Hide(true);
    screen->Show(true);
    Ticks(10);
    screen->Hide(true);  // gone before its half second
    // Together with the 10 ticks before the Hide this runs well past the 35 at which the box came
    // above, so a request still pending would show up.
    Ticks(40);
    EXPECT_EQ(boxes(), 0);
    EXPECT_FALSE(ZQ::AD::isShowing);

    PlayerData::Instance().level = 5;
    screen->Show(true);
    ASSERT_TRUE(screen->_toturialBackground->Owner().ActiveSelf());
    Ticks(40);
    EXPECT_EQ(boxes(), 0) << "the room button's focus has the screen to itself";
}

TEST_F(StartScreenTest, InTestModeTheToolsShowAndABlankSupportTextGetsTheBuiltInOne) {
    // This and the address are set before Open, so they are in place when the scene comes up.
    ZQ::GameTest::isEnabled = true;
    ZQ::GameCtrl::supportEmail = "help@example.test";
    Open(1, Order::ROLL);
    EXPECT_TRUE(screen->toolButton->Owner().ActiveSelf());
    EXPECT_TRUE(screen->showVivoEmail);
    EXPECT_TRUE(screen->VivoEmailButton->Owner().ActiveSelf());
    // The publisher's label from LabelledQuibKit followed by the address set above.
    EXPECT_EQ(ZQ::GameCtrl::inst().gameConfigs().email, "反馈邮箱：help@example.test");
    screen->OnSettings();
    Ticks(1);
    ASSERT_TRUE(screen->settingWin->txtEmail);
    EXPECT_EQ(screen->settingWin->txtEmail->text, "反馈邮箱：help@example.test") << "the settings dialog shows it";
    EXPECT_FALSE(screen->soundButton->Owner().ActiveSelf());
    // Active is not the same as visible: the support button was just found switched on, yet
    // nothing in it may draw.
    for (const auto& mark : {screen->privacyButton, screen->VivoEmailButton})
        EXPECT_TRUE(Unseen(mark->Owner())) << mark->Owner().Name() << " is there, but unseen";
}

TEST_F(StartScreenTest, OutOfTestModeThereAreNoToolsAndNoSupportButton) {
    // The counterpart of the test above, with test mode left untouched. The privacy button does
    // not depend on it and stays on.
    Open(1, Order::ROLL);
    EXPECT_FALSE(screen->toolButton->Owner().ActiveSelf());
    EXPECT_FALSE(screen->VivoEmailButton->Owner().ActiveSelf());
    EXPECT_TRUE(screen->privacyButton->Owner().ActiveSelf());
}

}  // namespace
