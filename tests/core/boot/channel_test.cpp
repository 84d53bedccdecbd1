// The controller's calls into the channel: the switches after the first load, and the back key.

#include "core/boot/game_ctrl.h"

#include "platform/content/content.h"
#include "platform/input/input_queue.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

/// A channel whose identity and exit dialog a test sets.
struct ScriptedChannel : Xr::ChannelBackend {
    std::string channel, projectId;
    bool supportsExit = false;
    // Counts the times the game asked the channel for its exit dialog, which is how the back key
    // test tells the two routes apart.
    int exitDialogs = 0;
    std::string GetChannel() const override { return channel; }
    std::string GetPrjid() const override { return projectId; }
    void OpenPrivacyPolicy() override {}
    void OpenUserAgreementByWeb() override {}
    bool IsAdReady(std::string_view) override { return false; }
    // Answers inside the call, with no later frame involved, and reports false. An empty handler
    // is allowed here.
    void OpenAd(std::string_view, Xr::PlayedHandler handler) override {
        if (handler) handler(false);
    }
    bool IsAdBeOpenInLevel(std::string_view, int) override { return false; }
    void CloseAd(std::string_view) override {}
    void OpenAdYs(std::string_view, float, float, float, float, float, float) override {}
    void OpenNativeAd(const hearth::ui::RectTransform&, std::string_view) override {}
    void SetPushItemVisible(bool) override {}
    bool IsSupportExit() const override { return supportsExit; }
    void OpenExitGame() override { ++exitDialogs; }
    bool IsMoreGameBtn() const override { return false; }
    void OpenMoreGame() override {}
    // The handler is called unchecked, so a caller must pass a real one: calling an empty
    // std::function throws.
    void Login(int, std::function<void(bool)> handler) override { handler(false); }
    void GetUserInfo(int, std::function<void(bool, const std::string&)> handler) override { handler(false, ""); }
    void TJCustomEvent(std::string_view) override {}
    void TJCustomEvent(std::string_view, std::string_view) override {}
    void TJCustomEvent(std::string_view, const std::map<std::string, std::string>&) override {}
    void ApplicationExit() override {}
    bool CallFun(std::string_view) override { return false; }
};

// Nothing here sets a switch by hand, so both can only come from the channel's name, which
// LoadGame has to read before it runs the callback.
TEST(GameCtrlChannel, TheFirstLoadTakesTheSwitchesFromTheChannel) {
    hearth::World world;
    hearth::Content content(std::filesystem::temp_directory_path().string());
    auto channel = std::make_unique<ScriptedChannel>();
    // The name goes in before Install, because the move leaves this pointer null.
    channel->channel = "oppo_testad";
    Xr::Install(std::move(channel));
    bool loaded = false;
    ZQ::GameCtrl::inst().LoadGame([&] {
        loaded = true;
        EXPECT_TRUE(ZQ::GameTest::isEnabled);  // set before the callback
    });
    // The callback waits for a frame. It writes to a local by reference, so the ticks run while
    // that local is still in scope.
    for (int frame = 0; frame < 3; ++frame) world.Tick();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(ZQ::GameTest::isSkipVideoAd);
}

TEST(GameCtrlChannel, TheBackKeyOpensTheChannelsExitDialogOrTheGamesOwn) {
    hearth::World world;
    auto owned = std::make_unique<ScriptedChannel>();
    // The reference is taken before ownership moves to Xr. The object itself stays put, so it is
    // good for as long as this channel remains installed.
    ScriptedChannel& channel = *owned;
    Xr::Install(std::move(owned));
    ZQ::GameCtrl::inst();
    int ownDialogs = 0;
    ZQ::GameCtrl::OnEscapeKey = [&] { ++ownDialogs; };
    // One press takes two frames: a tick with back down, then an empty one so that the next press
    // starts from a released key.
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
    // Flipped between two presses on the same controller, so the answer has to be asked for at
    // each press. The counts go from 1 and 0 to 1 and 1: exactly one dialog per press.
    channel.supportsExit = true;
    press();
    EXPECT_EQ(ownDialogs, 1);
    EXPECT_EQ(channel.exitDialogs, 1);
}

}  // namespace
