/*
 * Forwards static calls to the single backend object owned by the file-level pointer. Each call
 * tests that pointer first: a query without a backend gets a neutral answer (false, 0, an empty
 * string or the default configuration) and a command does nothing. Nothing is queued or replayed,
 * so Install has to come before init and before the first event that should count.
 */
#include "platform/sdk/quibkit.h"

#include "platform/base/statics.h"

#include <utility>

namespace {
std::unique_ptr<QuibKitBackend> installed;
HEARTH_STATIC_RESET([] { installed.reset(); });
// At namespace scope because gameConfig returns a reference, which has to outlive the call.
const QuibKitGameConfig kDefaults;
}  // namespace

// The new backend goes in and the old one comes out in one step. The caller owns the result, so
// ignoring it destroys the old backend at once.
std::unique_ptr<QuibKitBackend> QuibKit::Install(std::unique_ptr<QuibKitBackend> backend) {
    return std::exchange(installed, std::move(backend));
}
// Borrowed pointer: it is good only until the backend is replaced or reset, so fetch it again
// rather than keep it.
QuibKitBackend* QuibKit::Backend() { return installed.get(); }

void QuibKit::init(const QuibKitConfig& config) {
    if (installed) installed->init(config);
}
bool QuibKit::isInitialized() { return installed && installed->isInitialized(); }
float QuibKit::initializedProgress() { return installed ? installed->initializedProgress() : 0.f; }
// The reference points either into the backend or to the defaults, so one taken before Install
// does not follow the change.
const QuibKitGameConfig& QuibKit::gameConfig() { return installed ? installed->gameConfig() : kDefaults; }
bool QuibKit::hasLocalizedMessage(std::string_view key) { return installed && installed->hasLocalizedMessage(key); }
// An empty result may also mean that no backend is there; hasLocalizedMessage tells whether a text
// exists.
std::string QuibKit::getLocalizedString(std::string_view key) {
    return installed ? installed->getLocalizedString(key) : std::string();
}

void QuibKit::trackLevelStarted(std::string_view tag, int level) {
    if (installed) installed->trackLevelStarted(tag, level);
}
void QuibKit::trackLevelCompleted(std::string_view tag, int level, int stars) {
    if (installed) installed->trackLevelCompleted(tag, level, stars);
}
void QuibKit::trackLevelExtraStarted(std::string_view tag) {
    if (installed) installed->trackLevelExtraStarted(tag);
}
void QuibKit::trackLevelExtraCompleted(std::string_view tag, int stars) {
    if (installed) installed->trackLevelExtraCompleted(tag, stars);
}
void QuibKit::trackChunkStarted(std::string_view name, int number) {
    if (installed) installed->trackChunkStarted(name, number);
}
// The end of a chunk carries no name or number and nothing is remembered here, so only the order
// of calls ties it to trackChunkStarted.
void QuibKit::trackChunkCompleted() {
    if (installed) installed->trackChunkCompleted();
}
void QuibKit::trackChunkFailed() {
    if (installed) installed->trackChunkFailed();
}
void QuibKit::trackTutorialStep(std::string_view tutorial, std::string_view step) {
    if (installed) installed->trackTutorialStep(tutorial, step);
}
void QuibKit::trackEvent(std::string_view name) {
    if (installed) installed->trackEvent(name, nullptr);
}
// The pointer keeps a value of 0 apart from no value at all. It points to this call's parameter,
// so a backend has to copy the number before returning.
void QuibKit::trackEvent(std::string_view name, double value) {
    if (installed) installed->trackEvent(name, &value);
}
void QuibKit::trackItem(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                        const QuibKitData& data) {
    if (installed) installed->trackItem(item, ownedCount, source, data);
}
void QuibKit::trackItemLoss(std::string_view item, int ownedCount, QuibKitInternal::SourceType source,
                            const QuibKitData& data) {
    if (installed) installed->trackItemLoss(item, ownedCount, source, data);
}
void QuibKit::trackSoftIncome(int amount, int balance, std::string_view place) {
    if (installed) installed->trackSoftIncome(amount, balance, place);
}
void QuibKit::trackSoftOutcome(int amount, int balance, std::string_view place) {
    if (installed) installed->trackSoftOutcome(amount, balance, place);
}
void QuibKit::trackRewardedOffer(std::string_view place) {
    if (installed) installed->trackRewardedOffer(place);
}
