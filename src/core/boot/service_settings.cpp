/*
 * Reads the services' keys, test project ids and date addresses from a JSON file and hands them to
 * the classes that use them. A missing or unreadable file is no error for the caller of Load: it
 * logs a warning and yields default values. The values reach those classes when Apply runs.
 */
#include "core/boot/service_settings.h"

#include "core/boot/game_ctrl.h"
#include "core/boot/game_test.h"
#include "core/boot/quibkit_app.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/content/json_records.h"

#include <fstream>
#include <sstream>

void ServiceSettings::Describe(hearth::Fields& f) {
    f("androidAppKey", androidAppKey);
    f("tenjinApiKey", tenjinApiKey);
    f("testProjectIds", testProjectIds);
    f("dateUrls", dateUrls);
}

ServiceSettings ServiceSettings::Load() {
    ServiceSettings settings;
    std::string path = hearth::Content::Current().FilePath(kPath);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        hearth::log::Warning("No {}: the services run with their defaults.", path);
        return settings;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!hearth::FromJson(text.str(), settings, &error, {.strictFields = false})) {
        hearth::log::Warning("{} cannot be read ({}); the services run with their defaults.", path, error);
        // A fresh object drops whatever a failed read had already put into settings.
        return {};
    }
    return settings;
}

// Writes static members, so the values outlive this object.
void ServiceSettings::Apply() const {
    QuibKitApp::androidAppKey = androidAppKey;
    QuibKitApp::tenjinApiKey = tenjinApiKey;
    ZQ::GameTest::testProjectIds = testProjectIds;
    ZQ::GameCtrl::dateUrls = dateUrls;
}
