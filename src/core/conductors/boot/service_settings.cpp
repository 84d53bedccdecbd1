/*
 * Reads the packaged service settings and copies them into the statics that the boot classes and
 * the rate-us widget use. Load only fills a record; nothing changes elsewhere until Apply is
 * called on it.
 */
#include "core/conductors/boot/service_settings.h"

#include "core/conductors/boot/game_ctrl.h"
#include "core/conductors/boot/game_test.h"
#include "core/conductors/boot/quibkit_app.h"

#include "ui/widgets/rate_us.h"

#include "platform/base/file_text.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/content/json_records.h"


void ServiceSettings::Describe(hearth::Fields& f) {
    f("androidAppKey", androidAppKey);
    f("tenjinApiKey", tenjinApiKey);
    f("testProjectIds", testProjectIds);
    f("dateUrls", dateUrls);
    f("storeHost", storeHost);
}

ServiceSettings ServiceSettings::Load() {
    ServiceSettings settings;
    std::string path = hearth::Content::Current().FilePath(kPath);
    std::optional<std::string> text = hearth::ReadFileText(path);
    if (!text) {
        hearth::log::Warning("No {}: the services run with their defaults.", path);
        return settings;
    }
    std::string error;
    if (!hearth::FromJson(*text, settings, &error, {.strictFields = false})) {
        hearth::log::Warning("{} cannot be read ({}); the services run with their defaults.", path, error);
        // Returns a fresh record, since the failed read may already have filled some fields of the
        // other.
        return {};
    }
    return settings;
}

// Every static is overwritten, also with an empty value, so this has to run before those statics
// are used, the SDK keys above all.
void ServiceSettings::Apply() const {
    QuibKitApp::androidAppKey = androidAppKey;
    QuibKitApp::tenjinApiKey = tenjinApiKey;
    ZQ::GameTest::testProjectIds = testProjectIds;
    ZQ::GameCtrl::dateUrls = dateUrls;
    WidgetRateUs::storeHost = storeHost;
}
