// Kelbrindo: reads the options, starts the engine and shows the game.

#include "core/conductors/boot/local_services.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/content/scene_loader.h"
#include "platform/app/application.h"
#include "platform/storage/data_folder.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

using namespace hearth;

namespace {
constexpr const char* kVersion = "0.1.0";
}

// Returns 2 for a bad command line, 1 when the engine or the boot scene fails, and 0 after a
// normal run, the help or the version.
int main(int argc, char** argv) {
    CLI::App app("Kelbrindo: a one-finger cooking game.");
    // An empty dataDir or language means the option was not given: the folder gets its default
    // below, the language is passed on empty.
    std::string dataDir, language, size = "540x960", channel = sdk::LocalXrOptions::kDefaultChannel, remoteConfig;
    bool version = false;
    app.add_option("--data-dir", dataDir, "Folder of saves and logs (default: the XDG data folder)");
    app.add_option("--language", language, "zh-Hans or en (default: the game's own, Chinese)")
        ->check(CLI::IsMember({"zh-Hans", "en"}));
    app.add_option("--size", size, "Window size WxH in points (default 540x960)");
    app.add_option("--channel", channel, "Store channel name (default: desktop)");
    app.add_option("--remote-config", remoteConfig, "A JSON file standing in for the remote configuration")
        ->check(CLI::ExistingFile);
    app.add_flag("--version", version, "Print the version and quit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Must be caught before ParseError, its base class, or asking for help would end with 2.
        // Here exit prints the help and returns 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // Called for the message it prints; its own code is dropped in favour of 2.
        app.exit(error);
        return 2;
    }
    // Answered before the size is checked and before an engine exists, so it works without a
    // window.
    if (version) {
        std::printf("kelbrindo %s\n", kVersion);
        return 0;
    }
    std::optional<IVec2> window = ParseWindowSize(size, {90, 160}, {8192, 8192});
    if (!window) {
        std::fprintf(stderr, "kelbrindo: --size must be WxH, at least 90x160, not '%s'\n", size.c_str());
        return 2;
    }

    EngineOptions options;
    options.size = *window;
    options.dataDir = dataDir.empty() ? DefaultDataFolder("kelbrindo") : std::filesystem::path(dataDir);
    std::string error;
    auto engine = Engine::Create(options, &error);
    if (!engine) {
        std::fprintf(stderr, "kelbrindo: %s\n", error.c_str());
        return 1;
    }
    log::Info("Kelbrindo {} starting (data in {})", kVersion, options.dataDir.string());

    // The outside services, before the boot scene runs.
    LocalServicesOptions services;
    services.dataDir = options.dataDir;
    services.language = language;
    services.channel = channel;
    services.remoteConfig = remoteConfig;
    // Named so that it lives until main returns, through the whole of Run; a temporary would be
    // gone before the scene loads. Declared after the engine, whose content it is given, it is
    // destroyed first.
    LocalServices installed(engine->GetContent(), services);

    if (!SceneLoader::Load("scenes/boot")) {
        std::fprintf(stderr, "kelbrindo: the boot scene could not be loaded (see the log)\n");
        return 1;
    }
    engine->Run();
    return 0;
}
