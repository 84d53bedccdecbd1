// The room's screens: the coin flight's timing, a flight cut short by a hide or asked for while another runs, the
// world tutorial and the popups over it, the sky wipe, the offline popup's single payout, and the income panel's figure
// and bar.

#include "ui/screens/room/screen_kitchen_unlocked.h"
#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/screen_sky_transition.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/screens/room/widget_idle_progress.h"
#include "ui/screens/room/widget_offline_income.h"
#include "ui/tutorials/room/widget_idle_focus.h"
#include "world/idle/idle_model.h"
#include "world/idle/idle_progress.h"
#include "world/idle/room_item.h"
#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "core/camera/eye.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"
#include "support/temp_dir.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture builds a small screens tree by hand, giving each screen the fields these tests read
// or drive, and takes only the idle focus widget from the game's own content. Tests call a
// screen's methods directly, let frames pass with Ticks, then read labels, positions and
// PlayerData. The world owns the objects, so the raw pointers kept here hold only as long as it
// does.
class RoomScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the template is fully on
        // disk before the Content below is pointed at the directory. It serves as the coin of both
        // flights and as the diamond.
        std::ofstream(root_.Path() / "coin.json")
            << R"({"type": "Template", "root": {"name": "Coin", "components": [{"type": "RectTransform"},
                  {"type": "MoneyParticlePart"}, {"type": "ParticleEffect", "duration": 1.5, "looping": false}]}})";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        // The tree is built and wired under an inactive parent and switched on at the end of
        // SetUp, so the screens do not come alive with fields still unset.
        screens_ = world_.CreateInactive("Screens");
        screens_->Add<hearth::ui::RectTransform>();
        screens_->Add<UIScreens>();
        hearth::Handle<hearth::Object> walletObject = Child("Wallet", screens_);
        wallet_ = &walletObject->Add<WidgetWallet>();
        wallet_->moneyCountText = &Child("Money", walletObject)->Add<hearth::ui::Label>();
        wallet_->_moneyImageTransform = Child("Coin", walletObject)->Get<hearth::ui::RectTransform>();

        // The wallet was added first, so the room stands at sibling index 1. The world tutorial
        // test expects to find it there again; a new child placed before it would change that
        // number.
        hearth::Handle<hearth::Object> roomObject = Child("Room screen", screens_);
        room_ = &roomObject->Add<ScreenRoom>();
        room_->_moneyImageTransform = Child("Coins from", roomObject)->Get<hearth::ui::RectTransform>();
        room_->coinTemplate = content_->Load<hearth::Template>("coin");
        hearth::Handle<hearth::Object> tutorial = Child("World tutorial", roomObject);
        room_->_worldTutorial = &tutorial->Add<hearth::ui::CanvasGroup>();
        tutorial->SetActive(false);

        hearth::Handle<hearth::Object> popupObject = Child("Offline", screens_);
        popup_ = &popupObject->Add<WidgetOfflineIncome>();
        popup_->_defaultMoneyCountText = &Child("Plain", popupObject)->Add<hearth::ui::Label>();
        popup_->_rewardMoneyCountText = &Child("Boosted", popupObject)->Add<hearth::ui::Label>();
        popup_->_moneyImageTransform = Child("Plain coins", popupObject)->Get<hearth::ui::RectTransform>();
        popup_->coinTemplate = content_->Load<hearth::Template>("coin");

        hearth::Handle<hearth::Object> moneyObject = Child("Idle money", screens_);
        idleMoney_ = &moneyObject->Add<WidgetIdleMoney>();
        idleMoney_->MPSCount = &Child("Per second", moneyObject)->Add<hearth::ui::Label>();
        idleMoney_->moneyIcon = Child("Icon", moneyObject)->Get<hearth::ui::RectTransform>();
        hearth::Handle<hearth::Object> bar = Child("Bar", moneyObject);
        idleMoney_->fillImage = &bar->Add<hearth::ui::Image>();
        // A known empty start, from which the bar test measures its first run.
        idleMoney_->fillImage->fillAmount = 0.f;

        hearth::Handle<hearth::Object> progressObject = Child("Idle progress", screens_);
        progress_ = &progressObject->Add<WidgetIdleProgress>();
        progress_->diamondTemplate = content_->Load<hearth::Template>("coin");
        hearth::Handle<hearth::Object> slider = Child("Slider", progressObject);
        progress_->_sliderInfo = &slider->Add<hearth::ui::Slider>();
        progress_->_sliderInfo->handleRect = Child("Handle", slider)->Get<hearth::ui::RectTransform>();
        // The place a purchase's diamonds start from; it needs no component of its own beyond the
        // RectTransform that Child gives it.
        spawn_ = Child("Bought item", screens_);

        hearth::Handle<hearth::Object> skyObject = Child("Sky", screens_);
        sky_ = &skyObject->Add<ScreenSkyTransition>();
        sky_->_sky = Child("Picture", skyObject)->Get<hearth::ui::RectTransform>();
        focus_ = gameContent_.Instantiate("ui/tutorials/room/idle_focus", screens_)->Get<WidgetIdleFocus>();
        screens_->SetActive(true);
        // This tick has to come before the two Show calls: the screens hide themselves as they
        // start, and the tests need the room and the wallet visible.
        Ticks(1);  // the screens start hidden
        room_->Show(false);
        wallet_->Show(false);
    }
    // Creates an object that already has a RectTransform, so callers can fetch one at once or add
    // labels and images to it.
    hearth::Handle<hearth::Object> Child(const char* name, hearth::Handle<hearth::Object> parent) {
        hearth::Handle<hearth::Object> made = world_.Create(name, parent);
        made->Add<hearth::ui::RectTransform>();
        return made;
    }
    // One tick is one frame and sixty make a second, so the counts in the tests are times: 90
    // ticks are 1.5 s.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world_.Tick();
    }
    // Counts coins at any depth below the object, so it does not matter which child a screen puts
    // them under.
    std::size_t Coins(hearth::Object& under) { return under.GetAllInChildren<MoneyParticlePart>().size(); }
    std::string WalletShows() { return wallet_->moneyCountText->text; }

    // Declaration order matters here. Members are destroyed in reverse, so the world and its
    // objects go before content_, and content_ goes before the directory it reads from.
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    hearth::World world_;
    hearth::Handle<hearth::Object> screens_;
    WidgetWallet* wallet_ = nullptr;
    ScreenRoom* room_ = nullptr;
    WidgetOfflineIncome* popup_ = nullptr;
    WidgetIdleMoney* idleMoney_ = nullptr;
    ScreenSkyTransition* sky_ = nullptr;
    WidgetIdleProgress* progress_ = nullptr;
    hearth::Handle<hearth::Object> spawn_;
    hearth::Content gameContent_{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    WidgetIdleFocus* focus_ = nullptr;
};

TEST_F(RoomScreensTest, TheUpgradeGuideComesAtRoomLevelEightAgainAfterAKillAndNeverOverTheFirstRun) {
    hearth::Handle<hearth::Object> idle = world_.Create("Idle");
    idle->Add<Idle::IdleModel>();
    IdleProgress& progress = idle->Add<IdleProgress>();
    PlayerData& data = PlayerData::Instance();
    // A reference into the saved data, not a copy: setting a flag here changes what the widget
    // sees, and the widget's own write shows up here after the tap.
    PlayerData::Tutorals& flags = data.tutorials.Value();
    // Over a closed room the widget stays on while the guide is owed; what counts is the guide's panel.
    auto Guiding = [&] { return focus_->_infoUpgradePanel->Owner().ActiveInHierarchy(); };
    // Puts the whole room level on one item and then refreshes the display, which is what makes
    // the widget consider the guide. Level 8, for example, is a state of 7 above
    // _firstLevelTables.
    auto reachLevel = [&](int shown) {
        data.roomItemsStates.SetValue({{RoomItemType::Tree, shown - 1 + progress._firstLevelTables}});
        idleMoney_->UpdateLevelDisplay();
    };
    reachLevel(8);
    EXPECT_FALSE(Guiding()) << "not over an unfinished first-run tutorial";
    // With these five flags set the first run counts as finished, and the guide is no longer held
    // back.
    flags.isShowedIdleStartScreenFocus = flags.isShowedIdleMoneyFocus = flags.isShowedIdleBarFocus =
        flags.isShowedIdleTableFocus = flags.isShowedIdleMoneyFocusExit = true;
    // One level short of the threshold, to show that the finished first run does not bring the
    // guide by itself.
    reachLevel(7);
    EXPECT_FALSE(Guiding());
    reachLevel(8);
    ASSERT_EQ(focus_->CurrentStage(), WidgetIdleFocus::Stage::Upgrade);
    EXPECT_TRUE(Guiding());

    // Killed over the guide: the next run starts with the widget fresh, and offers the guide again.
    focus_->Hide(true);
    ASSERT_EQ(focus_->CurrentStage(), WidgetIdleFocus::Stage::None);
    // The guide was hidden without a tap, so it is still owed. Level 9 shows that it comes from
    // level 8 upwards and not just at the exact level.
    reachLevel(9);
    ASSERT_EQ(focus_->CurrentStage(), WidgetIdleFocus::Stage::Upgrade);
    // The tap is what settles the guide: it sets the saved flag, and level 10 then brings nothing.
    focus_->onClickButton__infoUpgrade();
    EXPECT_TRUE(flags.isShowedIdleUpgrade);
    reachLevel(10);
    EXPECT_FALSE(Guiding()) << "once tapped, never again";
}

TEST_F(RoomScreensTest, TenCoinsFlyAQuarterTenthApartTheWalletCountsAndTheActionRunsASecondAfterTheLast) {
    PlayerData::Instance().money = 1060;  // credited by the caller before the flight
    // The wallet's label is set back by the 60 that is already in the data, so the count from 1000
    // to 1060 can be seen.
    wallet_->moneyCountText->SetText("1000");
    // The frame numbers start at -1, meaning not seen yet, so each is recorded once, at the first
    // frame where its condition holds.
    int actions = 0, madeAll = -1, countFrom = -1, actionAt = -1;
    room_->SpawnMoney(60, [&] { ++actions; });
    EXPECT_TRUE(room_->IsSpawnMoneyProcess());
    // The action is due at about frame 78 (18 for the coins and 60 more). Running on to 120 would
    // also expose an action that ran twice.
    for (int frame = 1; frame <= 120; ++frame) {
        world_.Tick();
        if (madeAll < 0 && Coins(room_->Owner()) == 10) madeAll = frame;
        if (countFrom < 0 && WalletShows() != "1000") countFrom = frame;
        if (actionAt < 0 && actions > 0) actionAt = frame;
    }
    // Nine waits of 0.025 s, each rounded up to whole frames (two at 60 a second), before the last coin is made.
    EXPECT_EQ(madeAll, 18);
    EXPECT_NEAR(countFrom - madeAll, 30, 2) << "the count starts half a second after the last coin";
    EXPECT_NEAR(actionAt - madeAll, 60, 2) << "the action a second after the last coin";
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(WalletShows(), "1060");
    EXPECT_FALSE(room_->IsSpawnMoneyProcess());
}

TEST_F(RoomScreensTest, AFlightAskedForDuringAnotherStillRunsItsActionAfterIt) {
    PlayerData::Instance().money = 100;
    std::string order;
    room_->SpawnMoney(10, [&] { order += "first "; });
    Ticks(5);
    room_->SpawnMoney(20, [&] { order += "dropped "; });
    EXPECT_EQ(order, "");
    // By now 95 frames have passed. One flight takes about 78 and two in a row would take about
    // 156, so the second request can have had no flight of its own: its action simply waits for
    // the end of the first.
    Ticks(90);
    EXPECT_EQ(order, "first dropped ");
    EXPECT_FALSE(room_->IsSpawnMoneyProcess());
}

TEST_F(RoomScreensTest, HidingDuringAFlightLeavesNothingDeadOrBlocked) {
    PlayerData::Instance().money = 560;
    wallet_->moneyCountText->SetText("500");
    int actions = 0;
    room_->SpawnMoney(60, [&] { ++actions; });
    room_->SpawnMoney(5, [&] { ++actions; });
    // All ten coins are out by frame 18, while the actions are not due until about frame 78, so
    // the hide falls in the middle of the flight.
    Ticks(20);  // the count is under way
    // The hide has to finish the flight's work itself and at once: run the waiting actions, clear
    // the busy state and bring the wallet's label up to the real money.
    room_->Hide(false);
    EXPECT_EQ(actions, 2) << "both actions ran at the hide";
    EXPECT_FALSE(room_->IsSpawnMoneyProcess());
    EXPECT_EQ(WalletShows(), "560") << "the wallet shows the money that is in";
    // Runs well past the moment the flight would have ended, to catch anything left over that
    // would call an action again.
    Ticks(120);
    EXPECT_EQ(actions, 2);
    room_->Show(false);
    room_->SpawnMoney(1, [&] { ++actions; });
    Ticks(90);
    EXPECT_EQ(actions, 3) << "a new flight runs after the hide";
}

TEST_F(RoomScreensTest, TheCoinOfferShowsTheRemoteSumAndPaysItOnAWatchedVideoOnly) {
    room_->_rewardMoneyCountText = &Child("Offer amount", room_->OwnerHandle())->Add<hearth::ui::Label>();
    // Zero is a case of its own: the offer reads "+0" and pays nothing, yet its flight must still
    // end and release the screen.
    for (int remote : {150, 0}) {
        SCOPED_TRACE(remote);
        auto publisher = std::make_unique<hearth::testing::QuietQuibKit>();
        publisher->config.ads_reward_idle_count_additve_money = remote;
        QuibKit::Install(std::move(publisher));
        PlayerData::Instance().money = 1000;
        room_->ActivateRewardButton();
        EXPECT_EQ(room_->_rewardMoneyCountText->text, "+" + std::to_string(remote));
        // Declining and aborting are both tried before the watched video, so the one payment below
        // can come only from AdsDone.
        room_->OnAdsMediatorResult(AdsMediator::ResultMediator::NoThanks);
        room_->OnAdsMediatorResult(AdsMediator::ResultMediator::AdsAbort);
        EXPECT_EQ(PlayerData::Instance().money.Value(), 1000);
        room_->OnAdsMediatorResult(AdsMediator::ResultMediator::AdsDone);
        // The money is in the data as soon as the result arrives; the wallet's label catches up
        // during the flight that follows.
        EXPECT_EQ(PlayerData::Instance().money.Value(), 1000 + remote);
        Ticks(90);
        EXPECT_FALSE(room_->IsSpawnMoneyProcess());
        EXPECT_EQ(WalletShows(), std::to_string(1000 + remote));
    }
    // The publisher is installed globally, so it is taken out here and does not carry over into
    // the next test.
    QuibKit::Install(nullptr);
}

TEST_F(RoomScreensTest, TheWorldTutorialSetsItsFlagOnlyWhenItWasShown) {
    // Hiding a tutorial that was not started must leave the flag alone, or the player would lose a
    // hint that was not shown.
    room_->HideWorldTutorial(true);
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedTapWorld);
    room_->StartWorldTutorial();
    EXPECT_TRUE(room_->_worldTutorial->Owner().ActiveSelf());
    // The last sibling lies over the others, so starting the tutorial lifts the room above every
    // other screen.
    EXPECT_EQ(room_->Owner().SiblingIndex(), static_cast<int>(screens_->Children().size()) - 1);
    // The flag and the sibling place change at the call, while the panel itself fades and is
    // switched off some frames later.
    room_->HideWorldTutorial(false);
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedTapWorld);
    EXPECT_EQ(room_->Owner().SiblingIndex(), 1) << "back where it stood";
    Ticks(20);
    EXPECT_FALSE(room_->_worldTutorial->Owner().ActiveSelf());
}

/// The game's own room screen, a widget and the kitchen popup, in the scene's order.
class RoomScreenOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so that saved data and other global state from an earlier test
        // cannot reach the screens created below.
        hearth::statics::ResetAll();
        QuibKit::Install(std::make_unique<hearth::testing::QuietQuibKit>());
        screens = world.CreateInactive("Screens");
        screens->Add<hearth::ui::Canvas>();
        screens->Add<UIScreens>();
        room = content.Instantiate("ui/screens/room/room_screen", screens)->Get<ScreenRoom>();
        content.Instantiate("ui/widgets/wallet_widget", screens);
        kitchen = content.Instantiate("ui/screens/room/kitchen_unlocked", screens)->Get<ScreenKitchenUnlocked>();
        screens->SetActive(true);
        world.Tick();
    }
    void TearDown() override { QuibKit::Install(nullptr); }

    hearth::World world;
    // Built on the world, so it is declared after it and destroyed before it. The window size
    // fixes the pixel coordinates used below: x runs to 1080.
    hearth::ui::UiSystem ui{world, {.windowPixels = {1080.f, 1920.f}}};
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> screens;
    ScreenRoom* room = nullptr;
    ScreenKitchenUnlocked* kitchen = nullptr;
};

TEST_F(RoomScreenOrderTest, TheKitchenPopupTakesItsTapWhileTheWorldTutorialIsUpOnEveryVisit) {
    ASSERT_TRUE(room && kitchen && kitchen->collectButton);
    // Taken before the first show, as the place the room must return to after each visit.
    const int start = room->Owner().SiblingIndex();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        room->Show(true);
        // Started on the first visit only. On the second the room's own Show has to raise it
        // again, since the tutorial has not been dismissed.
        if (visit == 0) room->StartWorldTutorial();
        kitchen->Show(true);
        for (int i = 0; i < 40; ++i) world.Tick();
        EXPECT_GT(room->Owner().SiblingIndex(), start) << "over the widgets, for the hint";
        const std::array<hearth::Vec2, 4> corners =
            kitchen->collectButton->Owner().Get<hearth::ui::RectTransform>()->ScreenCorners();
        // Corners 0 and 2 are opposite, so half their sum is the button's centre, where a player
        // would tap.
        hearth::Handle<hearth::Object> hit = ui.Events().HitAt((corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(hit);
        const hearth::Handle<hearth::Object> button = kitchen->collectButton->OwnerHandle();
        // A picture or label inside the button may be the topmost hit, so a descendant counts as
        // the button too.
        EXPECT_TRUE(hit == button || hit->IsChildOf(button)) << "taken by " << hit->Path();
        kitchen->Hide(true);
        room->Hide(true);
        EXPECT_EQ(room->Owner().SiblingIndex(), start) << "a hidden screen gives its place back";
    }
}

TEST_F(RoomScreenOrderTest, AnOpenUpgradeButtonAtTheScreensEdgeMovesInWhileOpen) {
    // The rig at the origin looks along +z, 40 degrees tall: an anchor 10 units ahead near the right edge.
    hearth::Handle<hearth::Object> rig = world.Create("Rig");
    rig->Add<hearth::SceneCamera>();
    rig->Add<Eye>();
    room->Show(true);
    // Half the view's width at distance 10: 10 * tan(20 degrees) is 3.64 for half the height, and
    // times 1080/1920 it is about 2.05. The anchor at 0.9 of that lands near pixel 540 + 486 =
    // 1026, some 54 short of the right edge.
    const float halfWidth = 10.f * std::tan(20.f * 3.14159265f / 180.f) * 1080.f / 1920.f;
    hearth::Handle<hearth::Object> table = world.Create("Table");
    hearth::Handle<hearth::Object> anchor = world.Create("Anchor", table);
    anchor->SetPosition({halfWidth * 0.9f, 0.f, 10.f});
    RoomItem& item = table->Add<RoomItem>();
    item.itemType = RoomItemType::Table1;
    item.states.resize(3);
    item.states[1].price = 1;
    item.upgradeButtonPosition = anchor;
    item.upgradeButtonTemplate = content.Load<hearth::Template>("ui/screens/room/upgrade_button");
    item.SetUpgradeButton(false);
    for (int i = 0; i < 20; ++i) world.Tick();
    UpgradeButton* button = item.GetUpgradeButton();
    ASSERT_NE(button, nullptr);
    hearth::ui::RectTransform& rect = *button->Owner().Get<hearth::ui::RectTransform>();
    auto rightEdge = [&] {
        const hearth::Rect r = rect.ScreenRect();
        return r.x + r.width;
    };
    const float closedX = button->Owner().Position().x;
    // A precondition for the rest: if the closed button already fitted, the check on the open one
    // would prove nothing.
    EXPECT_GT(rightEdge(), 1080.f) << "closed, the button's rectangle reaches past the edge; only its pill shows";

    button->OpenButton(true);
    // The item places its button, so after opening or closing it must be asked to work out the
    // position again before the rectangle is measured.
    item.UpdateButtonPosition();
    world.Tick();
    EXPECT_LE(rightEdge(), 1080.5f) << "open, its panel and buy button are on the screen";
    EXPECT_LT(button->Owner().Position().x, closedX);

    button->CloseButton(true);
    item.UpdateButtonPosition();
    world.Tick();
    EXPECT_NEAR(button->Owner().Position().x, closedX, 0.5f) << "closed again, it stands over its item";
}

TEST_F(RoomScreensTest, ASkyWipeHiddenWhileRunningStaysOnScreen) {
    sky_->Show(false);
    sky_->SkyUpsideDown(1.f);
    // The wipe jumps to its upper end at the call itself, before any tick, and runs from 3000 down
    // to -4000.
    EXPECT_FLOAT_EQ(sky_->_sky->AnchoredPosition().y, 3000.f);
    Ticks(30);
    // Half a second into a one-second wipe. The hide is ignored, and the picture is already past
    // the middle: an even run would be at 3000 - 3500 = -500.
    sky_->Hide(false);
    EXPECT_TRUE(sky_->Owner().ActiveSelf());
    EXPECT_LT(sky_->_sky->AnchoredPosition().y, 0.f);
    // 65 frames in all, enough for the 60 of the wipe. Once it has ended, a hide works again.
    Ticks(35);
    EXPECT_FLOAT_EQ(sky_->_sky->AnchoredPosition().y, -4000.f);
    sky_->Hide(false);
    EXPECT_FALSE(sky_->Owner().ActiveSelf());
}

// A wipe left on screen (its hide ignored while it ran) must end wholly off the screen, or its picture would cover the
// room's top buttons and take their taps for the rest of the visit.
TEST_F(RoomScreensTest, TheGamesSkyLiesOffTheScreenAtBothEndsOfItsWipe) {
    hearth::Handle<hearth::Object> wipe = gameContent_.Instantiate("ui/screens/room/sky_transition", screens_);
    ScreenSkyTransition& sky = *wipe->Get<ScreenSkyTransition>();
    // The picture reaches half its height above and below its position, so its lower edge is y -
    // half and its upper edge y + half. The screen is 1920 high around zero, with edges at 960 and
    // -960.
    const float half = sky._sky->SizeDelta().y / 2.f;
    EXPECT_GT(half * 2.f, 1920.f) << "a wipe covers the whole screen on its way";
    sky.Show(false);
    sky.SkyDownUpside(1.f);
    Ticks(70);
    EXPECT_GE(sky._sky->AnchoredPosition().y - half, 960.f) << "above the screen's top";
    sky.SkyUpsideDown(1.f);
    Ticks(70);
    EXPECT_LE(sky._sky->AnchoredPosition().y + half, -960.f) << "below the screen's bottom";
}

TEST_F(RoomScreensTest, TheOfflinePopupShowsThousandsAndPaysOnce) {
    PlayerData::Instance().money = 10;
    int collected = 0;
    popup_->OnRewardCollect = [&] { ++collected; };
    popup_->UpdateMoneyCount(1234);
    EXPECT_EQ(popup_->_defaultMoneyCountText->text, "+1,234");
    // The boosted amount is three times the plain one: 3 * 1234 = 3702.
    EXPECT_EQ(popup_->_rewardMoneyCountText->text, "+3,702");
    popup_->Show(true);
    popup_->OnAdsMediatorResult(AdsMediator::ResultMediator::AdsAbort);
    EXPECT_EQ(PlayerData::Instance().money.Value(), 10) << "an aborted video keeps the offer open";
    // The first paying answer closes the offer. The two after it must add nothing; a second
    // payment of the plain sum would give 4946 instead of 3712.
    popup_->OnAdsMediatorResult(AdsMediator::ResultMediator::AdsDone);
    popup_->OnAgreeButtonClick();
    popup_->OnAdsMediatorResult(AdsMediator::ResultMediator::NoThanks);
    EXPECT_EQ(PlayerData::Instance().money.Value(), 10 + 3702);
    EXPECT_EQ(collected, 1);
    Ticks(60 * 3);
    // Both labels end at zero, as the sum has left the popup for the wallet.
    EXPECT_EQ(popup_->_defaultMoneyCountText->text, "+0");
    EXPECT_EQ(popup_->_rewardMoneyCountText->text, "+0");
    // The wallet writes plain digits, without the plus sign and thousands comma of the popup's
    // labels.
    EXPECT_EQ(WalletShows(), "3712");
    EXPECT_FALSE(popup_->Owner().ActiveSelf()) << "it hides itself after the last coin";
    EXPECT_EQ(WidgetOfflineIncome::FormatAmount(5), "+5");
    EXPECT_EQ(WidgetOfflineIncome::FormatAmount(1234567), "+1,234,567");
}

TEST_F(RoomScreensTest, APopupHiddenWhileItsCoinsAreStillSentReportsTheIncomeAndTheWalletComesRight) {
    std::vector<std::string> events;
    hearth::testing::InstallQuietQuibKit(&events);
    PlayerData::Instance().money = 10;
    popup_->UpdateMoneyCount(100);
    popup_->Show(true);
    popup_->OnAgreeButtonClick();
    Ticks(6);  // a tenth of a second: the ten coins are still being sent
    // Cuts the sending short. The money, the label's end value and the single income report must
    // not depend on the remaining coins.
    popup_->Hide(true);
    Ticks(60 * 2);
    EXPECT_EQ(WalletShows(), "110");
    EXPECT_EQ(popup_->_defaultMoneyCountText->text, "+0");
    EXPECT_EQ(std::count(events.begin(), events.end(), "income 100 soft_money_place_idle_game_offline_collect"), 1);
    // The publisher writes into the local events list, so it is removed before that list goes out
    // of scope.
    QuibKit::Install(nullptr);
}

TEST_F(RoomScreensTest, TheOfflinePopupsSheetFadesWithTheDimAndIsWholeAgainAtTheNextShow) {
    // Puts the image and the group on one object: the popup is given the image, and the test reads
    // the fade from the group beside it.
    auto layer = [&](const char* name) {
        hearth::Handle<hearth::Object> made = Child(name, popup_->OwnerHandle());
        made->Add<hearth::ui::Image>();
        return &made->Add<hearth::ui::CanvasGroup>();
    };
    hearth::ui::CanvasGroup* dim = layer("Dim");
    hearth::ui::CanvasGroup* sheet = layer("Sheet");
    popup_->_backgroundImage = dim->Owner().Get<hearth::ui::Image>();
    popup_->_sheetImage = sheet->Owner().Get<hearth::ui::Image>();
    popup_->Show(true);
    popup_->Hide(false);
    Ticks(9);  // half way through the fade
    EXPECT_GT(dim->alpha, 0.2f);
    EXPECT_LT(dim->alpha, 0.8f);
    // The two must fade together; a sheet that lagged behind would stand alone over the room after
    // the dim had gone.
    EXPECT_NEAR(sheet->alpha, dim->alpha, 0.05f);
    Ticks(30);
    EXPECT_FALSE(popup_->Owner().ActiveSelf());
    popup_->Show(false);
    // The groups were left transparent by the hide, so the next show has to restore them or the
    // popup would open invisible.
    EXPECT_FLOAT_EQ(dim->alpha, 1.f);
    EXPECT_FLOAT_EQ(sheet->alpha, 1.f);

    // Hidden while its sheet still fades in: the sheet's picture is whole at once and leaves with its texts.
    Ticks(3);
    // This is the picture's own colour alpha, which fades it in. The group's alpha, which fades it
    // out, is separate, and what is seen is the product of the two.
    EXPECT_LT(popup_->_sheetImage->color.a, 1.f);
    popup_->Hide(false);
    Ticks(3);
    // Were the colour still part way, the product would make the picture fainter than the texts in
    // the same group.
    EXPECT_FLOAT_EQ(popup_->_sheetImage->color.a, 1.f) << "no longer fading in under the fading group";
    EXPECT_FLOAT_EQ(popup_->_backgroundImage->color.a, 1.f);
    Ticks(30);
    EXPECT_FALSE(popup_->Owner().ActiveSelf());
}

TEST_F(RoomScreensTest, TheIncomeIconMovesRightPerDigitAndTheBarRunsFullOnAZero) {
    struct Case {
        int count;
        // The icon moves 18 units for each character after the first: "1234" gives 3 * 18 = 54,
        // and "-7" gives 18 because the minus sign takes up room as well.
        float x;
    } cases[] = {{5, 0.f}, {1234, 54.f}, {-7, 18.f}};
    for (const Case& c : cases) {
        idleMoney_->SetMoneyPerSecondCount(c.count);
        EXPECT_EQ(idleMoney_->MPSCount->text, std::to_string(c.count));
        EXPECT_FLOAT_EQ(idleMoney_->moneyIcon->AnchoredPosition().x, c.x);
    }
    hearth::ui::Image& bar = *idleMoney_->fillImage;
    idleMoney_->SetFillAmount(0.25f);
    Ticks(35);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
    // A target of zero stands for a finished round: the bar first runs up to full and then drops
    // to empty, instead of sliding back from 0.25.
    idleMoney_->SetFillAmount(0.f);
    Ticks(15);
    EXPECT_GT(bar.fillAmount, 0.25f) << "on its way to full";
    EXPECT_LT(bar.fillAmount, 1.f);
    Ticks(20);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.f) << "full, then empty";
    // A full run stopped by the next call does not empty the bar.
    idleMoney_->SetFillAmount(0.f);
    Ticks(10);
    // Comes while the bar is still on its way to full. If the emptying of that run were still
    // pending, it would wipe out the new target and leave 0 instead of 0.5.
    idleMoney_->SetFillAmount(0.5f);
    Ticks(35);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
}

TEST_F(RoomScreensTest, DiamondsRaiseTheSliderInEqualStepsAndAHideMidFlightLandsTheRest) {
    progress_->Show(false);
    hearth::ui::Slider& slider = *progress_->_sliderInfo;
    slider.SetValue(0.2f);
    // Ten diamonds share the way from 0.2 to 0.7, so each adds 0.05. The first share is added
    // within the call, and the next one two frames later.
    progress_->StartSpawnDiamondsProcess(*spawn_, nullptr, 0.7f, 10);
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-5f) << "the first share goes on with the first diamond";
    progress_->StartSpawnDiamondsProcess(*spawn_, nullptr, 1.f, 10);  // ignored while one flies
    Ticks(2);
    EXPECT_NEAR(slider.Value(), 0.3f, 1e-5f);
    Ticks(20);
    // After 22 frames all ten shares are on. The value stops at 0.7, which also shows that the
    // ignored request for 1.0 left no trace.
    EXPECT_NEAR(slider.Value(), 0.7f, 1e-5f);
    Ticks(70);
    EXPECT_FALSE(progress_->_isSpawnMoneyProcess);

    progress_->StartSpawnDiamondsProcess(*spawn_, nullptr, 0.9f, 10);
    Ticks(4);
    // With shares of 0.02 from 0.7, the slider is still short of its goal after four frames; the
    // hide adds what is missing in one go.
    progress_->Hide(false);
    EXPECT_NEAR(slider.Value(), 0.9f, 1e-5f);
    EXPECT_FALSE(progress_->_isSpawnMoneyProcess) << "the next purchase may fly again";
}

}  // namespace
