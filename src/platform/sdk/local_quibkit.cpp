/*
 * Serves a game's publisher SDK from local data. init notes the current frame, reads the remote
 * configuration and sets the text language; progress is then worked out from the frames passed
 * since, with no state updated in between. The text queries go straight to the text tables. The
 * track methods hold no state either: each hands AnalyticsLog a call name and, where the call has
 * arguments, a function that writes them in order.
 */
#include "platform/sdk/local_quibkit.h"

#include "platform/base/log.h"
#include "platform/content/json_records.h"
#include "platform/content/text_table.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <fstream>
#include <sstream>

// The strings match the field names letter for letter, odd spellings included; a configuration
// file has to use the same spelling for its values to be found.
void QuibKitGameConfig::Describe(hearth::Fields& f) {
    f("ABVerison", ABVerison);
    f("ads_reward_mechanic", ads_reward_mechanic);
    f("json_room_idle", json_room_idle);
    f("json_room", json_room);
    f("json_levels", json_levels);
    f("json_inventory", json_inventory);
    f("ads_active_varlo_reward", ads_active_varlo_reward);
    f("active_lootbox_system", active_lootbox_system);
    f("active_leaderboard", active_leaderboard);
    f("rate_us_screen_level", rate_us_screen_level);
    f("ads_reward_idle_count_additve_money", ads_reward_idle_count_additve_money);
    f("json_tips", json_tips);
    f("json_final_order_money", json_final_order_money);
}

namespace hearth::sdk {

namespace {
// The step size times the number of steps has to stay 1, so that full progress and isInitialized
// agree.
constexpr float kStep = 0.2f;
constexpr int kSteps = 5;

// Without a world the count is 0.
std::uint64_t Frame() {
    World* world = World::TryCurrent();
    return world ? world->FrameCount() : 0;
}

constexpr auto kSdk = AnalyticsLog::Sdk::QuibKit;

void WriteData(JsonWriter& w, const QuibKitData& data) {
    w.BeginObject();
    for (const auto& [key, value] : data) {
        w.Key(key);
        w.String(value);
    }
    w.EndObject();
}

// The order of these writes is the order of the arguments in the log; the source goes in as its
// number.
void WriteItem(JsonWriter& w, std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
               const QuibKitData& data) {
    w.String(item);
    w.Integer(ownedCount);
    w.Integer(static_cast<int>(source));
    WriteData(w, data);
}
void WriteMoney(JsonWriter& w, int amount, int balance, std::string_view place) {
    w.Integer(amount);
    w.Integer(balance);
    w.String(place);
}
}  // namespace

// The log is held by reference and has to outlive this object.
LocalQuibKit::LocalQuibKit(LocalQuibKitOptions options, AnalyticsLog& analytics)
    : options_(std::move(options)), analytics_(analytics) {}

void LocalQuibKit::init(const QuibKitConfig& config) {
    // A second init changes nothing: the start frame, configuration and language of the first one
    // stay.
    if (started_) return;
    started_ = true;
    startFrame_ = Frame();
    ReadRemoteConfig();
    std::string language = options_.forcedLanguage;
    // A forced language wins. Otherwise English gives "en" and every other choice gives "zh-Hans".
    if (language.empty()) language = config.overrideSystemLanguage == QuibKitLanguage::English ? "en" : "zh-Hans";
    texts::SetLanguage(language);
}

void LocalQuibKit::ReadRemoteConfig() {
    if (options_.remoteConfigFile.empty()) return;
    std::ifstream in(options_.remoteConfigFile, std::ios::binary);
    if (!in) {
        log::Warning("The remote configuration {} cannot be opened; its defaults hold.", options_.remoteConfigFile);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Read into a fresh record, so that giving up on a broken file leaves config_ as it was.
    QuibKitGameConfig read;
    std::string error;
    if (!FromJson(text.str(), read, &error, {.strictFields = false})) {
        // FromJson fails both for text that is not JSON and for a bad value inside good JSON.
        // Parsing again to a bare tree tells the two apart: without a tree nothing is taken.
        std::unique_ptr<DataNode> tree = ParseJson(text.str());
        if (!tree) {
            log::Warning("The remote configuration {} is not JSON ({}); its defaults hold.", options_.remoteConfigFile,
                         error);
            return;
        }
        // Readable JSON with a bad value: that value keeps its default, the others are taken.
        log::Warning("The remote configuration {}: {}; that value keeps its default.", options_.remoteConfigFile,
                     error);
    }
    config_ = std::move(read);
}

float LocalQuibKit::initializedProgress() const {
    if (!started_) return 0.f;
    // Started in frame 100, frame 103 gives 3 steps and 0.6; from frame 105 on the cap holds it at
    // 1.
    std::uint64_t steps = std::min<std::uint64_t>(Frame() - startFrame_, kSteps);
    return static_cast<float>(steps) * kStep;
}

// Compares whole frames instead of the float progress, so rounding cannot delay the answer.
bool LocalQuibKit::isInitialized() const { return started_ && Frame() - startFrame_ >= kSteps; }

bool LocalQuibKit::hasLocalizedMessage(std::string_view key) const { return texts::Has(key); }

std::string LocalQuibKit::getLocalizedString(std::string_view key) const {
    // A missing key gives an empty string, so a caller who must tell it from an empty text asks
    // hasLocalizedMessage.
    return texts::Has(key) ? texts::Get(key) : std::string();
}

void LocalQuibKit::trackLevelStarted(std::string_view tag, int level) {
    // Capturing by reference works here, as in the other track methods, because Write runs the
    // function before it returns.
    analytics_.Write(kSdk, "trackLevelStarted", [&](JsonWriter& w) {
        w.String(tag);
        w.Integer(level);
    });
}

void LocalQuibKit::trackLevelCompleted(std::string_view tag, int level, int stars) {
    analytics_.Write(kSdk, "trackLevelCompleted", [&](JsonWriter& w) {
        w.String(tag);
        w.Integer(level);
        w.Integer(stars);
    });
}

void LocalQuibKit::trackLevelExtraStarted(std::string_view tag) {
    analytics_.Write(kSdk, "trackLevelExtraStarted", [&](JsonWriter& w) { w.String(tag); });
}

void LocalQuibKit::trackLevelExtraCompleted(std::string_view tag, int stars) {
    analytics_.Write(kSdk, "trackLevelExtraCompleted", [&](JsonWriter& w) {
        w.String(tag);
        w.Integer(stars);
    });
}

void LocalQuibKit::trackChunkStarted(std::string_view name, int number) {
    analytics_.Write(kSdk, "trackChunkStarted", [&](JsonWriter& w) {
        w.String(name);
        w.Integer(number);
    });
}

// Without a writer function "args" is still there, as an empty array.
void LocalQuibKit::trackChunkCompleted() { analytics_.Write(kSdk, "trackChunkCompleted"); }
void LocalQuibKit::trackChunkFailed() { analytics_.Write(kSdk, "trackChunkFailed"); }

void LocalQuibKit::trackTutorialStep(std::string_view tutorial, std::string_view step) {
    analytics_.Write(kSdk, "trackTutorialStep", [&](JsonWriter& w) {
        w.String(tutorial);
        w.String(step);
    });
}

void LocalQuibKit::trackEvent(std::string_view name, const double* value) {
    analytics_.Write(kSdk, "trackEvent", [&](JsonWriter& w) {
        w.String(name);
        // A null pointer means the event has no value. It is written as null, so that the array
        // keeps two entries and 0 stays distinct from no value.
        if (value)
            w.Number(*value);
        else
            w.Null();
    });
}

void LocalQuibKit::trackItem(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                             const QuibKitData& data) {
    analytics_.Write(kSdk, "trackItem", [&](JsonWriter& w) { WriteItem(w, item, ownedCount, source, data); });
}

// Same arguments as trackItem: only the call name tells a loss from a gain.
void LocalQuibKit::trackItemLoss(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                                 const QuibKitData& data) {
    analytics_.Write(kSdk, "trackItemLoss", [&](JsonWriter& w) { WriteItem(w, item, ownedCount, source, data); });
}

void LocalQuibKit::trackSoftIncome(int amount, int balance, std::string_view place) {
    analytics_.Write(kSdk, "trackSoftIncome", [&](JsonWriter& w) { WriteMoney(w, amount, balance, place); });
}

// The amount is written as passed, with no sign change; the call name marks it as spending.
void LocalQuibKit::trackSoftOutcome(int amount, int balance, std::string_view place) {
    analytics_.Write(kSdk, "trackSoftOutcome", [&](JsonWriter& w) { WriteMoney(w, amount, balance, place); });
}

void LocalQuibKit::trackRewardedOffer(std::string_view place) {
    analytics_.Write(kSdk, "trackRewardedOffer", [&](JsonWriter& w) { w.String(place); });
}

}  // namespace hearth::sdk
