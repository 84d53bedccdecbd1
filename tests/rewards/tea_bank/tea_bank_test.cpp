// The tip jar on its real content: which fill steps show for what it holds, its capacity, the remote caps, the
// payouts from the table and from the popup (one each, the money and the emptied jar saved in one frame), and the
// popup's release of the level's end.

#include "rewards/tea_bank/tea_bank.h"
#include "rewards/tea_bank/screen_teabank_popup.h"

#include "ui/ads/ads_mediator.h"

#include "world/money/widget_money_collector.h"
#include "world/money/widget_wallet.h"

#include "core/camera/eye.h"
#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"
#include "support/temp_dir.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Result = AdsMediator::ResultMediator;

// The fixture builds a small level from real content: a camera, the table's jar, and the wallet,
// money collector and popup under one screens object. The jar and the popup both work on the
// amounts in PlayerData, so a test sets those, drives one of the two and reads the amounts back.
// Videos go to a scripted channel, where a test decides with Finish how each one ends.
class TeaBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because PlayerData, UIScreens, Runtime and Eye are all reached
        // through statics, and values left by an earlier test would otherwise leak into this one.
        hearth::statics::ResetAll();
        channel = hearth::testing::InstallScriptedChannel();
        quibkit = hearth::testing::InstallQuietQuibKit(&events);
        // The camera looks along +z at the jar, which stands 6 units ahead.
        hearth::Handle<hearth::Object> camera = world.Create("Camera");
        camera->SetPosition({0.f, 0.6f, -6.f});
        camera->Add<hearth::SceneCamera>();
        camera->Add<Eye>();
        // The screens object stays inactive until the wallet, the collector and the popup hang
        // below it, so the three are switched on together and not one by one.
        hearth::Handle<hearth::Object> screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        world.Create("Level")->Add<Runtime>();
        content.Instantiate("ui/widgets/wallet_widget", screens);
        collector = content.Instantiate("ui/widgets/money_collector", screens)->Get<WidgetMoneyCollector>();
        popup = content.Instantiate("ui/screens/teabank/teabank_popup", screens)->Get<ScreenTeabankPopup>();
        screens->SetActive(true);
        // This is the balance that the payout expectations add to, for example 1000 + 3 x 300 =
        // 1900 in the popup's tests.
        PlayerData::Instance().money = 1000;
        jarObject = content.Instantiate("props/tip_jar");
        jar = jarObject->Get<TeaBank>();
    }
    // The report double was given the address of events, which dies with the fixture, so both
    // doubles are taken out here while the members still exist.
    void TearDown() override {
        Xr::Install(nullptr);
        QuibKit::Install(nullptr);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// Which steps' money shows, as one flag per step.
    std::vector<bool> Shown(const TeaBank& bank) const {
        // Only the first money object of a step is looked at, and at(0) throws for a step without
        // one, so this needs a jar whose steps come from the content.
        std::vector<bool> shown;
        for (const TeaBank::FillLevel& level : bank.fillLevels) shown.push_back(level.moneyObjects.at(0)->ActiveSelf());
        return shown;
    }
    // Sets the counts by the jar's own SetJSON, which fills the steps from the first one on. A
    // list shorter than the steps leaves the remaining counts as they were.
    void Caps(TeaBank& bank, std::vector<int> caps) {
        JSONTips tips;
        // Whatever caps a new JSONTips starts with must go, or the case's values would be appended
        // behind them.
        tips.caps.clear();
        for (int cap : caps) tips.caps.push_back({cap});
        bank.SetJSON(tips);
    }
    int Jar() const { return PlayerData::Instance().teaBankMoney.Value(); }
    int Money() const { return PlayerData::Instance().money.Value(); }
    // Counts the coins under the collector's first child, which must stay the coins' parent for
    // this to work.
    int CoinsFlying() const {
        hearth::Object* holder = collector->Owner().Children().front().Get();
        int count = 0;
        // A coin can still be listed here when its handle is empty or its destruction has begun,
        // and neither kind is in flight.
        for (const hearth::Handle<hearth::Object>& coin : holder->Children())
            if (coin && !coin->IsDestroying()) ++count;
        return count;
    }

    // Members are destroyed in reverse order, so the world outlives the content and the jar's
    // handle declared after it.
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::testing::ScriptedChannel* channel = nullptr;
    hearth::testing::QuietQuibKit* quibkit = nullptr;
    std::vector<std::string> events;
    WidgetMoneyCollector* collector = nullptr;
    ScreenTeabankPopup* popup = nullptr;
    hearth::Handle<hearth::Object> jarObject;
    TeaBank* jar = nullptr;
};

// The number of steps shown depends on the last count met, not on each count by itself. With
// counts 1, 500, 300, 600 and 350 held, the third step is met, so the second shows as well
// although 350 is below its 500.
TEST_F(TeaBankTest, TheStepsShownAreThoseUpToTheLastOneWhoseCountIsMet) {
    struct Case {
        std::vector<int> caps;
        int money;
        std::vector<bool> shown;
    } cases[] = {
        {{1, 150, 300, 500}, 100, {true, false, false, false}},
        {{1, 150, 300, 500}, 0, {false, false, false, false}},
        {{1, 150, 300, 500}, 500, {true, true, true, true}},
        {{1, 150, 300, 500}, 499, {true, true, true, false}},
        // Counts that do not rise: every step up to the last one met shows, the capacity is still the last count.
        {{1, 500, 300, 600}, 350, {true, true, true, false}},
        {{0, 150, 300, 500}, 0, {false, false, false, false}},  // an empty jar shows nothing, whatever step 0 says
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        Caps(*jar, c.caps);
        PlayerData::Instance().teaBankMoney = c.money;
        jar->SetFillLevel();
        EXPECT_EQ(Shown(*jar), c.shown);
    }
    // The caps of the last case are still in force here, so the capacity is its final count, 500.
    EXPECT_EQ(jar->Capacity(), 500);
}

// The sum is clamped to the range from 0 to the last step's count: 100 + 450 gives 500, and 100 -
// 400 gives 0. In the last case 2147483600 + 1000 is more than a 32-bit int can hold, so the sum
// has to be formed without overflowing before it is cut to 500.
TEST_F(TeaBankTest, TipsStayWithinNothingAndTheLastStepsCount) {
    struct Case {
        std::vector<int> caps;
        int before, added, after;
        bool full;
    } cases[] = {
        {{1, 150, 300, 500}, 100, 450, 500, true},
        {{1, 150, 300, 500}, 100, 45, 145, false},
        {{1, 500, 300}, 350, 10, 300, true},  // kept under earlier caps: the next tip brings it to the capacity
        {{1, 150, 300, 500}, 100, -400, 0, false},
        {{1, 150, 300, 500}, 2147483600, 1000, 500, true},  // no wrap-round on the way to the clamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The list must have exactly as many steps as the case has caps, because the last step
        // sets the capacity. With three caps on four steps the old fourth count would remain, and
        // 350 + 10 would not be cut to 300.
        jar->fillLevels.resize(4);
        jar->fillLevels.resize(c.caps.size());
        Caps(*jar, c.caps);
        PlayerData::Instance().teaBankMoney = c.before;
        jar->AddMoney(c.added);
        EXPECT_EQ(Jar(), c.after);
        EXPECT_EQ(jar->IsFull(), c.full);
    }
}

// A jar takes its caps from the remote text as it is built, so each case sets the text first and
// then makes a jar of its own. Two caps change the first two steps only, a fifth cap for four
// steps is dropped, and an empty or broken text leaves the content's counts.
TEST_F(TeaBankTest, RemoteCapsReplaceTheStepsInOrderAndAnUnreadableTextKeepsThem) {
    struct Case {
        std::string text;
        std::vector<int> counts;
    } cases[] = {
        {R"({"caps": [{"value": 10}, {"value": 20}]})", {10, 20, 300, 500}},
        {R"({"caps": []})", {1, 150, 300, 500}},
        {R"({"caps": [{"value": 5}, {"value": 6}, {"value": 7}, {"value": 8}, {"value": 9}]})", {5, 6, 7, 8}},
        {"", {1, 150, 300, 500}},
        {"{caps: oops", {1, 150, 300, 500}},
    };
    // 160 meets the first step's count in every case, whether it is 1, 10 or 5, so the check on
    // the first step's money holds throughout.
    PlayerData::Instance().teaBankMoney = 160;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        quibkit->config.json_tips = c.text;
        hearth::Handle<hearth::Object> object = content.Instantiate("props/tip_jar");
        TeaBank* bank = object->Get<TeaBank>();
        std::vector<int> counts;
        for (const TeaBank::FillLevel& level : bank->fillLevels) counts.push_back(level.moneyCount);
        EXPECT_EQ(counts, c.counts);
        EXPECT_TRUE(bank->fillLevels[0].moneyObjects[0]->ActiveSelf()) << "the fill still shows";
        world.Destroy(object);
    }
}

// With no steps there is no last count to clamp to. The amount held must then stay at 120, neither
// cut to 0 nor raised by the 50.
TEST_F(TeaBankTest, AJarWithoutStepsKeepsWhatItHoldsAndTakesNoTips) {
    PlayerData::Instance().teaBankMoney = 120;
    PlayerData::Instance().canCollectTeabank = true;
    jar->fillLevels.clear();
    jar->SetFillLevel();
    jar->AddMoney(50);
    EXPECT_EQ(Jar(), 120);
    EXPECT_TRUE(jar->IsFull()) << "so that no share is dropped into it";
    EXPECT_EQ(TeaBank::ReachedSteps({}, 120), 0);
}

// ClearBank adds boost times the held amount to the money, empties the jar and clears the
// collectable flag, all before the next tick. A boost of 3 on 300 pays 900 with 30 coins, a boost
// of 1 pays 300 with 10.
TEST_F(TeaBankTest, APayoutCreditsBoostTimesTheJarOnceAndEmptiesIt) {
    struct Case {
        int boost, money, coins;
    } cases[] = {{3, 900, 30}, {1, 300, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boost);
        PlayerData::Instance().money = 1000;
        PlayerData::Instance().teaBankMoney = 300;
        PlayerData::Instance().canCollectTeabank = true;
        jar->ClearBank(c.boost);
        EXPECT_EQ(Money(), 1000 + c.money);
        EXPECT_EQ(Jar(), 0);
        EXPECT_FALSE(PlayerData::Instance().canCollectTeabank.Value());
        EXPECT_EQ(Shown(*jar), (std::vector<bool>{false, false, false, false}));
        // The moment matters for the count: after 70 ticks all the coins have to be out and none
        // may have landed yet.
        Ticks(70);
        EXPECT_EQ(CoinsFlying(), c.coins);
        jar->ClearBank(c.boost);  // a late second payout (a video answered after the table paid)
        EXPECT_EQ(Money(), 1000 + c.money);
        // The next case counts coins under the same holder, so those of this payout need time to
        // land first.
        Ticks(200);
    }
    // An empty collectable jar still pays, nothing, with its coins.
    PlayerData::Instance().teaBankMoney = 0;
    PlayerData::Instance().canCollectTeabank = true;
    // The flag, not the amount, decides whether a payout takes place: 3 x 0 adds nothing to the
    // 1300 left by the last case, yet the flag is cleared.
    jar->ClearBank(3);
    EXPECT_EQ(Money(), 1300);
    EXPECT_FALSE(PlayerData::Instance().canCollectTeabank.Value());
}

// A tap counts only on the jar and only while the jar is collectable; it then opens a video, and
// the payout waits for that video to be watched to its end. The table pays the held amount once:
// 1000 + 300 = 1300.
TEST_F(TeaBankTest, ATapOnTheTablesJarPaysItOnceOverAfterAVideo) {
    channel->ready = {"coin_vozu"};
    PlayerData::Instance().teaBankMoney = 300;
    Ticks(2);  // the collider enters the physics world
    hearth::SceneCamera* camera = Eye::Instance().MainCamera();
    ASSERT_NE(camera, nullptr);
    // The camera stands at the same height of 0.6, so this point lies straight ahead of it, while
    // the other one is 4 units to the side and must miss the collider.
    const hearth::Vec3 onJar = camera->WorldToScreenPoint({0.f, 0.6f, 0.f});
    const hearth::Vec3 beside = camera->WorldToScreenPoint({4.f, 0.6f, 0.f});
    InputHandler::PointerEvent tap;

    tap.position = {onJar.x, onJar.y};
    InputHandler::OnClickEvent(tap);  // not collectable: ignored
    EXPECT_TRUE(channel->playing.empty());

    PlayerData::Instance().canCollectTeabank = true;
    tap.position = {beside.x, beside.y};
    InputHandler::OnClickEvent(tap);  // beside the jar
    EXPECT_TRUE(channel->playing.empty());

    tap.position = {onJar.x, onJar.y};
    InputHandler::OnClickEvent(tap);
    ASSERT_EQ(channel->playing.size(), 1u);
    channel->Finish(false);  // closed early: nothing, and the jar can still be tapped
    Ticks(2);
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(PlayerData::Instance().canCollectTeabank.Value());

    InputHandler::OnClickEvent(tap);
    // One entry again means that the finished video has left the list and the same tap has opened
    // a new one.
    ASSERT_EQ(channel->playing.size(), 1u);
    channel->Finish(true);
    Ticks(2);
    EXPECT_EQ(Money(), 1300);
    EXPECT_EQ(Jar(), 0);
    EXPECT_FALSE(PlayerData::Instance().canCollectTeabank.Value());
}

// A watched video pays 1000 + 3 x 300 = 1900 and empties the jar. A refusal leaves money, jar and
// flag alone, so the jar can still be collected later.
TEST_F(TeaBankTest, ThePopupPaysThreeTimesOverOrSkipsAndReleasesOnceLater) {
    struct Case {
        Result result;
        int money, jar;
        bool collectable;
        // The tick, counted from the answer, around which the level's end is released. The checks
        // leave a small margin: for 168 the wait must still hold after 164 ticks and be over after
        // 170.
        int releaseTicks;
    } cases[] = {{Result::AdsDone, 1900, 0, false, 168}, {Result::NoThanks, 1000, 300, true, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        PlayerData::Instance().money = 1000;
        PlayerData::Instance().teaBankMoney = 300;
        PlayerData::Instance().canCollectTeabank = true;
        // Calls recorded during the previous case are thrown away, or its interstitial could be
        // taken for one of this case.
        channel->Take();
        // Creating the wait raises waitingSquension, and the popup has to lower it again.
        UIScreens::WaitSquension wait;
        popup->Show(false);
        EXPECT_EQ(hearth::SceneCamera::Main()->LayerMask(), hearth::layers::Bit(hearth::layers::Find("UI")))
            << "the restaurant stands still as a picture under the popup";
        ASSERT_NE(popup->BankInstance(), nullptr);
        EXPECT_EQ(popup->moneyCountText->text, "300");
        popup->adsMediator->callbackResult(Result::AdsAbort);  // the offer stays open
        popup->adsMediator->callbackResult(c.result);
        popup->adsMediator->callbackResult(c.result);  // a second answer of the same showing changes nothing
        EXPECT_EQ(Money(), c.money);
        EXPECT_EQ(Jar(), c.jar);
        EXPECT_EQ(PlayerData::Instance().canCollectTeabank.Value(), c.collectable);
        const std::vector<std::string> calls = channel->Take();
        // The interstitial belongs to the refusal only; a player who has just watched the video
        // must not get another ad on top.
        const bool interstitial = std::find(calls.begin(), calls.end(), "OpenAd game_in") != calls.end();
        EXPECT_EQ(interstitial, c.result == Result::NoThanks);
        Ticks(c.releaseTicks - 4);
        EXPECT_TRUE(UIScreens::waitingSquension);
        Ticks(6);
        EXPECT_FALSE(UIScreens::waitingSquension);
        // The camera's layers must be back as soon as Hide is called, while the popup itself needs
        // some ticks more to go inactive and drop its jar.
        popup->Hide(false);
        EXPECT_EQ(hearth::SceneCamera::Main()->LayerMask(), hearth::layers::kAll) << "live again as the popup goes";
        Ticks(60);
        EXPECT_FALSE(popup->Owner().ActiveSelf());
        EXPECT_EQ(popup->BankInstance(), nullptr) << "the model goes with the popup";
    }
}

// The popup shows a jar model of its own beside the one on the table, and both stand for the same
// saved amount. A payout in the popup therefore has to refresh both models. With 300 held, the
// counts 1, 150 and 300 are met and 500 is not.
TEST_F(TeaBankTest, AfterThePopupsPayoutTheTablesJarShowsItEmptyAndThePopupsLabelCountsDown) {
    channel->ready = {"coin_vozu"};
    PlayerData::Instance().teaBankMoney = 300;
    PlayerData::Instance().canCollectTeabank = true;
    jarObject->SetActive(false);
    jarObject->SetActive(true);  // the table's jar as the level shows it: three steps and the full mark
    Ticks(30);
    ASSERT_EQ(Shown(*jar), (std::vector<bool>{true, true, true, false}));
    ASSERT_FLOAT_EQ(jar->rewardFX->LocalScale().x, 1.f);

    popup->Show(false);
    Ticks(30);
    popup->adsMediator->callbackResult(Result::AdsDone);
    // No tick has passed since the answer, so both jars have to be emptied within the callback
    // itself.
    EXPECT_EQ(Shown(*jar), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Shown(*popup->BankInstance()), (std::vector<bool>{false, false, false, false}));
    Ticks(20);
    // The label runs down over several frames, so partway it must lie strictly between 300 and 0.
    // It must stay a bare number for stoi to read it.
    const int midway = std::stoi(popup->moneyCountText->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 300);
    Ticks(60);
    EXPECT_EQ(popup->moneyCountText->text, "0");
    EXPECT_FLOAT_EQ(jar->rewardFX->LocalScale().x, 0.f) << "the table's jar is no longer collectable";
}

/// The settings store on disk: what a game killed now would find at its next start.
class TeaBankSaveTest : public TeaBankTest {
protected:
    // The store has to be in place before the base fixture runs, because that already builds the
    // level and writes PlayerData.
    void SetUp() override {
        store = std::make_unique<hearth::SettingsStore>(folder.Path());
        hearth::app::SetServices({store.get(), nullptr, nullptr});
        TeaBankTest::SetUp();
        // As the engine does: the frame's saves go to disk in one transaction at its end.
        world.AddHook(hearth::Stage::Commit, [this] { store->Commit(); });
        PlayerData::Instance().money = 1000;
        PlayerData::Instance().teaBankMoney = 300;
        PlayerData::Instance().canCollectTeabank = true;
        // Puts the starting amounts on disk, so that a test compares against a complete saved
        // state.
        store->Commit();
    }
    // The level goes quiet first, then the services let go of the store, and only then is the
    // store destroyed, so nothing is left pointing at a dead one.
    void TearDown() override {
        TeaBankTest::TearDown();
        hearth::app::SetServices({});
        store.reset();
    }
    /// The saved money and jar a fresh start would read.
    std::pair<std::string, std::string> OnDisk() const {
        // A second store opened on the same folder sees only what was committed, not the values
        // still pending in the running one.
        hearth::SettingsStore after(folder.Path());
        return {after.GetText("MONEY"), after.GetText("TeaBankMoney")};
    }

    hearth::test::TempDir folder;
    std::unique_ptr<hearth::SettingsStore> store;
};

// Money and jar must reach the disk in the same commit. If the money were saved a frame earlier, a
// game killed in between would start again with 1900 and a jar of 300 still to collect.
TEST_F(TeaBankSaveTest, AKillAtAnyFrameOfThePopupsPayoutFindsBothSidesOrNeither) {
    const std::pair<std::string, std::string> before = OnDisk();
    UIScreens::WaitSquension wait;
    popup->Show(false);
    Ticks(3);
    popup->adsMediator->callbackResult(Result::AdsDone);
    EXPECT_EQ(OnDisk(), before) << "nothing of the payout is on disk before its frame ends";
    bool paid = false;
    for (int frame = 0; frame < 200; ++frame) {
        Ticks(1);
        const std::pair<std::string, std::string> now = OnDisk();
        // The old state is allowed only until the payout first appears; coming back to it
        // afterwards would mean that a later save undid the payout.
        if (now == before) {
            EXPECT_FALSE(paid) << "frame " << frame;
            continue;
        }
        paid = true;
        EXPECT_NE(now.first.find("1900"), std::string::npos) << now.first;
        // The search includes the colon and the brace because a plain 0 would also be found in
        // 300, whereas \":300}\" does not contain \":0}\".
        EXPECT_NE(now.second.find(":0}"), std::string::npos) << now.second;
    }
    // Without this check the test would also pass if the payout never reached the disk.
    EXPECT_TRUE(paid);
}

}  // namespace
