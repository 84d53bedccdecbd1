// Giving an item with no screen: once, reported as free, chosen where it can be, and a knife taken in hand.

#include "core/items/grant.h"
#include "core/items/database.h"

#include "support/quiet_quibkit.h"
#include "support/temp_dir.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Writes a small content folder, loads it, and grants items with no screen to see what ends up
// owned, chosen, in hand and reported. SetUp writes three items and a starter pack, builds the
// content over them and installs a QuibKit backend that reports into the fixture's events. The
// tests then reach the database and the player data as singletons while the fixture's world is
// alive. TearDown takes the backend out again before the events it points at are destroyed.
class GrantTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        auto write = [&](const std::string& path, const std::string& text) {
            fs::create_directories((root_.Path() / path).parent_path());
            std::ofstream(root_.Path() / path) << text;
        };
        write("Inventory/Items/K_Old.json", R"({"type": "Inventory.Knife", "canSelect": true})");
        write("Inventory/Items/K_New.json", R"({"type": "Inventory.Knife", "canSelect": true})");
        write("Inventory/Items/P_Plain.json", R"({"type": "Inventory.Plate"})");
        write("Inventory/StarterPack.json", R"({"type": "Inventory.StarterPack", "items": ["Inventory/Items/K_Old"]})");
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        auto backend = std::make_unique<hearth::testing::QuietQuibKit>();
        // Has to be set before the move below, which leaves this pointer null.
        backend->events = &events;
        QuibKit::Install(std::move(backend));
    }
    void TearDown() override {
        QuibKit::Install(nullptr);
        content_.reset();
    }
    // Declared first and so destroyed last: the folder outlives the content read from it.
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    hearth::World world;
    std::vector<std::string> events;
};

TEST_F(GrantTest, AKnifeIsOwnedChosenAndTakenInHandOnce) {
    Database& database = Database::Instance();
    PlayerData& player = PlayerData::Instance();
    // Starts from the other knife, so that K_New in hand below can only come from the grant.
    player.currentKnife.Value().name = "K_Old";
    Inventory::GrantWithoutScreen(*database.GetItemByName("K_New"));
    Inventory::GrantWithoutScreen(*database.GetItemByName("K_New"));
    EXPECT_EQ(events, (std::vector<std::string>{"item k_new"}));
    EXPECT_EQ(database.GetSelectedItemByType<Inventory::Knife>()->Name(), "K_New");
    EXPECT_EQ(player.currentKnife.Value().name, "K_New");
    // K_Old from the starter pack and K_New once; a second grant that added a copy would make 3.
    EXPECT_EQ(player.inventory.Value().size(), 2u);
}

TEST_F(GrantTest, AnItemThatCannotBeChosenIsOwnedUnchosen) {
    Database& database = Database::Instance();
    std::string knife = PlayerData::Instance().currentKnife.Value().name;
    Inventory::GrantWithoutScreen(*database.GetItemByName("P_Plain"));
    ASSERT_TRUE(Database::IsOwned("P_Plain"));
    // The ASSERT above matters here: with no P_Plain in the list, this loop would pass without
    // checking anything.
    for (const PlayerData::Item& owned : PlayerData::Instance().inventory.Value())
        if (owned.name == "P_Plain") EXPECT_FALSE(owned.isSelected);
    EXPECT_EQ(PlayerData::Instance().currentKnife.Value().name, knife);
}

}  // namespace
