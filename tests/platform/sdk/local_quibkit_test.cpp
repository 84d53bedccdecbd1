// The offline publisher SDK: its start-up steps, its remote configuration file, its texts and its analytics lines.

#include "platform/sdk/local_quibkit.h"

#include "platform/content/content.h"
#include "platform/content/text_table.h"
#include "platform/scene/world.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hearth::sdk::AnalyticsLog;
using hearth::sdk::LocalQuibKit;

// Gives each test a live world, whose Tick moves the SDK's start-up on, and a temporary content
// folder with the text hello in two languages. LocalQuibKit is handed neither, so both have to be
// alive while one is in use. content_ is declared after root_ and so never outlasts its folder.
class LocalQuibKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("texts/en.json", R"({"type": "TextTable", "language": "en", "texts": {"hello": "Hello"}})");
        Write("texts/zh-Hans.json", R"({"type": "TextTable", "language": "zh-Hans", "texts": {"hello": "你好"}})");
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
    }
    void TearDown() override { content_.reset(); }
    // Writes a file below the temporary folder, creates the directories it needs and returns the
    // full path. The unnamed stream closes at the end of its statement, so the text is on disk
    // before the path is handed back.
    std::string Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
        return (root_ / path).string();
    }

    hearth::World world;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
};

TEST_F(LocalQuibKitTest, StartsInFiveStepsAFrameEachAndSpeaksChineseUnlessTold) {
    AnalyticsLog analytics({});
    LocalQuibKit sdk({}, analytics);
    EXPECT_EQ(sdk.initializedProgress(), 0.f);
    sdk.init({});
    // The first pass sees 0, right after init and before a Tick. Each Tick then adds a fifth, and
    // the one that ends the last pass brings the progress to 1.
    for (float expected : {0.f, 0.2f, 0.4f, 0.6f, 0.8f}) {
        EXPECT_FLOAT_EQ(sdk.initializedProgress(), expected);
        EXPECT_FALSE(sdk.isInitialized());
        world.Tick();
    }
    EXPECT_FLOAT_EQ(sdk.initializedProgress(), 1.f);
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_EQ(sdk.getLocalizedString("hello"), "你好");
    EXPECT_FALSE(sdk.hasLocalizedMessage("goodbye"));

    LocalQuibKit english({.forcedLanguage = "en"}, analytics);
    english.init({});
    // Texts answer straight after init, without a Tick and so before start-up has finished.
    EXPECT_EQ(english.getLocalizedString("hello"), "Hello");
}

TEST_F(LocalQuibKitTest, TheRemoteConfigurationFileOverridesTheDefaults) {
    // One configuration file and the values expected from it. The rows without a readable file
    // show the defaults: 0, 1 and an empty string.
    struct Case {
        const char* text;  // null: no file
        int lootbox;
        int leaderboard;
        const char* levels;
    } cases[] = {
        {R"({"active_lootbox_system": 1, "json_levels": "{\"days\": []}", "unknown": 3})", 1, 1, R"({"days": []})"},
        {R"({"active_lootbox_system": "on", "active_leaderboard": 0})", 0, 0,
         ""},  // the bad value alone keeps its default
        {"{ not json", 0, 1, ""},
        {nullptr, 0, 1, ""},
    };
    AnalyticsLog analytics({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // Each text overwrites remote.json from the case before, while the null case names a path
        // that is never written.
        std::string file = c.text ? Write("remote.json", c.text) : (root_ / "missing.json").string();
        LocalQuibKit sdk({.remoteConfigFile = file}, analytics);
        sdk.init({});
        // No Tick has run since init, so the file must have been applied by the time init returns.
        // The key "unknown" in the first row is passed over without harming its neighbours.
        EXPECT_EQ(sdk.gameConfig().active_lootbox_system, c.lootbox);
        EXPECT_EQ(sdk.gameConfig().active_leaderboard, c.leaderboard);
        EXPECT_EQ(sdk.gameConfig().json_levels, c.levels);
        EXPECT_EQ(sdk.gameConfig().ads_reward_mechanic, 1);
    }
}

TEST_F(LocalQuibKitTest, EachReportedEventIsOneLineOfItsCallAndArgumentsInOrder) {
    fs::path folder = root_ / "data";
    fs::create_directories(folder);
    {
        // The block ends the log before its file is read back.
        AnalyticsLog analytics(folder);
        LocalQuibKit sdk({}, analytics);
        sdk.init({});  // starting is no event
        sdk.trackTutorialStep("load_screen", "begin_load_game");
        // The source type is written as its number, 3 for SoftCurrency. The data comes out sorted
        // by key, so source stands before type although it is given second here.
        sdk.trackItem("k_gold", 2, QuibKitInternal::SourceType::SoftCurrency,
                      {{"type", "inventory.knife"}, {"source", "shop"}});
        // A null value is written as null and not left out, so trackEvent lines have two arguments
        // either way.
        sdk.trackEvent("CloseIdleGame", nullptr);
        const double seconds = 12.5;
        sdk.trackEvent("time_in_level", &seconds);
        sdk.trackLevelCompleted("tom", 3, 2);
        sdk.trackSoftOutcome(150, 40, "shop");
        sdk.trackChunkCompleted();
        // Seven calls make seven entries; an eighth would mean that init had been reported too.
        ASSERT_EQ(analytics.Recent().size(), 7u);
    }
    std::ifstream in(folder / AnalyticsLog::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Whole lines are compared as text, so the order of keys and the lack of spaces are part of
    // the format.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"sdk":"QuibKit","call":"trackTutorialStep","args":["load_screen","begin_load_game"]})",
                         R"({"sdk":"QuibKit","call":"trackItem","args":["k_gold",2,3,)"
                         R"({"source":"shop","type":"inventory.knife"}]})",
                         R"({"sdk":"QuibKit","call":"trackEvent","args":["CloseIdleGame",null]})",
                         R"({"sdk":"QuibKit","call":"trackEvent","args":["time_in_level",12.5]})",
                         R"({"sdk":"QuibKit","call":"trackLevelCompleted","args":["tom",3,2]})",
                         R"({"sdk":"QuibKit","call":"trackSoftOutcome","args":[150,40,"shop"]})",
                         R"({"sdk":"QuibKit","call":"trackChunkCompleted","args":[]})"}));
}

}  // namespace
