// The controller's calls into the channel: the switches after the first load, and the back key.

#include "core/conductors/boot/game_ctrl.h"

#include "support/quiet_channel.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/input/input_queue.h"
#include "platform/scene/world.h"
#include "platform/sdk/local_xr.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

/// A channel whose identity and exit dialog a test sets.
struct ScriptedChannel : hearth::testing::QuietChannel {
    std::string channel, projectId;
    bool supportsExit = false;
    // Goes up by one per request for the channel's own exit dialog; the game's own dialog is
    // counted separately in the test.
    int exitDialogs = 0;
    std::string GetChannel() const override { return channel; }
    std::string GetPrjid() const override { return projectId; }
    bool IsSupportExit() const override { return supportsExit; }
    void OpenExitGame() override { ++exitDialogs; }
};

// The switches are read from the installed channel during the first load, so Install has to come
// before LoadGame.
TEST(GameCtrlChannel, TheFirstLoadTakesTheSwitchesFromTheChannel) {
    hearth::World world;
    hearth::Content content(std::filesystem::temp_directory_path().string());
    auto channel = std::make_unique<ScriptedChannel>();
    // Set through the owning pointer while the test still has it; Install takes it over on the
    // next line.
    channel->channel = "oppo_testad";
    Xr::Install(std::move(channel));
    bool loaded = false;
    ZQ::GameCtrl::inst().LoadGame([&] {
        loaded = true;
        EXPECT_TRUE(ZQ::GameTest::isEnabled);  // set before the callback
    });
    // Gives the load time to finish. The expectation inside the callback proves nothing unless it
    // ran, hence the separate check of loaded.
    for (int frame = 0; frame < 3; ++frame) world.Tick();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(ZQ::GameTest::isSkipVideoAd);
}

// The name decides alone: "desktop" stays a normal channel and "desktop_test" switches test mode
// on. An empty entry stands for leaving the option at its default.
TEST(GameCtrlChannel, TheLocalChannelIsNoTestChannelUnlessItsNameSaysSo) {
    // Declared outside the loop because the channel of each pass is built on it; it has to outlive
    // them all.
    hearth::sdk::AnalyticsLog analytics({});
    for (const char* name : {"", "desktop", "desktop_test"}) {
        SCOPED_TRACE(name);
        // Each pass starts from fresh statics, so neither the switches nor the first-load flag
        // carry over from the pass before.
        hearth::statics::ResetAll();
        hearth::World world;
        hearth::Content content(std::filesystem::temp_directory_path().string());
        hearth::sdk::LocalXrOptions options;
        if (*name) options.channel = name;
        options.settingsFile = std::filesystem::path(KEL_CONTENT_DIR) / "files" / "channel_settings.json";
        Xr::Install(std::make_unique<hearth::sdk::LocalXrChannel>(options, analytics));
        // An empty callback is a valid argument: the load still runs and sets the switches.
        ZQ::GameCtrl::inst().LoadGame({});
        for (int frame = 0; frame < 3; ++frame) world.Tick();
        EXPECT_EQ(ZQ::GameTest::isEnabled, std::string(name) == "desktop_test");
        EXPECT_FALSE(Xr::PayManager::IsSupportExit()) << "the game's own exit dialog";
        // Removes the channel at the end of its pass, while the analytics log it was given still
        // exists.
        Xr::Install(nullptr);
    }
}

TEST(GameCtrlChannel, TheBackKeyOpensTheChannelsExitDialogOrTheGamesOwn) {
    hearth::World world;
    auto owned = std::make_unique<ScriptedChannel>();
    // Keeps a way to reach the channel after the unique_ptr has been moved into Xr.
    ScriptedChannel& channel = *owned;
    Xr::Install(std::move(owned));
    ZQ::GameCtrl::inst();
    int ownDialogs = 0;
    ZQ::GameCtrl::OnEscapeKey = [&] { ++ownDialogs; };
    // Back is down for one tick and released for the next, so each call is a separate press.
    auto press = [&] {
        hearth::InputTick tick;
        tick.back = true;
        hearth::input::SetThisTick(tick);
        world.Tick();
        hearth::input::SetThisTick({});
        world.Tick();
    };
    press();
    EXPECT_EQ(ownDialogs, 1);
    EXPECT_EQ(channel.exitDialogs, 0);
    // Changes the channel's answer on a running controller. The second press must go to the
    // channel and leave the game's own count at 1.
    channel.supportsExit = true;
    press();
    EXPECT_EQ(ownDialogs, 1);
    EXPECT_EQ(channel.exitDialogs, 1);
}

}  // namespace
