// The order result on its real content: the money of each result tier, the plate's share, what declining and
// watching pay, one payment and one release per showing, and the screen's answers for data it was not given.

#include "ui/ads/ads_mediator.h"
#include "ui/screens/order_result/screen_order_completion.h"

#include "world/money/money_particle_part.h"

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
    int Coins() const {
        int count = 0;
        for (const hearth::Handle<hearth::Object>& child : result->Owner().Children())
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
    UIScreens::waitingSquension = true;
    result->adsMediator->noThanks->OnClick();
    EXPECT_TRUE(result->IsSpawnMoneyProcess());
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
    Ticks(10);
    screen->Hide(false);
    Ticks(120);
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(UIScreens::waitingSquension);
    EXPECT_FALSE(ZQ::GameData::GetBool(Runtime::LEVEL_FINISHED_KEY));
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

}  // namespace
