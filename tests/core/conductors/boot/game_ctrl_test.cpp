// The edition controller: the channel file, the test switches, and the network time from loopback servers.

#include "core/conductors/boot/game_ctrl.h"

#include "support/log_recorder.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/net/http_client.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ZQ::GameCtrl;
using ZQ::GameTest;

// Gives each test its own world, log recorder and content folder. The controller keeps much of its
// state in statics, so tests that go through several cases reset those and destroy the controller
// between cases.
class GameCtrlTest : public ::testing::Test {
protected:
    void SetUp() override { content_ = std::make_unique<hearth::Content>(root_.Path().string()); }
    void TearDown() override {
        // The services are plain pointers, and a test may have pointed them at its own local HTTP
        // client, so they are cleared after it.
        hearth::app::SetServices({});
        content_.reset();
    }
    // Creates the folder when needed and replaces any earlier file, since opening the stream
    // truncates it.
    void WriteConfig(const char* text) {
        fs::create_directories(root_ / "files");
        std::ofstream(root_ / "files" / "gameconfig.json") << text;
    }
    bool Logged(std::string_view part) const { return log_.Contains(std::string(part)); }

    hearth::World world;
    hearth::test::LogRecorder log_;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
};

// Keys are independent: the first file leaves videoPush at its default of true and its unknown key
// does no harm. A blank file counts as no file, while a wrong type or broken JSON gets a different
// message. In every failing case the callback still runs, so a bad file cannot block the start.
TEST_F(GameCtrlTest, TheChannelFileLoadsOnceAndABadOneKeepsTheDefaults) {
    struct Case {
        const char* file;  // null: no file at all
        int initCoin;
        bool videoPush;
        const char* logged;
    } cases[] = {
        {R"({"initCoin": 500, "allUnlock": true, "email": "help@kelbrindo.cn", "future": 1})", 500, true,
         "get gameconfig text: "},
        {R"({"videoPush": false})", 0, false, "get gameconfig text: "},
        {nullptr, 0, true, "get gameconfig fail"},
        {"  \n", 0, true, "get gameconfig fail"},
        {R"({"initCoin": "lots"})", 0, true, "gameconfig.json cannot be read"},
        {"{", 0, true, "gameconfig.json cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        // Makes the next LoadGame a first load again; otherwise it would call back at once and not
        // read this case's file.
        hearth::statics::ResetAll();
        log_.lines.clear();
        // Removing a file that is not there is no error, so the first case passes through here as
        // well.
        fs::remove(root_ / "files" / "gameconfig.json");
        if (c.file) WriteConfig(c.file);
        GameCtrl& ctrl = GameCtrl::inst();
        int loaded = 0;
        ctrl.LoadGame([&] { ++loaded; });
        EXPECT_EQ(loaded, 0);  // a packaged file arrives in a later frame
        for (int frame = 0; frame < 3; ++frame) world.Tick();
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(GameCtrl::isFirstLoaded);
        EXPECT_EQ(ctrl.gameConfigs().initCoin, c.initCoin);
        EXPECT_EQ(ctrl.gameConfigs().videoPush, c.videoPush);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(Logged("loading streaming asset : file://"));

        ctrl.LoadGame([&] { ++loaded; });  // after the first load: at once, in the same call
        EXPECT_EQ(loaded, 2);
        // The controller is kept across scene loads, so it has to be destroyed by hand; the tick
        // lets that take effect before the next case makes a new one.
        world.Destroy(ctrl.OwnerHandle());
        world.Tick();
    }
}

// A name with "_testad" turns both switches on, "_test" only the first, and a plain name turns
// both off unless the file's tool and skipAd ask for them. The email is emptied for both huawei
// names and kept for vivo_test and for blank ids, where spaces alone count as blank.
TEST_F(GameCtrlTest, TheChannelAndTheFileSetTheTestSwitches) {
    struct Case {
        const char* channel;
        const char* projectId;
        bool tool, skipAd;
        bool enabled, skipVideo;
        const char* email;
    } cases[] = {
        {"huawei", "1", false, false, false, false, ""},
        {"huawei_testad", "1", false, false, true, true, ""},
        {"vivo_test", "1", false, false, true, false, "help@kelbrindo.cn"},
        {"", "1", false, false, true, true, "help@kelbrindo.cn"},
        {"   ", "104233", false, false, true, true, "help@kelbrindo.cn"},
        {"huawei", "1", true, true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        hearth::statics::ResetAll();
        GameTest::testProjectIds = {"104233"};
        GameTest::isEnabled = GameTest::isSkipVideoAd = true;  // a blank channel id must leave these alone
        GameCtrl& ctrl = GameCtrl::inst();
        ZQ::GameConfigs configs;
        configs.email = "help@kelbrindo.cn";
        configs.tool = c.tool;
        configs.skipAd = c.skipAd;
        // The configuration has to be in place before ApplySwitches, which combines its tool and
        // skipAd with the channel name and may empty its email.
        ctrl.gameConfigs(configs);
        ctrl.ApplySwitches(c.channel, c.projectId);
        EXPECT_EQ(GameTest::isEnabled, c.enabled);
        EXPECT_EQ(GameTest::isSkipVideoAd, c.skipVideo);
        EXPECT_EQ(ctrl.gameConfigs().email, c.email);
        world.Destroy(ctrl.OwnerHandle());
        world.Tick();
    }
}

// The stray one exists first, yet inst() does not adopt it: it makes an object of its own named
// "GameCtrl". The stray goes together with its object, and its handle reads as empty after the
// next tick.
TEST_F(GameCtrlTest, AStrayControllerInTheSceneMakesWayForTheOneOfTheRun) {
    hearth::Handle<hearth::Object> stray = world.Create("Placed");
    stray->Add<GameCtrl>();
    GameCtrl& ctrl = GameCtrl::inst();
    EXPECT_EQ(ctrl.Owner().Name(), "GameCtrl");
    world.Tick();
    EXPECT_FALSE(stray);
    EXPECT_TRUE(world.IsKeptAcrossLoads(ctrl.OwnerHandle()));
}

// Of the five addresses, only /ok gives a date that is used. The failing ones must not end the
// search, and the late answer must be logged without replacing the time already found.
TEST_F(GameCtrlTest, TheFirstReadableDateWinsAndAHangingServerCostsNoFrame) {
    hearth::testing::LoopbackServer server;
    hearth::HttpClient http;
    // Client and address list come before inst(), because nothing later in the test asks for the
    // network time explicitly.
    hearth::app::SetServices({nullptr, &http, nullptr});
    GameCtrl::dateUrls = {server.Url("/slow"), server.Url("/bad-date"), server.Url("/missing"), server.Url("/ok"),
                          server.Url("/delayed-date")};
    GameCtrl::inst();
    // No tick or poll has run yet, so this is the time without any server's answer; it is compared
    // further down.
    hearth::Instant before = GameCtrl::GetTimeNow();
    EXPECT_FALSE(GameCtrl::hasDetectDateTime);

    auto longest = std::chrono::steady_clock::duration::zero();
    auto start = std::chrono::steady_clock::now();
    // The late answer is the last event of interest, so its message ends the loop. The 5 s limit
    // keeps a lost reply from hanging the test.
    while (!Logged("get datetime but slow") && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        auto frame = std::chrono::steady_clock::now();
        world.Tick();
        // Replies are handled on this same thread, so the measured span covers both the frame and
        // the network work done in it. The sleep below is left out.
        http.Poll();
        longest = std::max(longest, std::chrono::steady_clock::now() - frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(GameCtrl::hasDetectDateTime);
    hearth::Instant now;
    // Instants are milliseconds since 1970. The allowance of 10 s covers the time played since the
    // answer came in.
    ASSERT_TRUE(GameCtrl::TryGetTimeNow(now));
    // 06 Nov 1994 08:49:37 from /ok, plus the few seconds of play since the start.
    EXPECT_NEAR(static_cast<double>(now), 784111777000.0, 10000.0);
    EXPECT_NE(GameCtrl::GetTimeNow(), before);
    hearth::Instant today;
    ASSERT_TRUE(GameCtrl::TryGetTimeToday(today));
    // 08:49:37 is 31,777 s into the day, and 784,111,777 - 31,777 = 784,080,000 s, which is
    // midnight.
    EXPECT_EQ(today, 784080000000);  // that day's midnight
    EXPECT_TRUE(Logged("get datetime failed from url : " + server.Url("/missing")));
    EXPECT_TRUE(Logged("get datetime 1994-11-06 08:49"));
    EXPECT_TRUE(Logged("get datetime but slow from url : " + server.Url("/delayed-date")));
    // Had any frame waited for a held-back reply, it would have lasted at least the server's
    // delay.
    EXPECT_LT(longest, hearth::testing::LoopbackServer::kDelay) << "a frame waited for the network";
    // The list is static, so it is emptied to keep later tests from asking these addresses.
    GameCtrl::dateUrls.clear();
}

// Waking must not run the time setup again for a second controller: the start time set by hand has
// to survive, and inst() must still return the same object.
TEST_F(GameCtrlTest, AStrayControllerWakingLaterLeavesTheNetworkTimeAlone) {
    GameCtrl& ctrl = GameCtrl::inst();
    GameCtrl::hasDetectDateTime = true;
    GameCtrl::datetimeStart = 784111777000;
    hearth::Handle<hearth::Object> stray = world.Create("Later scene");
    stray->Add<GameCtrl>();
    EXPECT_EQ(GameCtrl::datetimeStart, 784111777000);
    EXPECT_EQ(&GameCtrl::inst(), &ctrl);
}

TEST_F(GameCtrlTest, ALogicFaultStopsGameTime) {
    // The error count is shared by the whole process, so the test compares it with its value
    // before the call and not with zero.
    int errors = hearth::log::ErrorCount();
    GameCtrl::OnGameException("no plate");
    EXPECT_EQ(world.TimeScale(), 0.f);
    EXPECT_TRUE(Logged("【游戏逻辑异常】 - no plate"));
    EXPECT_EQ(hearth::log::ErrorCount(), errors + 1);
}

}  // namespace
