// Wiping everything the game keeps.

#include "core/conductors/boot/game_test.h"

#include "support/quiet_channel.h"
#include "support/temp_dir.h"

#include "platform/app/application.h"
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct ExitingChannel : hearth::testing::QuietChannel {
    // Not owned; it points at the test's counter, so the count can be read without keeping hold of
    // the channel.
    int* exits;
    explicit ExitingChannel(int* count) : exits(count) {}
    void ApplicationExit() override { ++*exits; }
};

TEST(GameTest, ResetGameDataEmptiesTheDataFolderAndTheStoreThenQuits) {
    hearth::test::TempDir dir;
    const fs::path& folder = dir.Path();
    // A nested folder shows that the wipe goes all the way down and not only through the top
    // level's files.
    fs::create_directories(folder / "photos" / "old");
    std::ofstream(folder / "photos" / "old" / "a.png") << "x";
    std::ofstream(folder / "kelbrindo.log") << "log";
    hearth::SettingsStore store;
    store.SetInt("MONEY", 5);
    hearth::app::SetServices({&store, nullptr, nullptr});
    hearth::app::SetDataFolder(folder);
    int exits = 0;
    Xr::Install(std::make_unique<ExitingChannel>(&exits));

    ZQ::GameTest::ResetGameData();
    // The folder itself has to stay; only its contents go.
    EXPECT_TRUE(fs::exists(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(store.Keys().empty());
    // The game quits through the channel, exactly once.
    EXPECT_EQ(exits, 1);

    // Store and folder are locals of this test, so the global references to them are dropped
    // before they go.
    hearth::app::SetServices({});
    hearth::app::SetDataFolder({});
}

// The id must match in full: "610429" differs only in its last digit and is refused, and so is an
// empty id. The matching id comes last, because it leaves the switch on.
TEST(GameTest, OnlyAConfiguredProjectIdSwitchesTestModeOn) {
    ZQ::GameTest::testProjectIds = {"610427", "610428"};
    ZQ::GameTest::CheckTestProjectId("610429");
    EXPECT_FALSE(ZQ::GameTest::isEnabled);
    ZQ::GameTest::CheckTestProjectId("");
    EXPECT_FALSE(ZQ::GameTest::isEnabled);
    ZQ::GameTest::CheckTestProjectId("610428");
    EXPECT_TRUE(ZQ::GameTest::isEnabled);
    // The list is static and would otherwise carry over into later tests.
    ZQ::GameTest::testProjectIds.clear();
}

}  // namespace
