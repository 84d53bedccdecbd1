/*
 * Turns analytics calls into lines of text in a list that the test owns, and answers the game's
 * questions from plain fields that the test may change at any time. The tracking methods build
 * their line and pass it to one place that appends it, so the list keeps the order of the calls.
 * The install function sets the fields before it hands ownership to the game, and the test keeps a
 * bare pointer for later changes.
 */
#pragma once
// A publisher SDK that a test starts by hand and that writes down the analytics it is given, one line each.

#include "platform/sdk/quibkit.h"

#include <memory>
#include <string>
#include <vector>

namespace hearth::testing {

struct QuietQuibKit : QuibKitBackend {
    bool started = false;
    float progress = 0.f;
    QuibKitGameConfig config;
    // Not owned: the list must outlive the installed SDK, which writes through this pointer on
    // every tracked call.
    std::vector<std::string>* events = nullptr;  ///< Where analytics go, when set.

    void Note(std::string line) {
        if (events) events->push_back(std::move(line));
    }
    // Leaves `started` alone, so the game's own init call doesn't make the SDK ready; that stays
    // with the test.
    void init(const QuibKitConfig&) override { Note("init"); }
    bool isInitialized() const override { return started; }
    float initializedProgress() const override { return progress; }
    const QuibKitGameConfig& gameConfig() const override { return config; }
    bool hasLocalizedMessage(std::string_view) const override { return false; }
    std::string getLocalizedString(std::string_view) const override { return {}; }
    void trackLevelStarted(std::string_view tag, int level) override {
        // Tag "main" and level 3 give "level started main 3"; tests compare such lines, so their
        // wording is part of the contract.
        Note("level started " + std::string(tag) + " " + std::to_string(level));
    }
    void trackLevelCompleted(std::string_view tag, int level, int stars) override {
        Note("level completed " + std::string(tag) + " " + std::to_string(level) + " " + std::to_string(stars));
    }
    void trackLevelExtraStarted(std::string_view tag) override { Note("extra started " + std::string(tag)); }
    void trackLevelExtraCompleted(std::string_view tag, int stars) override {
        Note("extra completed " + std::string(tag) + " " + std::to_string(stars));
    }
    void trackChunkStarted(std::string_view name, int number) override {
        Note("chunk started " + std::string(name) + " " + std::to_string(number));
    }
    void trackChunkCompleted() override { Note("chunk completed"); }
    void trackChunkFailed() override { Note("chunk failed"); }
    void trackTutorialStep(std::string_view tutorial, std::string_view step) override {
        Note(std::string(tutorial) + "/" + std::string(step));
    }
    void trackEvent(std::string_view name, const double*) override { Note("event " + std::string(name)); }
    // Count, source and data are left out of the line, so two calls that differ in these alone
    // read the same.
    void trackItem(std::string_view item, int, QuibKitInternal::SourceType, const QuibKitData&) override {
        Note("item " + std::string(item));
    }
    void trackItemLoss(std::string_view item, int, QuibKitInternal::SourceType, const QuibKitData&) override {
        Note("item loss " + std::string(item));
    }
    void trackSoftIncome(int amount, int, std::string_view place) override {
        Note("income " + std::to_string(amount) + " " + std::string(place));
    }
    void trackSoftOutcome(int amount, int, std::string_view place) override {
        Note("outcome " + std::to_string(amount) + " " + std::string(place));
    }
    void trackRewardedOffer(std::string_view place) override { Note("offer " + std::string(place)); }
};

/// Installs a started SDK of this kind as the game's publisher SDK, writing its analytics to `events` when given,
/// and hands it back to be set further; it lives until QuibKit::Install(nullptr).
template <class Kit = QuietQuibKit>
Kit* InstallQuietQuibKit(std::vector<std::string>* events = nullptr) {
    auto made = std::make_unique<Kit>();
    // Set before Install, so that the game meets an SDK that is already started.
    made->started = true;
    made->events = events;
    // Taken before the move, which leaves `made` empty.
    Kit* kit = made.get();
    QuibKit::Install(std::move(made));
    return kit;
}

}  // namespace hearth::testing
