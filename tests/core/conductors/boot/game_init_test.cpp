// From the boot scene to scene "Main": the bar, the first-run grants, and the hand-over waiting for the SDK.

#include "core/conductors/boot/game_init.h"
#include "core/items/database.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"

#include "support/quiet_channel.h"
#include "support/quiet_quibkit.h"
#include "support/temp_dir.h"

#include "platform/app/application.h"
#include "platform/content/content.h"
#include "platform/content/scene_loader.h"
#include "platform/scene/world.h"
#include "platform/sdk/analytics_log.h"
#include "platform/sdk/local_quibkit.h"
#include "platform/sdk/local_xr.h"
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A channel that writes down its analytics events into the same list as the publisher SDK.
struct NotingChannel : hearth::testing::QuietChannel {
    // Not owned. Both SDK doubles append to the fixture's list, which is what makes the order
    // between them visible.
    std::vector<std::string>* events;
    explicit NotingChannel(std::vector<std::string>* log) : events(log) {}
    void TJCustomEvent(std::string_view id) override { events->push_back(std::string(id)); }
};

// Builds a tiny game on disk, with two scenes, three items and a starter pack, and runs the real
// boot scene over it. Quiet SDK doubles stand in for the publisher and the channel, and tests
// steer the start through quibkit_ and startSdk.
class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GameInit finds its bar by the name given here. The children of a scene's root become
        // roots of the world, so tests look for "Loading" and "Counter" with FindRoot.
        Write("scenes/boot.json", R"({"type": "Template", "root": {"name": "Boot", "children": [
            {"name": "Loading", "components": [{"type": "GameInit", "loadingBar": "Bar"}],
             "children": [{"name": "Bar", "components": [{"type": "RectTransform"}]}]}]}})");
        Write("scenes/Main.json",
              R"({"type": "Template", "root": {"name": "Main", "children": [{"name": "Counter"}]}})");
        Write("Inventory/Items/K_Default.json", R"({"type": "Inventory.Knife", "isDefaultSelected": true})");
        Write("Inventory/Items/K_Gold.json", R"({"type": "Inventory.Knife"})");
        Write("Inventory/Items/P_Round.json", R"({"type": "Inventory.Plate"})");
        Write("Inventory/StarterPack.json",
              R"({"type": "Inventory.StarterPack", "items": ["Inventory/Items/K_Default"]})");
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        store_ = std::make_unique<hearth::SettingsStore>();
        hearth::app::SetServices({store_.get(), nullptr, nullptr});
        // Saved values carry this version, so it appears again in the stored text that the first
        // test compares.
        hearth::app::SetVersion("1.4");
        auto sdk = std::make_unique<hearth::testing::QuietQuibKit>();
        sdk->events = &events;
        // Kept before the move below, so that tests can still set progress and started on the
        // installed SDK.
        quibkit_ = sdk.get();
        QuibKit::Install(std::move(sdk));
        Xr::Install(std::make_unique<NotingChannel>(&events));
    }
    void TearDown() override {
        // The services hold a bare pointer to store_, so they are cleared before it is destroyed;
        // the scene loader is reset before the content goes.
        hearth::app::SetServices({});
        hearth::SceneLoader::Reset();
        content_.reset();
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    /// Starts the application as far as scene "Main", or for at most that many frames. The quiet SDK, when it is
    /// the one installed, is started along.
    void Launch(int frames = 400) {
        ASSERT_TRUE(hearth::SceneLoader::Load("scenes/boot"));
        // "Counter" exists only in scene "Main", so finding it means the hand-over is done.
        // Running out of frames is no failure here; the caller checks where the start got to.
        for (int i = 0; i < frames && !world.FindRoot("Counter"); ++i) {
            if (quibkit_) {
                // The SDK's progress grows by a fifth each frame and is capped at 1, so it is full
                // after about five frames. Only then does started take the value of startSdk.
                quibkit_->progress = std::min(1.f, quibkit_->progress + 0.2f);
                if (quibkit_->progress >= 1.f) quibkit_->started = startSdk;
            }
            world.Tick();
        }
    }

    hearth::World world;
    std::vector<std::string> events;
    hearth::testing::QuietQuibKit* quibkit_ = nullptr;
    // Set to false to hold the SDK at full progress without it ever counting as started.
    bool startSdk = true;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
    std::unique_ptr<hearth::SettingsStore> store_;
};

// The two halves differ in what survives: the store stays, everything static is reset. A grant
// repeated by mistake would change the 120 set between them.
TEST_F(BootTest, AFreshStartGrantsTheChannelMoneyOnceAndReportsInOrder) {
    Write("files/gameconfig.json", R"({"initCoin": 500, "initGems": -3})");
    Launch();
    ASSERT_TRUE(world.FindRoot("Counter"));
    EXPECT_FALSE(world.FindRoot("Loading"));
    EXPECT_EQ(store_->GetText("MONEY"), R"({"m_Version":"1.4","m_Value":500})");
    EXPECT_FALSE(store_->Has("Crystals"));  // 0 or below grants nothing
    // The default passed is true, so a false result can only come from a stored value: the first
    // entry has been recorded.
    EXPECT_FALSE(ZQ::GameData::GetBool("_first_enter_game_", true));
    EXPECT_EQ(events, (std::vector<std::string>{"app_loading_show", "load_screen/begin_load_game",
                                                "load_screen/end_load_game", "app_home_show"}));

    // A second start, whatever the channel file says, grants nothing again.
    PlayerData::Instance().money = 120;
    // Acts as a restart of the process. The SDK and the services are set up again after it, since
    // they are reached through global state.
    hearth::statics::ResetAll();
    QuibKit::Install(std::make_unique<hearth::testing::QuietQuibKit>());
    // The new SDK has already been handed over, so its pointer is fetched back; Launch would
    // otherwise drive the old one.
    quibkit_ = static_cast<hearth::testing::QuietQuibKit*>(QuibKit::Backend());
    hearth::app::SetServices({store_.get(), nullptr, nullptr});
    Launch();
    EXPECT_EQ(PlayerData::Instance().money.Value(), 120);
}

// The same four reports as with the doubles, now as one JSON object per line, which shows that
// both local SDKs write to one file in the order of the calls.
TEST_F(BootTest, TheLocalSdksWriteAFreshStartsReportsToTheAnalyticsFileInOrder) {
    hearth::test::TempDir data;
    {
        hearth::sdk::AnalyticsLog analytics(data.Path());
        QuibKit::Install(std::make_unique<hearth::sdk::LocalQuibKit>(hearth::sdk::LocalQuibKitOptions{}, analytics));
        // The fixture's SDK has just been replaced. A null pointer tells Launch to leave the
        // installed one alone.
        quibkit_ = nullptr;
        hearth::sdk::LocalXrOptions channel;
        channel.settingsFile = fs::path(KEL_CONTENT_DIR) / "files" / hearth::sdk::LocalXrSettings::kFileName;
        Xr::Install(std::make_unique<hearth::sdk::LocalXrChannel>(channel, analytics));
        // Launch starts only the quiet SDK, so the local one is started here.
        QuibKit::init({});
        Launch();
        ASSERT_TRUE(world.FindRoot("Counter"));
        // Both go before the log they write to.
        QuibKit::Install(nullptr);
        Xr::Install(nullptr);
    }
    // The log object ended with the scope above, so the file is complete when it is read.
    std::ifstream in(data / hearth::sdk::AnalyticsLog::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"sdk":"Xr","call":"TJCustomEvent","args":["app_loading_show"]})",
                         R"({"sdk":"QuibKit","call":"trackTutorialStep","args":["load_screen","begin_load_game"]})",
                         R"({"sdk":"QuibKit","call":"trackTutorialStep","args":["load_screen","end_load_game"]})",
                         R"({"sdk":"Xr","call":"TJCustomEvent","args":["app_home_show"]})"}));
}

// K_Default comes from the starter pack as well as from allUnlock, yet it is listed once and stays
// selected. The other two are owned but not selected.
TEST_F(BootTest, AllUnlockOwnsEveryItemOnceAndTheStarterPackKeepsItsChoice) {
    Write("files/gameconfig.json", R"({"allUnlock": true})");
    Launch();
    EXPECT_EQ(PlayerData::Instance().inventory.Value(),
              (std::vector<PlayerData::Item>{{"K_Default", true}, {"K_Gold", false}, {"P_Round", false}}));
}

TEST_F(BootTest, MainComesAFifthOfARealSecondAfterTheBarIsFull) {
    ASSERT_TRUE(hearth::SceneLoader::Load("scenes/boot"));
    // The SDK is ready from the start, so the bar's own filling is the only thing left to wait
    // for.
    quibkit_->progress = 1.f;
    quibkit_->started = true;
    GameInit* boot = nullptr;
    int frames = 0;
    while ((boot = world.FindFirst<GameInit>()) && boot->fillValue < 1.f && frames++ < 400) world.Tick();
    // Null here means that "Main" took over before the loop saw a full bar, and there would be no
    // pause left to measure.
    ASSERT_NE(boot, nullptr);
    world.SetTimeScale(0.f);  // a real-time pause: game time standing still does not hold it
    int held = 0;
    while (!world.FindRoot("Counter") && held < 100) {
        world.Tick();
        ++held;
    }
    // 0.2 s is 12 ticks, one of which is the tick that filled the bar, so at least 11 remain. The
    // upper bound leaves a few frames for the scene change.
    EXPECT_GE(held, 11);  // 0.2 s at 60 ticks a second, counted from the tick that filled the bar
    EXPECT_LE(held, 15);
}

TEST_F(BootTest, MainWaitsForTheSdkEvenWithAFullBar) {
    startSdk = false;
    // 240 frames are 4 s at 60 ticks a second, far longer than the fill and the pause need, so
    // only the missing start can be holding "Main" back.
    Launch(240);
    EXPECT_FALSE(world.FindRoot("Counter"));
    GameInit* boot = world.FindFirst<GameInit>();
    ASSERT_NE(boot, nullptr);
    EXPECT_GT(boot->fillValue, 0.95f);  // the bar closes in on the SDK's progress all the same
    // The bar is drawn by moving its right anchor, so the anchor has to match the fill value
    // exactly.
    EXPECT_EQ(boot->loadingBar->AnchorMax().x, boot->fillValue);
    startSdk = true;
    // Launch loads the boot scene again. Progress is already full, so started turns true before
    // the first tick.
    Launch(60);
    EXPECT_TRUE(world.FindRoot("Counter"));
}

}  // namespace
