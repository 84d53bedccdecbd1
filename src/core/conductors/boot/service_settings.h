#pragma once
// The build's settings for the outside services, packaged as files/service_settings.json: the SDK keys, the project ids
// that switch test mode on, and the time services (none by default, so that the game sends nothing anywhere).

#include "platform/scene/fields.h"

#include <string>
#include <vector>

struct ServiceSettings {
    static constexpr const char* kPath = "files/service_settings.json";

    std::string androidAppKey;
    std::string tenjinApiKey;
    std::vector<std::string> testProjectIds;
    std::vector<std::string> dateUrls;
    /// The app store's web host for the rate-us page; empty: no store page opens.
    std::string storeHost;

    void Describe(hearth::Fields& f);
    /// Read from the content folder; a missing or unreadable file gives the defaults (logged).
    static ServiceSettings Load();
    /// Hands the values to the boot's pieces.
    void Apply() const;
};
