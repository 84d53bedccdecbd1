#pragma once
// The publisher SDK working offline: it starts in five steps of 0.2, one a frame; its remote configuration is a JSON
// file (packaged with the game, or given with --remote-config); its texts are the game's text tables, in Chinese
// unless a language is forced; its analytics go to the analytics log.

#include "platform/sdk/analytics_log.h"
#include "platform/sdk/quibkit.h"

#include <cstdint>
#include <string>

namespace hearth::sdk {

struct LocalQuibKitOptions {
    /// The remote configuration's file; a missing or unreadable one leaves the defaults (logged).
    std::string remoteConfigFile;
    /// "en" or "zh-Hans" replaces the language the game asks for at start; empty keeps it.
    std::string forcedLanguage;
};

class LocalQuibKit : public QuibKitBackend {
public:
    LocalQuibKit(LocalQuibKitOptions options, AnalyticsLog& analytics);

    void init(const QuibKitConfig& config) override;
    bool isInitialized() const override;
    float initializedProgress() const override;
    const QuibKitGameConfig& gameConfig() const override { return config_; }
    bool hasLocalizedMessage(std::string_view key) const override;
    std::string getLocalizedString(std::string_view key) const override;

    void trackLevelStarted(std::string_view tag, int level) override;
    void trackLevelCompleted(std::string_view tag, int level, int stars) override;
    void trackLevelExtraStarted(std::string_view tag) override;
    void trackLevelExtraCompleted(std::string_view tag, int stars) override;
    void trackChunkStarted(std::string_view name, int number) override;
    void trackChunkCompleted() override;
    void trackChunkFailed() override;
    void trackTutorialStep(std::string_view tutorial, std::string_view step) override;
    void trackEvent(std::string_view name, const double* value) override;
    void trackItem(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                   const QuibKitData& data) override;
    void trackItemLoss(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                       const QuibKitData& data) override;
    void trackSoftIncome(int amount, int balance, std::string_view place) override;
    void trackSoftOutcome(int amount, int balance, std::string_view place) override;
    void trackRewardedOffer(std::string_view place) override;

private:
    void ReadRemoteConfig();

    LocalQuibKitOptions options_;
    AnalyticsLog& analytics_;
    QuibKitGameConfig config_;
    bool started_ = false;
    std::uint64_t startFrame_ = 0;
};

}  // namespace hearth::sdk
