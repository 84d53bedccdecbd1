/*
 * Starts the publisher SDK with keys held in statics, which must be set before init, as later
 * changes are not passed on.
 */
#include "core/conductors/boot/quibkit_app.h"

#include "platform/base/statics.h"
#include "platform/scene/fields.h"
#include "platform/sdk/quibkit.h"

HEARTH_COMPONENT(QuibKitApp);

namespace {
bool started = false;
HEARTH_STATIC_RESET([] {
    started = false;
    QuibKitApp::androidAppKey.clear();
    QuibKitApp::tenjinApiKey.clear();
});
}  // namespace

void QuibKitApp::Describe(hearth::Fields& f) {
    f("purchasesEnabled", purchasesEnabled);
    f("notificationsEnabled", notificationsEnabled);
}

void QuibKitApp::init() {
    // Repeated calls end here; the static reset above clears the flag for a new run.
    if (started) return;
    started = true;
    QuibKitConfig config;
    config.appKey = androidAppKey;
    config.tenjinApiKey = tenjinApiKey;
    QuibKit::init(config);
}
