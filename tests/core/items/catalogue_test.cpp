// The catalogue over a small content folder: starter pack, remote shop values, kinds, ownership and selection.

#include "core/items/database.h"
#include "core/remote/remote_records.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/temp_dir.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Inventory::Item;

// Builds a small item folder on disk, brings up the catalogue over it and checks what the player
// owns and has chosen. Catalogue starts the component in a scene; that grants the starter pack and
// lays the remote values over the items, so a test that needs prior ownership or remote text sets
// it before the call. Ownership lives in the player data, apart from the items, and is matched to
// them by name. The items are shared assets of the content folder, so values laid over them
// outlast a catalogue. The last test reads the remote records alone, without a scene.
class CatalogueTest : public ::testing::Test {
protected:
    // The files are written before the content object is made over the folder. The knives differ
    // in one point each: chosen by default, priced, and bare.
    void SetUp() override {
        Write("Inventory/Items/Knives/K_Default.json", R"({"type": "Inventory.Knife", "isDefaultSelected": true})");
        Write("Inventory/Items/Knives/K_Gold.json", R"({"type": "Inventory.Knife", "price": 300, "canBuy": true})");
        Write("Inventory/Items/Knives/K_Wave.json", R"({"type": "Inventory.Knife"})");
        Write("Inventory/Items/Plates/P_Round.json", R"({"type": "Inventory.Plate", "isDefaultSelected": true})");
        Write("Inventory/Items/Plates/P_Leaf.json", R"({"type": "Inventory.Plate", "\u0441urrency": 1})");
        Write("Inventory/Items/M_2Decorating.json", R"({"type": "Inventory.Mechanic"})");
        Write("Inventory/Items/Gift.json", R"({"type": "Inventory.Item"})");
        Write("Inventory/starter_pack.json",
              R"({"type": "Inventory.StarterPack", "items": ["Inventory/Items/Knives/K_Default",
                  "Inventory/Items/Plates/P_Round", "Inventory/Items/Plates/P_Leaf"]})");
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
    }
    void TearDown() override { content_.reset(); }
    // Makes the parent folders first, as a file stream does not. The temporary stream closes with
    // the statement, so the text can be read at once.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    /// The scene's catalogue, with the starter pack set in the scene as an editor would.
    Database& Catalogue() {
        // The object stays inactive until the pack is set, because switching it on runs the set-up
        // that grants the pack.
        hearth::Handle<hearth::Object> object = world.CreateInactive("Catalogue");
        Database& database = object->Add<Database>();
        database.starterPack = content_->Load<Inventory::StarterPack>("Inventory/starter_pack");
        object->SetActive(true);
        return Database::Instance();
    }
    // The live list itself: a test that assigns to it changes what the player owns without going
    // through the catalogue.
    std::vector<PlayerData::Item>& Owned() { return PlayerData::Instance().inventory.Value(); }
    // Matches a whole line exactly, not a part of it.
    bool Logged(std::string_view text) const {
        for (const auto& line : log_.lines)
            if (line.second == text) return true;
        return false;
    }
    template <class T>
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<T>>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item ? item->Name() : "none");
        return names;
    }

    hearth::World world;
    hearth::test::LogRecorder log_;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
};

TEST_F(CatalogueTest, TheStarterPackIsGrantedOnceWithEachItemsOwnSelection) {
    PlayerData::Instance().inventory = {{"P_Round", false}};  // owned already, and not chosen
    Database& database = Catalogue();
    // One list in name order across the folders: Gift comes before the knives although it lies
    // beside their folder. The starter pack file lies outside the items folder and is not an item.
    EXPECT_EQ(Names(database.Items()), (std::vector<std::string>{"Gift", "K_Default", "K_Gold", "K_Wave",
                                                                 "M_2Decorating", "P_Leaf", "P_Round"}));
    // P_Round keeps its place and its false mark, although the item is selected by default. The
    // two new entries follow in pack order, with the mark from their own files.
    EXPECT_EQ(Owned(), (std::vector<PlayerData::Item>{{"P_Round", false}, {"K_Default", true}, {"P_Leaf", false}}));
    database.SetStarterPackItems();
    EXPECT_EQ(Owned().size(), 3u);
    // A new object with the same key and an empty default reads what was stored, not the list in
    // memory.
    EXPECT_EQ(PlayerPrefsData<std::vector<PlayerData::Item>>("Items", {}).Value(), Owned());  // saved
    EXPECT_EQ(database.GetItemByName("K_Gold")->price, 300);
    EXPECT_EQ(database.GetItemByName("K_Nope"), nullptr);
    EXPECT_EQ(database.Owner().Name(), "Catalogue");
}

TEST_F(CatalogueTest, RemoteValuesAreLaidOverTheItemsByName) {
    Database& database = Catalogue();
    EXPECT_TRUE(Logged("Null JSON Room"));  // set up while the remote configuration had no catalogue text

    std::optional<JSONInventoryItems> remote = ReadRemoteRecord<JSONInventoryItems>(
        R"({"items": [{"name": "K_Gold", "price": 50, "canBuy": true, "isVisible": true},
                      {"name": "K_Missing", "price": 1},
                      {"name": "K_Gold", "price": 80, "\u0441urrency": 1, "isVisible": true, "order": 4}]})",
        "json_inventory");
    ASSERT_TRUE(remote);
    database.SetJSON(&*remote);
    std::shared_ptr<Item> gold = database.GetItemByName("K_Gold");
    EXPECT_EQ(gold->price, 80);  // the later entry wins
    EXPECT_EQ(gold->currency, Item::Currency::Hard);
    EXPECT_EQ(gold->order, 4);
    // An entry replaces the whole set of remote values and is not merged with the one before, so
    // the true from the first K_Gold entry is lost.
    EXPECT_FALSE(gold->canBuy);  // left out by the entry that won, so zeroed
    EXPECT_FALSE(gold->showName);
    EXPECT_TRUE(Logged("JSON Room load done!"));
    EXPECT_EQ(content_->Load<Item>("Inventory/Items/Knives/K_Gold")->price, 80);  // the shared asset itself
}

TEST_F(CatalogueTest, TheRemoteCatalogueTextIsAppliedAtSetUp) {
    auto sdk = std::make_unique<hearth::testing::QuietQuibKit>();
    sdk->config.json_inventory = R"({"items": [{"name": "K_Wave", "isVisible": true, "price": 9}]})";
    // The kit must be in place before the catalogue starts, since the text is read during set-up.
    QuibKit::Install(std::move(sdk));
    EXPECT_EQ(Catalogue().GetItemByName("K_Wave")->price, 9);
    EXPECT_TRUE(Logged("JSON Room load done!"));

    // Drops the static state, the installed kit and the catalogue instance with it, so the second
    // round sets up afresh. The content object is kept, and with it the price already laid over
    // K_Wave.
    hearth::statics::ResetAll();
    sdk = std::make_unique<hearth::testing::QuietQuibKit>();
    sdk->config.json_inventory =
        R"({"items": [{"name": "K_Wave", "price": "free"}]})";  // unreadable: logged, not applied
    QuibKit::Install(std::move(sdk));
    // Only lines from the second set-up should count below.
    log_.lines.clear();
    EXPECT_EQ(Catalogue().GetItemByName("K_Wave")->price, 9);  // the shared asset keeps what it had
    EXPECT_TRUE(Logged("Null JSON Room"));
}

TEST_F(CatalogueTest, KindsAreExactAndTheLastSelectedOwnedItemIsTheChosenOne) {
    Database& database = Catalogue();
    // A knife is also an Item, but kinds are compared exactly, so asking for the base type gives
    // only the plain one.
    EXPECT_EQ(Names(database.GetItemsByType<Item>()), std::vector<std::string>{"Gift"});
    EXPECT_EQ(Names(database.GetItemsByType<Inventory::Knife>()),
              (std::vector<std::string>{"K_Default", "K_Gold", "K_Wave"}));
    // Counts what the player owns, not what the catalogue holds: both plates came with the pack,
    // but only one of the three knives did.
    EXPECT_EQ(database.GetInventoryItemsCount(typeid(Inventory::Plate)), 2);
    EXPECT_EQ(database.GetInventoryItemsCount(typeid(Inventory::Knife)), 1);

    struct Case {
        std::vector<PlayerData::Item> owned;
        const char* knife;
    } cases[] = {
        {{{"K_Wave", true}, {"K_Gold", true}}, "K_Wave"},    // both marked: the later in catalogue order
        {{{"K_Wave", false}, {"K_Gold", false}}, "K_Gold"},  // none marked: the first owned
        {{{"K_Gold", false}, {"K_Gold", true}}, "K_Gold"},   // the first entry of a name counts
        {{{"P_Round", true}}, "none"},                       // no knife owned
    };
    for (const Case& c : cases) {
        Owned() = c.owned;
        // A missing choice is a null pointer; passing it through Names turns it into "none" for
        // the comparison.
        EXPECT_EQ(Names(std::vector{database.GetSelectedItemByType<Inventory::Knife>()}).front(), c.knife);
    }
}

TEST_F(CatalogueTest, SelectingChangesOnlyTheItemsOfThatKind) {
    Database& database = Catalogue();
    Owned() = {{"K_Default", true}, {"P_Round", true}, {"P_Leaf", false}};
    // The new plate is marked and the old one unmarked in a single call, while the knife keeps its
    // mark.
    database.SelectItemByType(*database.GetItemByName("P_Leaf"));
    EXPECT_EQ(Owned(), (std::vector<PlayerData::Item>{{"K_Default", true}, {"P_Round", false}, {"P_Leaf", true}}));
    EXPECT_EQ(PlayerPrefsData<std::vector<PlayerData::Item>>("Items", {}).Value(), Owned());

    // The marks of the kind are cleared even when the named item has no entry to mark, and none is
    // added for it.
    database.SelectItemByType(*database.GetItemByName("K_Gold"));  // not owned: no knife stays chosen
    EXPECT_FALSE(Owned()[0].isSelected);
    EXPECT_EQ(Owned().size(), 3u);
}

// The pack items are owned already, so the first call adds only the other four of seven, and the
// second adds nothing.
TEST_F(CatalogueTest, GetAllContentOwnsEverythingOnce) {
    Database& database = Catalogue();
    database.GetAllContent();
    EXPECT_EQ(Owned().size(), database.Items().size());
    database.GetAllContent();
    EXPECT_EQ(Owned().size(), database.Items().size());
}

// A text gives a record only if it parses and its fields have the right type. One wrong field
// refuses the whole text, while an unknown or absent field does not.
TEST(RemoteRecords, EmptyOrBrokenTextsGiveNoRecordAndTheDefaultsHoldElsewhere) {
    EXPECT_FALSE(ReadRemoteRecord<JSONTips>("", "json_tips"));
    EXPECT_FALSE(ReadRemoteRecord<JSONTips>("  ", "json_tips"));
    EXPECT_FALSE(ReadRemoteRecord<JSONTips>("{\"caps\": [", "json_tips"));
    EXPECT_FALSE(ReadRemoteRecord<JSONRoomIdle>(R"({"delayReward": "soon"})", "json_room_idle"));

    std::optional<JSONRoomIdle> idle = ReadRemoteRecord<JSONRoomIdle>(R"({"baseReward": 5, "extra": 1})", "idle");
    ASSERT_TRUE(idle);
    EXPECT_FLOAT_EQ(idle->baseReward, 5.f);
    // Left out of the text, so it keeps the default of the record.
    EXPECT_FLOAT_EQ(idle->delayReward, 20.f);
    EXPECT_FLOAT_EQ(idle->offlineMultiplier, 0.2f);

    std::optional<JSONFinalOrderMoney> money = ReadRemoteRecord<JSONFinalOrderMoney>(R"({"rewards": [1, 2, 3]})", "m");
    ASSERT_TRUE(money);
    // A list in the text replaces the default list as a whole, while the list not named keeps its
    // own.
    EXPECT_EQ(money->rewards, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(money->bonusRewards, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(JSONTips{}.caps.size(), 4u);

    std::optional<JSONRoom> room = ReadRemoteRecord<JSONRoom>(
        R"({"items": [{"stages": [{"price": 10, "multiplier": 1.5, "currencyType": 2}]}],
            "kitchenUpgradesToUnlock": 5})",
        "json_room");
    ASSERT_TRUE(room);
    // The number in the text becomes the enum value directly, here 2 for Reward.
    EXPECT_EQ(room->items.at(0).stages.at(0).currencyType, RoomItemCurrencyType::Reward);
    EXPECT_EQ(room->kitchenUpgradesToUnlock, 0);  // not a field the text sets

    std::optional<JSONLevels> levels =
        ReadRemoteRecord<JSONLevels>(R"({"days": [{"levels": [{"path": "a"}, {"path": "b"}]}, {"levels": []}]})", "l");
    ASSERT_TRUE(levels);
    // The reader keeps a day without levels; judging whether a list can be used is left to the
    // code that builds the locations.
    ASSERT_EQ(levels->days.size(), 2u);
    EXPECT_EQ(levels->days[0].levels[1].path, "b");
}

}  // namespace
