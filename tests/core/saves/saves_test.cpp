// Saved values end to end: what lands in the settings store, what a restart reads back, and what an unreadable save
// gives.

#include "core/saves/game_data.h"
#include "core/saves/player_data.h"

#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using hearth::SettingsStore;
using hearth::World;

/// A settings store in a temporary folder that can be closed and opened again, as by quitting and relaunching.
class SavesTest : public ::testing::Test {
protected:
    // The version is fixed because it is written into each save, which lets the tests compare the
    // stored text exactly.
    void SetUp() override {
        hearth::app::SetVersion("1.2");
        Open();
    }
    void TearDown() override {
        // The services hold a plain pointer to the store, so they are emptied before the store is
        // destroyed.
        hearth::app::SetServices({});
        store.reset();
    }
    // Opens the same folder each time, so a new store finds what an earlier one committed. The
    // fixture keeps ownership; the services only borrow the pointer.
    void Open() {
        store = std::make_unique<SettingsStore>(folder_.Path());
        hearth::app::SetServices({store.get(), nullptr, nullptr});
    }
    /// Quits (the engine commits at the end of every frame and at exit) and launches again.
    void Relaunch() {
        // No frame runs in here to commit for us, so anything saved but still pending would be
        // lost with the store.
        store->Commit();
        hearth::app::SetServices({});
        // Closed before Open, because the assignment there would build the new store while the old
        // one still had the folder.
        store.reset();
        Open();
    }
    // Looks through the lines logged since the test began, or since it last cleared log_.lines.
    bool Logged(std::string_view part) const { return log_.Contains(std::string(part)); }

    hearth::test::TempDir folder_;
    hearth::test::LogRecorder log_;
    std::unique_ptr<SettingsStore> store;
};

TEST_F(SavesTest, AFreshInstallReadsTheDefaultsAndStoresNothing) {
    World world;
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.level.Value(), 1);
    EXPECT_EQ(data.usualLevel.Value(), 1);
    EXPECT_EQ(data.money.Value(), 0);
    EXPECT_EQ(data.teaBankMoney.Value(), 100);
    EXPECT_FALSE(data.canCollectTeabank.Value());
    EXPECT_TRUE(data.settings.Value().isSoundEnable);
    EXPECT_TRUE(data.settings.Value().isVibrationEnable);
    EXPECT_FALSE(data.settings.Value().isFirstLootGetted);
    EXPECT_EQ(data.currentKnife.Value().name, "K_Default");
    EXPECT_TRUE(data.inventory.Value().empty());
    EXPECT_TRUE(data.savedRewardLevels.Value().empty());
    EXPECT_EQ(data.tutorials.Value(), PlayerData::Tutorals{});
    // Reading a default does not write it: a key appears only once its value is saved.
    EXPECT_TRUE(store->Keys().empty());

    // One object for the run, named after its type, kept when the scene is replaced.
    EXPECT_EQ(data.Owner().Name(), "[PlayerData]");
    world.ClearScene();
    EXPECT_TRUE(world.FindRoot("[PlayerData]"));
    EXPECT_EQ(&PlayerData::Instance(), &data);
}

TEST_F(SavesTest, ASaveIsCompactJsonWithTheVersionAndARelaunchReadsItBack) {
    {
        // The inner block destroys this world, and PlayerData with it, before Relaunch swaps the
        // store. The PlayerData made further down then has to read its values from disk.
        World world;
        PlayerData& data = PlayerData::Instance();
        int changes = 0;
        data.money.OnChange.Subscribe(nullptr, [&](const int& value) {
            ++changes;
            EXPECT_EQ(value, 250);
            EXPECT_EQ(store->GetText("MONEY"), R"({"m_Version":"1.2","m_Value":250})");  // written before listeners
        });
        data.money = 250;
        data.money = 250;  // the same value still saves and tells
        EXPECT_EQ(changes, 2);
        EXPECT_TRUE(Logged("Save:  v. 1.2 MONEY = 250"));
        EXPECT_EQ(data.money.Version(), "1.2");

        // Value() gives a reference, and a change made through it is neither stored nor told; the
        // Save() that follows writes it. Assigning to the whole value, as with money above, needs
        // no such call.
        data.roomItemsStates.Value().push_back({RoomItemType::BarTable, 2});
        data.roomItemsStates.Save();
        // The enum is stored as its number, 7 for BarTable, so renumbering RoomItemType would
        // change what existing saves mean.
        EXPECT_EQ(store->GetText("RoomItemsStates"), R"({"m_Version":"1.2","m_Value":[{"type":7,"level":2}]})");
        data.settings.Value().isSoundEnable = false;
        data.settings.Save();
        EXPECT_EQ(store->GetText("settings"),
                  R"({"m_Version":"1.2","m_Value":{"isSoundEnable":false,"isVibrationEnable":true,)"
                  R"("isFirstRunActivated":false,"isFirstLootGetted":false}})");
        data.idlePlayers = {{0, "you", 1, 2.5f}, {7, "Mei", 2, 0.2f}};
        EXPECT_NE(store->GetText("IdlePlayers").find(R"("level":0.2})"), std::string::npos)
            << "floats are kept in their shortest form";

        // Changed in place and never saved: lost on quitting.
        data.inventory.Value().push_back({"K_Gold", true});
    }
    Relaunch();
    // Differs from the version in the save, so the empty Version() below can be told apart from
    // both the stored 1.2 and the running 2.0.
    hearth::app::SetVersion("2.0");
    World world;
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.money.Value(), 250);
    EXPECT_EQ(data.money.Version(), "");  // the stored version is not read
    EXPECT_EQ(data.roomItemsStates.Value(), (std::vector<PlayerData::RoomItemState>{{RoomItemType::BarTable, 2}}));
    EXPECT_FALSE(data.settings.Value().isSoundEnable);
    EXPECT_EQ(data.idlePlayers.Value(), (std::vector<IdlePlayer>{{0, "you", 1, 2.5f}, {7, "Mei", 2, 0.2f}}));
    EXPECT_TRUE(data.inventory.Value().empty());
}

TEST_F(SavesTest, DisposeForgetsAValueSoThatTheNextLoadGivesTheDefault) {
    World world;
    PlayerData& data = PlayerData::Instance();
    data.teaBankMoney = 40;
    data.currentKnife = PlayerData::CurrentKnife{"K_Gold"};
    int changes = 0;
    data.teaBankMoney.OnChange.Subscribe(nullptr, [&](const int&) { ++changes; });
    data.teaBankMoney.Dispose();
    // Dispose leaves the type's empty value, 0, and not the default of 100. The default returns
    // only when the key is loaded anew, as the fresh PlayerPrefsData below does.
    EXPECT_EQ(data.teaBankMoney.Value(), 0);
    EXPECT_EQ(store->GetText("TeaBankMoney"), "");
    // Listeners are not told of a Dispose, though the value they follow went from 40 to 0.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(PlayerPrefsData<int>("TeaBankMoney", 100).Value(), 100);

    data.ClearAll();
    // A fresh object over the same key stands in for a restart: K_Gold, stored above, is gone and
    // the default given here takes its place.
    EXPECT_EQ(PlayerPrefsData<PlayerData::CurrentKnife>("currentKnife", {"K_Default"}).Value().name, "K_Default");
    data.SaveAll();  // every value, saved as it now is
    // After ClearAll the level in memory is 0, not its default of 1. SaveAll stores that 0 as a
    // real value, so a later load would find it and not fall back to 1.
    EXPECT_EQ(store->GetText("level"), R"({"m_Version":"1.2","m_Value":0})");
}

TEST_F(SavesTest, AnUnreadableSaveGivesThatValueItsDefaultAndTheRestLoads) {
    const char* broken[] = {
        "{",                                         // cut short
        "twelve",                                    // not JSON
        R"({"m_Version":"1.2","m_Value":"seven"})",  // the wrong type
        R"({"m_Version":"1.2","m_Value":[1,2]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Emptied in each round, so the message expected below has to come from this text and not
        // from the one before.
        log_.lines.clear();
        store->SetText("level", text);
        // An older version and an unknown field do not stop a value from being read, and a broken
        // neighbour does not either.
        store->SetText("MONEY", R"({"m_Version":"0.9","m_Value":75,"m_Extra":1})");
        PlayerPrefsData<int> level("level", 1);
        EXPECT_EQ(level.Value(), 1);
        EXPECT_TRUE(Logged("'level' cannot be read"));
        EXPECT_EQ(store->GetText("level"), text);  // left as it was until the value is saved
        EXPECT_EQ(PlayerPrefsData<int>("MONEY", 0).Value(), 75);
    }
    // The outer object is sound here and only a field inside the value has the wrong type; the
    // sound flag still comes out as its default, true.
    store->SetText("settings", R"({"m_Value":{"isSoundEnable":"loud"}})");
    EXPECT_TRUE(PlayerPrefsData<PlayerData::Settings>("settings", {}).Value().isSoundEnable);
}

TEST_F(SavesTest, OnlyTheFirstPlayerDataIsSetUp) {
    World world;
    hearth::Handle<hearth::Object> placed = world.Create("Saves");
    PlayerData& first = placed->Add<PlayerData>();
    hearth::Handle<hearth::Object> second = world.Create("More saves");
    PlayerData& extra = second->Add<PlayerData>();
    // A component already placed in the scene is taken as the instance and keeps its object's
    // name, so no [PlayerData] object is made.
    EXPECT_EQ(&PlayerData::Instance(), &first);
    EXPECT_EQ(first.teaBankMoney.Value(), 100);
    EXPECT_EQ(extra.teaBankMoney.Key(), "");  // never set up, never used
    EXPECT_FALSE(world.FindRoot("[PlayerData]"));
}

TEST_F(SavesTest, GameDataKeepsFlagsAsOneAndZero) {
    using ZQ::GameData;
    // Asked twice with opposite defaults: had the first call stored its default, the second would
    // return true.
    EXPECT_TRUE(GameData::GetBool("_first_enter_game_", true));
    EXPECT_FALSE(GameData::GetBool("_first_enter_game_", false));
    GameData::SetBool("_first_enter_game_", false);
    EXPECT_EQ(store->GetInt("_first_enter_game_", -1), 0);
    // The stored 0 wins over a default of true; the default counts only while the key is absent.
    EXPECT_FALSE(GameData::GetBool("_first_enter_game_", true));
    GameData::SetBool("currLevelFinished", true);
    EXPECT_EQ(store->GetInt("currLevelFinished"), 1);
    store->SetInt("odd", 2);
    EXPECT_FALSE(GameData::GetBool("odd", true));  // only 1 is true

    GameData::SetFloat("f", 0.5f);
    GameData::SetString("s", "text");
    EXPECT_FLOAT_EQ(GameData::GetFloat("f"), 0.5f);
    EXPECT_EQ(GameData::GetString("s"), "text");

    // LoadData both fills this record and returns the result, so the checks below look at each.
    PlayerData::Item item;
    GameData::SaveData("record", PlayerData::Item{"K_Gold", true});
    EXPECT_EQ(store->GetText("record"), R"({"name":"K_Gold","isSelected":true})");
    EXPECT_EQ(GameData::LoadData("record", item), (PlayerData::Item{"K_Gold", true}));
    // Empty, blank and broken text all give an empty record. In the first round item still holds
    // K_Gold from the load above, which shows that a failed load overwrites the record and does
    // not leave old data in it.
    for (const char* text : {"", "  \n", "{broken"}) {
        store->SetText("record", text);
        EXPECT_EQ(GameData::LoadData("record", item), PlayerData::Item{});
        EXPECT_EQ(item, PlayerData::Item{});
    }

    GameData::DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(store->HasPending());  // written to disk at once
}

// Uses no fixture, so no store is set for the run; SavesTest leaves the services empty as well.
// The second object shares only the key with the first, so reading 9 shows that the value went
// through a common store and not just the object that was assigned.
TEST(SaveStore, ARunWithNoDataFolderKeepsSavesInMemory) {
    World world;
    PlayerData::Instance().money = 9;
    EXPECT_EQ(PlayerPrefsData<int>("MONEY", 0).Value(), 9);
}

}  // namespace
