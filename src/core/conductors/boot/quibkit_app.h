#pragma once
// Starts the publisher SDK when the application loads, before the boot scene runs.

#include "platform/scene/component.h"

#include <string>

class QuibKitApp : public hearth::Component {
public:
    /// The application's key on Android, the one the SDK is started with (a setting of the build).
    static inline std::string androidAppKey;
    /// The attribution service's key (a setting of the build).
    static inline std::string tenjinApiKey;

    void Describe(hearth::Fields& fields) override;

    /// Once per run: the SDK's start configuration with its defaults and the application key.
    static void init();

    bool purchasesEnabled = false;
    bool notificationsEnabled = false;
};
