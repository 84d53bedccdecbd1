// The SDK doors with and without a backend behind them.

#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds only while no backend is installed. The doors are shared by the whole process, so a test
// that installs a backend has to take it out again.
TEST(SdkWithoutBackend, HasNotStartedAndAnsweredEveryHandlerOnce) {
    EXPECT_FALSE(QuibKit::isInitialized());
    EXPECT_EQ(QuibKit::initializedProgress(), 0.f);
    // With no backend there is still a configuration to read, filled with defaults, so callers
    // need no check before they use it.
    EXPECT_EQ(QuibKit::gameConfig().ads_reward_mechanic, 1);
    EXPECT_EQ(QuibKit::gameConfig().active_leaderboard, 1);
    EXPECT_EQ(QuibKit::gameConfig().rate_us_screen_level, 9);
    EXPECT_FALSE(QuibKit::hasLocalizedMessage("hud.level"));
    QuibKit::trackRewardedOffer("ad_rewarded_teabank");  // goes nowhere

    EXPECT_EQ(Xr::CoreManager::GetChannel(), "");
    EXPECT_FALSE(Xr::ADManager::Instance().IsAdReady("reward"));
    std::vector<bool> played;
    Xr::ADManager::Instance().OpenAd("reward", [&](bool watched) { played.push_back(watched); });
    // The handler is called exactly once, before OpenAd returns, and told that nothing was
    // watched. Game code that goes on from its handler is therefore not left waiting.
    EXPECT_EQ(played, std::vector<bool>{false});
    std::vector<bool> logins;
    Xr::SocialManager::Login(1, [&](bool ok) { logins.push_back(ok); });
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_FALSE(Xr::PayManager::IsSupportExit());
}

// Turns selected calls into strings in a list that the test owns. Only a raw pointer is kept, so
// the list must outlive the backend; the overrides with empty bodies leave no trace in it.
struct RecordingQuibKit : QuibKitBackend {
    std::vector<std::string>* calls;
    QuibKitGameConfig config;
    // One switch is set to 1, so that a test can tell this configuration from the defaults.
    explicit RecordingQuibKit(std::vector<std::string>* log) : calls(log) { config.active_lootbox_system = 1; }
    void init(const QuibKitConfig& c) override { calls->push_back("init " + c.appKey); }
    bool isInitialized() const override { return true; }
    float initializedProgress() const override { return 1.f; }
    const QuibKitGameConfig& gameConfig() const override { return config; }
    bool hasLocalizedMessage(std::string_view) const override { return true; }
    std::string getLocalizedString(std::string_view key) const override { return "text of " + std::string(key); }
    void trackLevelStarted(std::string_view tag, int level) override {
        calls->push_back("level " + std::string(tag) + " " + std::to_string(level));
    }
    void trackLevelCompleted(std::string_view, int, int) override {}
    void trackLevelExtraStarted(std::string_view) override {}
    void trackLevelExtraCompleted(std::string_view, int) override {}
    void trackChunkStarted(std::string_view, int) override {}
    void trackChunkCompleted() override {}
    void trackChunkFailed() override {}
    void trackTutorialStep(std::string_view tutorial, std::string_view step) override {
        calls->push_back(std::string(tutorial) + "/" + std::string(step));
    }
    void trackEvent(std::string_view name, const double* value) override {
        // A null value means an event without a number, so its name stands alone; otherwise the
        // fraction is cut off and 12.0 is noted as 12.
        calls->push_back(std::string(name) + (value ? " " + std::to_string(static_cast<int>(*value)) : ""));
    }
    void trackItem(std::string_view, int, QuibKitInternal::SourceType, const QuibKitData& data) override {
        calls->push_back("item source=" + data.at("source"));
    }
    void trackItemLoss(std::string_view, int, QuibKitInternal::SourceType, const QuibKitData&) override {}
    void trackSoftIncome(int, int, std::string_view) override {}
    void trackSoftOutcome(int, int, std::string_view) override {}
    void trackRewardedOffer(std::string_view) override {}
};

TEST(SdkWithBackend, CallsReachTheInstalledBackend) {
    std::vector<std::string> calls;
    // Install hands back the backend it replaces, and null shows that none was in place.
    EXPECT_EQ(QuibKit::Install(std::make_unique<RecordingQuibKit>(&calls)), nullptr);
    QuibKit::init({.appKey = "kelbrin"});
    QuibKit::trackTutorialStep("load_screen", "begin_load_game");
    QuibKit::trackLevelStarted("cat", 3);
    // Without a second argument the backend receives a null pointer, and with 12 a pointer to that
    // number, which is why only the second entry ends in a figure.
    QuibKit::trackEvent("OpenIdleGame");
    QuibKit::trackEvent("CloseIdleGame", 12);
    QuibKit::trackItem("k_gold", 1, QuibKitInternal::SourceType::SoftCurrency, {{"source", "shop"}});
    EXPECT_EQ(calls, (std::vector<std::string>{"init kelbrin", "load_screen/begin_load_game", "level cat 3",
                                               "OpenIdleGame", "CloseIdleGame 12", "item source=shop"}));
    EXPECT_EQ(QuibKit::gameConfig().active_lootbox_system, 1);
    EXPECT_EQ(QuibKit::getLocalizedString("a"), "text of a");
    // Takes the recorder out and gets it back. Left installed, it would point to calls after this
    // test has ended, and the doors would no longer behave as they do without a backend.
    EXPECT_NE(QuibKit::Install(nullptr), nullptr);
    EXPECT_FALSE(QuibKit::isInitialized());
}

}  // namespace
