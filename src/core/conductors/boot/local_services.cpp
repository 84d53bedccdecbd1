#include "core/conductors/boot/local_services.h"

#include "core/conductors/boot/quibkit_app.h"
#include "core/conductors/boot/service_settings.h"

#include "platform/content/content.h"
#include "platform/sdk/analytics_log.h"
#include "platform/sdk/local_quibkit.h"

#include <cstdio>
#include <string>

LocalServices::LocalServices(const hearth::Content& content, const LocalServicesOptions& options)
    : analytics_(std::make_unique<hearth::sdk::AnalyticsLog>(options.dataDir)), full_(options.full) {
    // Must come before QuibKitApp::init, which copies the keys that Apply sets.
    if (full_) ServiceSettings::Load().Apply();
    hearth::sdk::LocalQuibKitOptions publisher;
    publisher.remoteConfigFile =
        options.remoteConfig.empty() ? std::filesystem::path(content.FilePath("files/remote_config.json"))
                                    : options.remoteConfig;
    if (!options.language.empty()) publisher.forcedLanguage = options.language;
    QuibKit::Install(std::make_unique<hearth::sdk::LocalQuibKit>(publisher, *analytics_));
    if (!full_) return;
    QuibKitApp::init();
    hearth::sdk::LocalXrOptions store;
    store.channel = options.channel;
    store.settingsFile = content.FilePath("files/channel_settings.json");
    // An override named in the options wins over the one in the data folder; with neither,
    // overrideFile is left as it was.
    if (!options.channelOverride.empty()) {
        store.overrideFile = options.channelOverride;
    } else if (!options.dataDir.empty()) {
        store.overrideFile = options.dataDir / hearth::sdk::LocalXrSettings::kFileName;
    }
    Xr::Install(std::make_unique<hearth::sdk::LocalXrChannel>(store, *analytics_));
}

// Both SDKs were given a reference to analytics_, which is destroyed only after this body has
// uninstalled them.
LocalServices::~LocalServices() {
    if (full_) Xr::Install(nullptr);
    QuibKit::Install(nullptr);
}

std::optional<hearth::IVec2> ParseWindowSize(std::string_view text, hearth::IVec2 least, hearth::IVec2 most) {
    int width = 0, height = 0;
    char rest = 0;
    const std::string copy(text);
    // The trailing %c catches leftovers: "800x600" fills two values and passes, "800x600a" fills
    // three and "800" one, and both are refused.
    if (std::sscanf(copy.c_str(), "%dx%d%c", &width, &height, &rest) != 2) return std::nullopt;
    if (width < least.x || height < least.y || width > most.x || height > most.y) return std::nullopt;
    return hearth::IVec2(width, height);
}
