// The loot boxes' prize grid: how a palette turns into money, the best prize and a crystal, in the order of draws
// the rule fixes; which declined present becomes the best prize; and what an opened box pays and when.

#include "rewards/loot/loot_prize.h"
#include "rewards/keys/key_collector.h"
#include "rewards/keys/level_crystal.h"
#include "rewards/loot/loot_box.h"

#include "world/money/widget_wallet.h"

#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

/// Hands out the given draws in order and fails on one too many.
struct ScriptedDraws {
    std::vector<int> values;
    std::size_t used = 0;
    LootGenerator::Draw Source() {
        return [this](int below) {
            if (used >= values.size()) {
                ADD_FAILURE() << "one draw more than scripted";
                return below - 1;
            }
            int value = values[used++];
            EXPECT_LT(value, below);
            return value;
        };
    }
};

LootPrizeData Palette(std::vector<LootPallete> rows) {
    LootPrizeData data;
    data._lootPallete = std::move(rows);
    return data;
}

std::vector<int> Values(const std::vector<LootPrize>& prizes) {
    std::vector<int> values;
    for (const LootPrize& prize : prizes) values.push_back(prize._value);
    return values;
}

TEST(LootGrid, PlainRowsShareTheirMoneyWithOneBonusCellRoundedUpToTens) {
    // Nothing special anywhere: one crystal draw per cell, then per row a draw per cell until one takes the bonus.
    LootPrizeData data = Palette({{250, 0, 0, 0, 0}, {300, 0, 0, 0, 0}, {260, 0, 0, 0, 0}});
    ScriptedDraws draws{{99, 99, 99, 99, 99, 99, 99, 99, 99,  // the crystal draws
                         1, 1,                                // row 1: the second cell takes the bonus
                         2, 1,                                // row 2: the first draw misses, the second hits
                         1, 0, 2}};                           // row 3: two misses, and the last cell takes it
    LootGenerator generator;
    std::vector<LootPrize> prizes = generator.GenerateLoot(data, nullptr, draws.Source());
    EXPECT_EQ(draws.used, draws.values.size());
    // 250: 83 - 3 = 80 and a bonus of 10. 300: 100 each, no bonus. 260: 86 - 6 = 80 and a bonus of 20.
    EXPECT_EQ(Values(prizes), (std::vector<int>{80, 90, 80, 100, 100, 100, 80, 80, 100}));
    for (const LootPrize& prize : prizes) {
        EXPECT_EQ(prize._prizeType, PrizeType::Money);
        EXPECT_EQ(prize._name, "Money");
    }
    EXPECT_FALSE(generator.BestPrize());
}

TEST(LootGrid, ARowOf250PaysEightyEightyAndNinetyWhicheverCellTakesTheBonus) {
    LootPrizeData data = Palette({{250, 0, 0, 0, 0}, {250, 0, 0, 0, 0}, {250, 0, 0, 0, 0}});
    for (int hit = 0; hit < 3; ++hit) {
        SCOPED_TRACE(hit);
        ScriptedDraws draws{std::vector<int>(9, 99)};
        for (int row = 0; row < 3; ++row)
            for (int j = 0; j <= hit; ++j) draws.values.push_back(j == hit ? hit : j + 1);
        std::vector<int> expected{80, 80, 80};
        expected[static_cast<std::size_t>(hit)] = 90;
        std::vector<int> values = Values(LootGenerator().GenerateLoot(data, nullptr, draws.Source()));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ((std::vector<int>(values.begin() + row * 3, values.begin() + row * 3 + 3)), expected);
        EXPECT_EQ(draws.used, draws.values.size());
    }
}

TEST(LootGrid, TheBestPrizeTakesTheFirstSureCellAndTheCrystalTheNext) {
    auto knife = std::make_shared<Inventory::Knife>();
    knife->shopSprite = std::make_shared<hearth::ui::Sprite>();
    LootPrizeData data = Palette({{250, 100, 0, 100, 0}, {300, 0, 0, 0, 0}, {300, 0, 0, 0, 0}});
    // Row 1: the best prize's draw places it (no crystal draw for that cell); the next cell's best-prize draw
    // finds it placed and its crystal draw places the crystal; the third cell draws both and gets neither.
    ScriptedDraws draws{{0,  0,  0,  0,  0,  50, 50, 50, 50,
                         50, 50, 50, 50, 50, 50, 50, 50,  // rows 2 and 3: both draws per cell
                         2,                               // row 1: its one plain cell
                         0,  0}};                         // rows 2 and 3: the first cell
    LootGenerator generator;
    std::vector<LootPrize> prizes = generator.GenerateLoot(data, knife, draws.Source());
    EXPECT_EQ(draws.used, draws.values.size());
    ASSERT_EQ(prizes.size(), 9u);
    EXPECT_EQ(prizes[0]._prizeType, PrizeType::Item);
    EXPECT_EQ(prizes[0]._srpite, knife->shopSprite);
    EXPECT_EQ(prizes[0]._value, 0);
    EXPECT_EQ(prizes[1]._prizeType, PrizeType::Crystal);
    EXPECT_EQ(prizes[1]._value, 0);
    // The plain cell takes the whole row: 250 - 3 + 10 = 257, rounded up to 260.
    EXPECT_EQ(prizes[2]._prizeType, PrizeType::Money);
    EXPECT_EQ(prizes[2]._value, 260);
    EXPECT_EQ(generator.BestPrize(), knife);
}

TEST(LootGrid, ACrystalCutsItsRowByItsInfluence) {
    // 250 - 50 = 200: r = 6, two plain cells of 100 - 6 = 94, one with the bonus of 20; rounded: 100 and 120.
    LootPrizeData data = Palette({{250, 0, 0, 100, 50}, {300, 0, 0, 0, 0}, {300, 0, 0, 0, 0}});
    // The crystal's cell draws no bonus; the next cell's draw hits.
    ScriptedDraws draws{{0, 99, 99, 99, 99, 99, 99, 99, 99, 1, 0, 0}};
    std::vector<LootPrize> prizes = LootGenerator().GenerateLoot(data, nullptr, draws.Source());
    EXPECT_EQ(draws.used, draws.values.size());
    EXPECT_EQ(prizes[0]._prizeType, PrizeType::Crystal);
    std::vector<int> values = Values(prizes);
    EXPECT_EQ((std::vector<int>(values.begin(), values.begin() + 3)), (std::vector<int>{0, 120, 100}));
}

class LootPrizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        hearth::Handle<hearth::Object> screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        wallet = content.Instantiate("ui/widgets/wallet_widget", screens);
        screens->SetActive(true);
        Database::Instance();
        collector = &world.Create("Keys")->Add<KeyCollector>();
        collector->_lootPrizeData = content.Load<LootPrizeData>("rewards/loot/palettes/normal");
        collector->_lootPrizeDataFirstPlay = content.Load<LootPrizeData>("rewards/loot/palettes/first_play");
        box = content.Instantiate("ui/screens/loot_box/loot_box", screens);
        info = box->GetInChildren<LootBoxInfo>();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) world.Tick();
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> wallet, box;
    KeyCollector* collector = nullptr;
    LootBoxInfo* info = nullptr;
};

TEST_F(LootPrizeTest, TheBestPrizeIsTheFirstDeclinedPresentThatIsKnownAndNotOwned) {
    PlayerData& player = PlayerData::Instance();
    // K_Default is owned from the start; an unknown name would block the item prizes for good.
    player.deferredItems = {{"No such item"}, {"K_Default"}, {"K_Cleaver"}, {"K_Chainsaw"}};
    std::shared_ptr<Inventory::Item> best = LootGenerator::FindBestPrizeCandidate();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->Name(), "K_Cleaver");

    // Paying it gives the item and removes that entry, not the oldest one.
    info->ActivatePrizeInfo(LootPrize(PrizeType::Item, 0, "K_Cleaver", best->shopSprite));
    EXPECT_TRUE(Database::IsOwned("K_Cleaver"));
    EXPECT_EQ(player.deferredItems.Value(),
              (std::vector<PlayerData::DeferredItem>{{"No such item"}, {"K_Default"}, {"K_Chainsaw"}}));
    EXPECT_EQ(LootGenerator::FindBestPrizeCandidate()->Name(), "K_Chainsaw");

    player.deferredItems = {{"K_Default"}};
    EXPECT_FALSE(LootGenerator::FindBestPrizeCandidate());
    collector->GeneratePrizeList();
    EXPECT_EQ(collector->BestPrizeSprite(), collector->_defaultBestPrizeSprite);
    for (const LootPrize& prize : collector->LootPrizes()) EXPECT_NE(prize._prizeType, PrizeType::Item);
}

TEST_F(LootPrizeTest, MoneyAndACrystalAreSavedAtTheTapAndTheCountUpsEndOnTheSavedValues) {
    PlayerData& player = PlayerData::Instance();
    player.money = 500;
    player.crystals = 4;
    LevelCrystal::crystalsCollectedOnLevel = 2;  // shown with the saved crystals until the level completes
    WidgetWallet* shown = wallet->Get<WidgetWallet>();
    shown->Show(true);

    info->ActivatePrizeInfo(LootPrize(PrizeType::Money, 90, "Money", nullptr));
    EXPECT_EQ(player.money.Value(), 590);
    Run(5.f);
    EXPECT_EQ(shown->MoneyConutText()->text, "590");

    hearth::Handle<hearth::Object> second = content.Instantiate("ui/screens/loot_box/loot_box", wallet->Parent());
    LootBoxInfo* crystalInfo = second->GetInChildren<LootBoxInfo>();
    crystalInfo->ActivatePrizeInfo(LootPrize(PrizeType::Crystal, 0, "Money", nullptr));
    EXPECT_EQ(player.crystals.Value(), 5);  // at once, so leaving the screen early keeps it
    Run(6.f);
    EXPECT_EQ(player.crystals.Value(), 5);  // the count-up adds nothing more
    EXPECT_EQ(shown->CrystalsCountText()->text, "7");

    // A panel that dies before its count-up changes nothing saved.
    hearth::Handle<hearth::Object> third = content.Instantiate("ui/screens/loot_box/loot_box", wallet->Parent());
    third->GetInChildren<LootBoxInfo>()->ActivatePrizeInfo(LootPrize(PrizeType::Crystal, 0, "Money", nullptr));
    Run(0.5f);
    world.Destroy(third);
    Run(5.f);
    EXPECT_EQ(player.crystals.Value(), 6);
}

TEST_F(LootPrizeTest, TheFirstScreenUsesTheFirstPlayPalettesAndPastTheListABoxPaysNothing) {
    PlayerData& player = PlayerData::Instance();
    auto totals = [](const LootPrizeData& data, const std::vector<LootPrize>& prizes) {
        // Without special cells each row pays its total, give or take the rounding up to tens.
        int paid = 0, total = 0;
        for (const LootPrize& prize : prizes) paid += prize._value;
        for (const LootPallete& row : data._lootPallete) total += row._totalMoney;
        return std::pair{paid, total};
    };
    collector->_lootPrizeDataFirstPlay = std::make_shared<LootPrizeData>(Palette({{111, 0, 0, 0, 0}}));
    collector->_lootPrizeData =
        std::make_shared<LootPrizeData>(Palette({{300, 0, 0, 0, 0}, {300, 0, 0, 0, 0}, {300, 0, 0, 0, 0}}));
    EXPECT_FALSE(player.settings.Value().isFirstLootGetted);
    EXPECT_EQ(collector->GeneratePrizeList().size(), 1u);
    EXPECT_TRUE(player.settings.Value().isFirstLootGetted);
    const std::vector<LootPrize>& later = collector->GeneratePrizeList();
    ASSERT_EQ(later.size(), 9u);
    EXPECT_EQ(totals(*collector->_lootPrizeData, later), (std::pair{900, 900}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(collector->GetLootPrize()._value, 100);
    LootPrize beyond = collector->GetLootPrize();
    EXPECT_EQ(beyond._prizeType, PrizeType::Money);
    EXPECT_EQ(beyond._value, 0);
}

}  // namespace
