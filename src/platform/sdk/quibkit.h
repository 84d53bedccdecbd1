#pragma once
// The publisher's SDK as the game calls it: start-up with its progress, the remote game configuration, texts by key,
// and analytics. The game talks to the static QuibKit; what answers is one installed backend (a real SDK could be put
// behind it; the local one works offline). Before a backend is installed the SDK has not started: progress 0, the
// configuration's defaults, no texts, and events go nowhere.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hearth {
class Fields;
}

/// The SDK's language codes; the game's start configuration overrides the system's with ChineseSimplified.
enum class QuibKitLanguage { English = 10, ChineseSimplified = 40 };

/// How the SDK is started.
struct QuibKitConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string tenjinApiKey;  ///< The attribution service's key.
    QuibKitLanguage overrideSystemLanguage = QuibKitLanguage::ChineseSimplified;
    int overrideAnalyticSegment = -1;
};

/// The remote game configuration: switches and JSON texts, each with the default that holds until (and unless) the
/// remote configuration gives a value.
struct QuibKitGameConfig {
    int ABVerison = 0;  ///< A/B variant 0 to 4.
    int ads_reward_mechanic = 1;
    std::string json_room_idle;
    std::string json_room;
    std::string json_levels;
    std::string json_inventory;
    int ads_active_varlo_reward = 0;
    int active_lootbox_system = 0;
    int active_leaderboard = 1;
    int rate_us_screen_level = 9;
    int ads_reward_idle_count_additve_money = 0;
    std::string json_tips;
    std::string json_final_order_money;

    void Describe(hearth::Fields& f);
};

namespace QuibKitInternal {
/// Where an item came from, for item analytics.
enum class SourceType { Unknown = 0, Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };
}  // namespace QuibKitInternal

/// Extra pairs of an event ("type", "source", ...), in key order.
using QuibKitData = std::map<std::string, std::string>;

/// What a publisher SDK offers the game. Every call comes from the main thread.
class QuibKitBackend {
public:
    virtual ~QuibKitBackend() = default;

    virtual void init(const QuibKitConfig& config) = 0;
    virtual bool isInitialized() const = 0;
    /// Start-up progress, 0 to 1.
    virtual float initializedProgress() const = 0;
    virtual const QuibKitGameConfig& gameConfig() const = 0;

    virtual bool hasLocalizedMessage(std::string_view key) const = 0;
    virtual std::string getLocalizedString(std::string_view key) const = 0;

    virtual void trackLevelStarted(std::string_view tag, int level) = 0;
    virtual void trackLevelCompleted(std::string_view tag, int level, int stars) = 0;
    virtual void trackLevelExtraStarted(std::string_view tag) = 0;
    virtual void trackLevelExtraCompleted(std::string_view tag, int stars) = 0;
    virtual void trackChunkStarted(std::string_view name, int number) = 0;
    virtual void trackChunkCompleted() = 0;
    virtual void trackChunkFailed() = 0;
    virtual void trackTutorialStep(std::string_view tutorial, std::string_view step) = 0;
    /// An event by name, with a value when it has one (seconds spent, for example).
    virtual void trackEvent(std::string_view name, const double* value) = 0;
    virtual void trackItem(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                           const QuibKitData& data) = 0;
    virtual void trackItemLoss(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                               const QuibKitData& data) = 0;
    virtual void trackSoftIncome(int amount, int balance, std::string_view place) = 0;
    virtual void trackSoftOutcome(int amount, int balance, std::string_view place) = 0;
    virtual void trackRewardedOffer(std::string_view place) = 0;
};

struct QuibKit {
    QuibKit() = delete;

    /// Puts a backend behind the SDK (null takes it away); returns the one it replaces.
    static std::unique_ptr<QuibKitBackend> Install(std::unique_ptr<QuibKitBackend> backend);
    static QuibKitBackend* Backend();

    static void init(const QuibKitConfig& config);
    static bool isInitialized();
    static float initializedProgress();
    static const QuibKitGameConfig& gameConfig();
    static bool hasLocalizedMessage(std::string_view key);
    static std::string getLocalizedString(std::string_view key);

    static void trackLevelStarted(std::string_view tag, int level);
    static void trackLevelCompleted(std::string_view tag, int level, int stars);
    static void trackLevelExtraStarted(std::string_view tag);
    static void trackLevelExtraCompleted(std::string_view tag, int stars);
    static void trackChunkStarted(std::string_view name, int number);
    static void trackChunkCompleted();
    static void trackChunkFailed();
    static void trackTutorialStep(std::string_view tutorial, std::string_view step);
    static void trackEvent(std::string_view name);
    static void trackEvent(std::string_view name, double value);
    static void trackItem(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                          const QuibKitData& data = {});
    static void trackItemLoss(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                              const QuibKitData& data = {});
    static void trackSoftIncome(int amount, int balance, std::string_view place);
    static void trackSoftOutcome(int amount, int balance, std::string_view place);
    static void trackRewardedOffer(std::string_view place);
};
