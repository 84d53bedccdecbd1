// The order result on its real content: the money of each result tier, the plate's share, what declining and
// watching pay, one payment and one release per showing, and the screen's answers for data it was not given; the
// swinging-multiplier variant's live ad money; and which variant a level is shown by.

#include "ui/ads/ads_mediator.h"
#include "ui/ads/ads_mediator_varlo.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/widgets/widget_bonus_scale.h"

#include "rewards/tea_bank/tea_bank.h"

#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/order_table.h"
#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Result = AdsMediator::ResultMediator;

struct TestOrder : IOrder {
    TestOrder(int result, bool counts = true, OrderPhaseType type = OrderPhaseType::Rolling)
        : result(result), counts(counts), type(type) {}
    bool IsAccount() override { return counts; }
    OrderPhaseType PhaseType() override { return type; }
    int GetResult() override { return result; }
    int result;
    bool counts;
    OrderPhaseType type;
};

class OrderResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        channel = hearth::testing::InstallScriptedChannel();
        auto publisher = std::make_unique<hearth::testing::QuietQuibKit>();
        publisher->started = true;
        publisher->events = &events;
        quibkit = publisher.get();
        QuibKit::Install(std::move(publisher));
        hearth::Handle<hearth::Object> screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        world.Create("Level")->Add<Runtime>();
        wallet = content.Instantiate("ui/widgets/wallet_widget", screens)->Get<WidgetWallet>();
        screenObject = content.Instantiate("ui/screens/order_result/order_result", screens);
        screens->SetActive(true);
        screen = screenObject->Get<ScreenOrderCompletion>();
        result = screen->screenOrderCompletionDefault.Get();
        level = std::make_shared<LevelData>();
        Runtime::Instance().locations = {{ABVersion::A, {level}}};
        PlayerData::Instance().level = 1;
        PlayerData::Instance().money = 1000;
        Ticks(1);  // the runtime starts and prepares its level, which clears the screen
    }
    void TearDown() override {
        Xr::Install(nullptr);
        QuibKit::Install(nullptr);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    void Register(std::vector<TestOrder>& orders) {
        screen->Clear();
        for (TestOrder& order : orders) screen->AddPhaseToScreen(&order);
    }
    /// Shows the screen and waits for its offer: the rows and smiles pop in, then a second of game time.
    void ShowUntilOffer() {
        screen->Show(false);
        Ticks(60 + 20 * static_cast<int>(result->Rows().size()) + 20);
        ASSERT_TRUE(OfferUp());
    }
    bool OfferUp() const {
        AdsMediator* offer = result->adsMediator.Get();
        return (offer->takeOffer->Owner().ActiveSelf() || offer->noThanks->Owner().ActiveSelf()) &&
               offer->callbackResult != nullptr;
    }
    /// The multiplier variant, as the screen takes it up when it is hidden between levels with the switch on.
    ScreenOrderCompletionVarlo* UseVarlo() {
        quibkit->config.ads_active_varlo_reward = 1;
        AdsMediatorVarlo::isInternetReachable = [] { return true; };
        screen->Hide(false);
        return screen->screenOrderCompletionVarlo.Get();
    }
    /// Shows the multiplier variant and waits for its offer (and, with a video, its first poll).
    void ShowVarloUntilOffer(ScreenOrderCompletionVarlo* varlo) {
        screen->Show(false);
        Ticks(60 + 20 * static_cast<int>(varlo->Rows().size()) + 30);
        ASSERT_TRUE(varlo->adsMediator->takeOffer->Owner().ActiveSelf());
        ASSERT_NE(varlo->adsMediator->callbackResult, nullptr);
    }
    int Coins(const OrderCompletionVariant* variant = nullptr) const {
        if (!variant) variant = result;
        int count = 0;
        for (const hearth::Handle<hearth::Object>& child : variant->Owner().Children())
            if (child && !child->IsDestroying() && child->Get<MoneyParticlePart>()) ++count;
        return count;
    }
    std::string Text(const hearth::Handle<hearth::ui::Label>& label) const { return label->text; }
    int Money() const { return PlayerData::Instance().money.Value(); }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::testing::ScriptedChannel* channel = nullptr;
    hearth::testing::QuietQuibKit* quibkit = nullptr;
    Strings events;
    hearth::Handle<hearth::Object> screenObject;
    WidgetWallet* wallet = nullptr;
    ScreenOrderCompletion* screen = nullptr;
    ScreenOrderCompletionDefault* result = nullptr;
    std::shared_ptr<LevelData> level;
};

TEST_F(OrderResultTest, TheAverageResultPicksTheMoneyTierAndTheVideoTriplesIt) {
    struct Case {
        std::vector<int> results;
        bool bonus;
        int base, ad;
        std::vector<int> smiles;
    } cases[] = {{{49}, false, 40, 120, {0}},         {{50}, false, 75, 225, {1}},
                 {{70}, false, 100, 300, {2}},        {{80, 60, 40}, false, 75, 225, {2, 1, 0}},
                 {{100, 39}, false, 75, 225, {2, 0}}, {{49}, true, 100, 300, {0}},
                 {{50}, true, 200, 600, {1}},         {{70}, true, 300, 900, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.results) + (c.bonus ? " bonus" : ""));
        level->_levelType = c.bonus ? LevelData::LevelTypes::Bonus : LevelData::LevelTypes::Common;
        std::vector<TestOrder> orders(c.results.begin(), c.results.end());
        Register(orders);
        screen->Show(false);
        EXPECT_EQ(result->MoneyBoost(), c.base);
        EXPECT_EQ(result->MoneyRewardBoost(), c.ad);
        EXPECT_EQ(Text(result->moneyCountText), std::to_string(c.base));
        EXPECT_EQ(Text(result->moneyRewardCountText), "+" + std::to_string(c.ad));
        EXPECT_EQ(result->xText->key, "order_result_triple");
        ASSERT_EQ(result->Rows().size(), c.smiles.size());
        for (std::size_t i = 0; i < c.smiles.size(); ++i)
            EXPECT_EQ(result->Rows()[i]->SmilePhaseImage()->sprite,
                      result->_smiles[static_cast<std::size_t>(c.smiles[i])]);
        screen->Hide(false);
    }
    // The rating's money joins the base; the video then pays a fixed three times it, on a bonus level too.
    screen->UpdateMoneyAward(10);
    EXPECT_EQ(result->MoneyBoost(), 310);
    EXPECT_EQ(result->MoneyRewardBoost(), 930);
    EXPECT_EQ(Text(result->moneyRewardCountText), "+930");
}

TEST_F(OrderResultTest, APlateMultipliesBothAmountsAndLastsUntilItsPayoutEnds) {
    struct Case {
        float factor;
        int base, ad;
        const char* badge;
    } cases[] = {{1.25f, 93, 281, "+25%"}, {1.5f, 112, 337, "+50%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        std::vector<TestOrder> orders{80, 60, 40};
        Register(orders);
        screen->BoostedByPlate(c.factor);
        screen->Clear();  // preparing the level keeps the plate
        Register(orders);
        ShowUntilOffer();
        EXPECT_EQ(result->MoneyBoost(), c.base);
        EXPECT_EQ(result->MoneyRewardBoost(), c.ad);
        EXPECT_EQ(Text(result->_boostByPlateText), c.badge);
        EXPECT_TRUE(result->_boostByPlatePanel->Owner().ActiveSelf());
        result->adsMediator->noThanks->OnClick();
        Ticks(90);
        EXPECT_FALSE(result->_boostByPlatePanel->Owner().ActiveSelf());
        screen->Hide(false);
    }
    std::vector<TestOrder> orders{80, 60, 40};
    Register(orders);
    screen->Show(false);
    EXPECT_EQ(result->MoneyBoost(), 75) << "the plate was this level's only";
}

TEST_F(OrderResultTest, DecliningPaysTheBaseOnceAndReleasesOnce) {
    std::vector<TestOrder> orders{80, 60, 40};
    Register(orders);
    ShowUntilOffer();
    ASSERT_TRUE(result->adsMediator->noThanks->Owner().ActiveSelf()) << "no video: the decline is there at once";
    ASSERT_TRUE(result->adsMediator->progress->ActiveSelf()) << "no video: the loading indicator turns";
    UIScreens::waitingSquension = true;
    result->adsMediator->noThanks->OnClick();
    EXPECT_TRUE(result->IsSpawnMoneyProcess());
    EXPECT_FALSE(result->adsMediator->progress->ActiveSelf()) << "the offer is over";
    Ticks(20);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Money(), 1000) << "paid when the stream ends";
    Ticks(60);
    EXPECT_EQ(Money(), 1075);
    EXPECT_FALSE(UIScreens::waitingSquension);
    EXPECT_TRUE(ZQ::GameData::GetBool(Runtime::LEVEL_FINISHED_KEY));
    EXPECT_EQ(std::count(events.begin(), events.end(), "income 75 soft_money_place_level_complete"), 1);

    // Whatever the offer reports after that, this showing neither pays nor releases again.
    UIScreens::waitingSquension = true;
    result->OnAdsMediatorCallback(static_cast<int>(Result::AdsDone));
    result->OnAdsMediatorCallback(static_cast<int>(Result::NoThanks));
    Ticks(120);
    EXPECT_EQ(Money(), 1075);
    EXPECT_TRUE(UIScreens::waitingSquension);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(OrderResultTest, WatchingPaysTheAdMoneyAloneWithMoreCoins) {
    const hearth::ParticleEffect* effect = result->moneyParticle->Source()->Get<hearth::ParticleEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_GT(effect->Settings().duration, result->_delayParticleMove) << "a coin must have time to fly";
    EXPECT_NE(result->_moneyPartsCount, result->_moneyPartsBoostCount);

    channel->ready.insert("double_vozu");
    std::vector<TestOrder> orders{80, 60, 40};
    Register(orders);
    ShowUntilOffer();
    UIScreens::waitingSquension = true;
    result->adsMediator->takeOffer->OnClick();
    channel->Finish(true);
    Ticks(45);
    EXPECT_EQ(Coins(), 20);
    result->OnAdsMediatorCallback(static_cast<int>(Result::NoThanks));  // a late decline
    Ticks(80);
    EXPECT_EQ(Money(), 1225);
    EXPECT_FALSE(UIScreens::waitingSquension);
    EXPECT_EQ(events.end(), std::find(events.begin(), events.end(), "income 75 soft_money_place_level_complete"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "income 225 soft_money_place_level_ad_reward_complete"), 1);

    // A fresh showing pays again, once.
    channel->ready.clear();
    ShowUntilOffer();
    result->adsMediator->noThanks->OnClick();
    Ticks(90);
    EXPECT_EQ(Money(), 1300);
}

TEST_F(OrderResultTest, HidingBeforeTheStreamEndsPaysNothing) {
    std::vector<TestOrder> orders{80};
    Register(orders);
    ShowUntilOffer();
    UIScreens::waitingSquension = true;
    result->adsMediator->noThanks->OnClick();
    Ticks(30);  // the wallet's count has started, and the stream is not over
    screen->Hide(false);
    Ticks(120);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Text(wallet->moneyCountText), "1000") << "the wallet shows what was paid";
    EXPECT_TRUE(UIScreens::waitingSquension);
    EXPECT_FALSE(ZQ::GameData::GetBool(Runtime::LEVEL_FINISHED_KEY));
}

TEST_F(OrderResultTest, TheTipJarTakesItsShareOnItsOwnTimerUnlessItIsFullOrTheScreenGoesFirst) {
    hearth::Handle<hearth::Object> tableObject = world.Create("Order table");
    OrderTable& table = tableObject->Add<OrderTable>();
    table.teaBank = content.Instantiate("props/tip_jar", tableObject)->Get<TeaBank>();
    GameCycle::Instance().ActiveOrderTable(&table);
    channel->ready.insert("double_vozu");
    struct Case {
        bool watch;
        int jarBefore, jarAfter, coins;
        bool hideEarly;
    } cases[] = {
        {false, 100, 122, 13, false},  // 30 % of 75 is 22.5: 22, with 3 of the 10 coins' worth flying to the jar
        {true, 100, 167, 26, false},   // 30 % of the video's 225
        {false, 500, 500, 10, false},  // full: no coins to it, no share
        {false, 100, 100, 13, true},   // hidden before the share's timer runs out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.jarBefore) + (c.watch ? " watched" : "") +
                     (c.hideEarly ? " hidden" : ""));
        PlayerData::Instance().teaBankMoney = c.jarBefore;
        std::vector<TestOrder> orders{80, 60, 40};
        Register(orders);
        ShowUntilOffer();
        UIScreens::waitingSquension = true;
        result->adsMediator->takeOffer->OnClick();
        channel->Finish(c.watch);
        if (!c.watch) result->adsMediator->noThanks->OnClick();
        Ticks(45);
        EXPECT_EQ(Coins(), c.coins);
        Ticks(c.watch ? 40 : 28);  // just before 1.3 s (declined) or 1.5 s (watched) of real time
        EXPECT_EQ(PlayerData::Instance().teaBankMoney.Value(), c.jarBefore);
        if (c.hideEarly) screen->Hide(false);
        // The sequence may move on in the frame of the release and hide the screen: by then the share is in.
        for (int i = 0; i < 30 && UIScreens::waitingSquension && !c.hideEarly; ++i) Ticks(1);
        EXPECT_EQ(UIScreens::waitingSquension, c.hideEarly);
        EXPECT_EQ(PlayerData::Instance().teaBankMoney.Value(), c.jarAfter);
        screen->Hide(false);
        Ticks(60);
    }
}

TEST_F(OrderResultTest, MissingDataGivesResultZeroARowWithoutIconAndTheBuiltInTable) {
    // No order: result 0 and the lowest tier.
    screen->Clear();
    screen->Show(false);
    EXPECT_EQ(screen->GetOrderCompleteResult(), 0);
    EXPECT_EQ(result->MoneyBoost(), 40);
    screen->Hide(false);

    // Orders that do not count still pay by their average, but give the customer's result nothing.
    std::vector<TestOrder> notCounting{{90, false}, {90, false}};
    Register(notCounting);
    EXPECT_EQ(screen->GetOrderCompleteResult(), 0);
    std::vector<TestOrder> mixed{{100, true}, {0, false}, {51, true}};
    Register(mixed);
    EXPECT_EQ(screen->GetOrderCompleteResult(), 75);  // 151 / 2, truncated
    screen->Show(false);
    EXPECT_EQ(result->MoneyBoost(), 75);  // 151 / 3 = 50
    screen->Hide(false);

    // A stage kind the palette lacks still gets its row, without an icon.
    result->_orderPhasesPalletes.erase(
        std::remove_if(result->_orderPhasesPalletes.begin(), result->_orderPhasesPalletes.end(),
                       [](const OrderPhaseDisplay& row) { return row.PhaseType() == OrderPhaseType::Sauce; }),
        result->_orderPhasesPalletes.end());
    std::vector<TestOrder> kinds{{80, true, OrderPhaseType::Rolling}, {80, true, OrderPhaseType::Sauce}};
    Register(kinds);
    ASSERT_EQ(result->Rows().size(), 2u);
    EXPECT_TRUE(result->Rows()[0]->OrderPhaseImage()->Owner().ActiveSelf());
    EXPECT_NE(result->Rows()[0]->OrderPhaseImage()->sprite, nullptr);
    EXPECT_FALSE(result->Rows()[1]->OrderPhaseImage()->Owner().ActiveSelf());

    // The remote table: a short list falls back to the built-in one, a full one replaces it, an absent one stays.
    std::vector<TestOrder> middling{60};
    Register(middling);
    struct Case {
        const char* text;
        bool bonus;
        int base;
    } cases[] = {{R"({"rewards": [10, 20]})", false, 75},
                 {R"({"rewards": [10, 20, 30], "bonusRewards": [1]})", false, 20},
                 {R"({"rewards": [10, 20, 30]})", true, 200},
                 {"not json", false, 20},
                 {"", false, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        quibkit->config.json_final_order_money = c.text;
        level->_levelType = c.bonus ? LevelData::LevelTypes::Bonus : LevelData::LevelTypes::Common;
        screen->Show(false);
        EXPECT_EQ(result->MoneyBoost(), c.base);
        screen->Hide(false);
    }
}

TEST_F(OrderResultTest, ClearDropsTheRowsOrdersAndMoney) {
    std::vector<TestOrder> orders{80, 60};
    Register(orders);
    screen->Show(false);
    std::vector<hearth::Handle<OrderResultItem>> rows = result->Rows();
    screen->Hide(false);
    screen->Clear();
    Ticks(1);
    EXPECT_TRUE(result->Rows().empty());
    EXPECT_TRUE(result->Orders().empty());
    EXPECT_EQ(result->MoneyBoost(), 0);
    for (const hearth::Handle<OrderResultItem>& row : rows) EXPECT_FALSE(row);
    screen->Clear();  // an empty screen clears as well
    EXPECT_EQ(result->MoneyBoost(), 0);
}

TEST_F(OrderResultTest, TheVariantIsChosenBetweenLevelsAndHoldsForTheLevelItScores) {
    ScreenOrderCompletionVarlo* varlo = screen->screenOrderCompletionVarlo.Get();
    ASSERT_NE(varlo, nullptr);
    ScreenOrderCompletionVarlo::badResultBorder = 90.f;  // as the debug page may set the other variant's pair
    std::vector<TestOrder> orders{80};
    Register(orders);
    EXPECT_EQ(ScreenOrderCompletion::badResultBorder(), 50.f);

    // The remote switch turns on while the level plays: the level still ends as it began.
    quibkit->config.ads_active_varlo_reward = 1;
    EXPECT_FALSE(ScreenOrderCompletion::useVarloScale);
    EXPECT_EQ(ScreenOrderCompletion::badResultBorder(), 50.f);
    screen->Show(false);
    EXPECT_TRUE(result->Owner().ActiveSelf());
    EXPECT_FALSE(varlo->Owner().ActiveSelf());
    EXPECT_EQ(result->MoneyBoost(), 100);
    EXPECT_EQ(screen->GetOrderCompleteResult(), 80);

    // Hidden after the level, the screen takes the switch up for the next one, with that variant's borders.
    screen->Hide(false);
    EXPECT_TRUE(ScreenOrderCompletion::useVarloScale);
    EXPECT_EQ(ScreenOrderCompletion::badResultBorder(), 90.f);
    screen->Clear();
    EXPECT_TRUE(result->Orders().empty()) << "no order of a gone stage stays behind in either variant";
    Register(orders);
    EXPECT_EQ(varlo->Orders().size(), 1u);
    screen->Show(false);
    EXPECT_TRUE(varlo->Owner().ActiveSelf());
    EXPECT_FALSE(result->Owner().ActiveSelf());
    EXPECT_EQ(Text(varlo->moneyCount), "40") << "80 is below this variant's bad border of 90";
    EXPECT_EQ(varlo->xText->text, "x3");
    EXPECT_TRUE(varlo->xText->key.empty());

    // A screen that has no multiplier variant keeps to the usual one whatever the switch says.
    screen->Hide(false);
    screen->screenOrderCompletionVarlo = {};
    screen->Hide(false);
    EXPECT_FALSE(ScreenOrderCompletion::useVarloScale);
}

TEST_F(OrderResultTest, TheMultiplierVariantPaysTheFieldUnderThePointerAsFrozenByTheTakeButton) {
    channel->ready.insert("double_vozu");
    ScreenOrderCompletionVarlo* varlo = UseVarlo();
    WidgetBonusScale* scale = varlo->bonusScale.Get();
    std::vector<TestOrder> orders{70};
    Register(orders);
    screen->Show(false);
    EXPECT_FALSE(scale->Owner().ActiveSelf()) << "hidden until the offer";
    ShowVarloUntilOffer(varlo);
    ASSERT_TRUE(scale->Owner().ActiveSelf());
    ASSERT_TRUE(scale->isActive);

    // The live product follows the pointer each frame.
    scale->currentAngle = 40.f;  // in the x3 field, swinging on
    Ticks(1);
    EXPECT_EQ(Text(varlo->moneyBoostedCount), "300");
    scale->currentAngle = 4.f;  // the first field, x2
    Ticks(1);
    EXPECT_EQ(Text(varlo->moneyBoostedCount), "200");

    UIScreens::waitingSquension = true;
    varlo->adsMediator->takeOffer->OnClick();
    EXPECT_FALSE(scale->isActive);
    const float frozen = scale->currentAngle;
    Ticks(30);
    EXPECT_EQ(scale->currentAngle, frozen);
    EXPECT_EQ(Text(varlo->moneyBoostedCount), "200");
    channel->Finish(true);
    Ticks(45);
    EXPECT_EQ(Coins(varlo), 20);
    Ticks(80);
    EXPECT_EQ(Money(), 1200);
    EXPECT_EQ(std::count(events.begin(), events.end(), "income 200 soft_money_place_level_ad_reward_complete"), 1);
    EXPECT_FALSE(UIScreens::waitingSquension);
    EXPECT_FALSE(ZQ::GameData::GetBool(Runtime::LEVEL_FINISHED_KEY)) << "this variant does not mark the level";
}

TEST_F(OrderResultTest, TheMultiplierScaleWaitsForTheOfferEvenWithAVideoReady) {
    channel->ready.insert("double_vozu");
    ScreenOrderCompletionVarlo* varlo = UseVarlo();
    WidgetBonusScale* scale = varlo->bonusScale.Get();
    std::vector<TestOrder> orders{70, 80};
    Register(orders);
    screen->Show(false);
    for (int tick = 0; tick < 60; ++tick) {  // the rows and smiles pop in
        world.Tick();
        ASSERT_FALSE(scale->Owner().ActiveSelf()) << "tick " << tick;
        ASSERT_FALSE(varlo->adsMediator->takeOffer->Owner().ActiveSelf()) << "tick " << tick;
    }
    Ticks(40 + 30);
    EXPECT_TRUE(varlo->adsMediator->takeOffer->IsClickable());
    EXPECT_TRUE(scale->Owner().ActiveSelf());
    EXPECT_TRUE(scale->isActive);
}

TEST_F(OrderResultTest, TheMultiplierVariantsDeclinePaysTheBaseAndNothingOfTheOfferComesBack) {
    ScreenOrderCompletionVarlo* varlo = UseVarlo();
    WidgetBonusScale* scale = varlo->bonusScale.Get();
    AdsMediatorVarlo* offer = varlo->adsMediator.Get();
    std::vector<TestOrder> orders{80};
    Register(orders);
    ShowVarloUntilOffer(varlo);
    EXPECT_FALSE(scale->Owner().ActiveSelf()) << "no video: no scale";
    EXPECT_FALSE(offer->takeOffer->IsClickable());
    Ticks(190);  // the decline comes after three seconds
    ASSERT_TRUE(offer->noThanks->Owner().ActiveSelf());
    channel->Take();
    UIScreens::waitingSquension = true;
    offer->noThanks->OnClick();
    EXPECT_EQ(channel->Take().front(), "IsAdBeOpenInLevel level_win 1") << "the interstitial goes first";
    Ticks(90);
    EXPECT_EQ(Money(), 1100);
    EXPECT_FALSE(UIScreens::waitingSquension);

    // A video that turns up now brings back neither the scale nor the take button, and the money holds.
    channel->ready.insert("double_vozu");
    UIScreens::waitingSquension = true;
    Ticks(60);
    EXPECT_FALSE(scale->Owner().ActiveSelf());
    EXPECT_FALSE(offer->takeOffer->Owner().ActiveSelf());
    EXPECT_FALSE(offer->noThanks->Owner().ActiveSelf());
    for (Result late : {Result::AdsDone, Result::NoThanks, Result::AdsAbort}) varlo->OnAdsMediatorCallback(int(late));
    EXPECT_FALSE(scale->isActive);
    Ticks(120);
    EXPECT_EQ(Money(), 1100);
    EXPECT_TRUE(UIScreens::waitingSquension);
    EXPECT_EQ(Coins(varlo), 0);
}

TEST_F(OrderResultTest, AnAbortedVideoRestartsTheSwingFromTheFirstField) {
    channel->ready.insert("double_vozu");
    ScreenOrderCompletionVarlo* varlo = UseVarlo();
    WidgetBonusScale* scale = varlo->bonusScale.Get();
    std::vector<TestOrder> orders{70};
    Register(orders);
    ShowVarloUntilOffer(varlo);
    scale->currentAngle = 70.f;  // the x5 field
    varlo->adsMediator->takeOffer->OnClick();
    channel->Finish(false);
    EXPECT_TRUE(scale->isActive);
    EXPECT_EQ(scale->currentAngle, scale->fields.front().startFieldAngle);
    Ticks(10);
    EXPECT_EQ(Money(), 1000) << "nothing is paid for a video not watched";
    EXPECT_EQ(Coins(varlo), 0);
}

TEST_F(OrderResultTest, TheMultiplierVariantsPlateIsInTheBaseAndTheFieldMultipliesItOnce) {
    ScreenOrderCompletionVarlo* varlo = UseVarlo();
    WidgetBonusScale* scale = varlo->bonusScale.Get();
    std::vector<TestOrder> orders{80, 60, 40};
    Register(orders);
    screen->BoostedByPlate(1.5f);
    scale->currentAngle = 45.f;  // the x3 field; the scale is still before its offer
    screen->Show(false);
    EXPECT_EQ(varlo->MoneyBoost(), 112);
    EXPECT_EQ(varlo->MoneyRewardBoost(), 336);
    Ticks(1);
    EXPECT_EQ(Text(varlo->moneyCount), "112");
    EXPECT_EQ(Text(varlo->moneyBoostedCount), "336");
    EXPECT_TRUE(varlo->_boostByPlatePanel->Owner().ActiveSelf());

    // The rating's money joins the base; the ad money follows on the next frame.
    screen->UpdateMoneyAward(10);
    EXPECT_EQ(Text(varlo->moneyCount), "122");
    Ticks(1);
    EXPECT_EQ(Text(varlo->moneyBoostedCount), "366");
}

}  // namespace
