/*
 * Picks the store anew on each call: the engine's settings whenever there are any, otherwise a
 * store in memory that is made on first need and dropped by a statics reset.
 */
#include "core/saves/save_store.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/storage/settings_store.h"

#include <memory>

namespace {
std::unique_ptr<hearth::SettingsStore> memoryStore;
HEARTH_STATIC_RESET([] { memoryStore.reset(); });
}  // namespace

hearth::SettingsStore& SaveStore() {
    if (hearth::SettingsStore* settings = hearth::app::Settings()) return *settings;
    if (!memoryStore) memoryStore = std::make_unique<hearth::SettingsStore>();
    return *memoryStore;
}
