/*
 * Prepares an empty data folder, lets the caller seed it, then starts the engine, the local
 * services and the boot scene in that order, since each step relies on the one before. If the
 * engine fails, construction stops early with no engine held, so callers check Ok() before
 * GetEngine().
 */
#include "boot_game.h"

#include "platform/content/scene_loader.h"

#include <cstdio>

#include <unistd.h>

BootedGame::BootedGame(std::string program, const std::function<void(const std::filesystem::path&)>& seed,
                       const BootOptions& asked)
    : data_(std::filesystem::temp_directory_path() /
            ("kelbrindo-bench-" + program + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    if (seed) seed(data_);
    hearth::EngineOptions options = hearth::ToolOptions({asked.width, asked.height});
    options.dataDir = data_;
    std::string error;
    engine_ = hearth::Engine::Create(options, &error);
    if (!engine_) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return;
    }
    LocalServicesOptions outside;
    outside.dataDir = data_;
    if (!asked.language.empty()) outside.language = asked.language;
    services_.emplace(engine_->GetContent(), outside);
    ok_ = hearth::SceneLoader::Load("scenes/boot");
    if (!ok_) std::fprintf(stderr, "%s: the boot scene did not load\n", program.c_str());
}

BootedGame::~BootedGame() {
    // The services were built on the engine's content, so they go while it still exists and before
    // their folder is deleted.
    services_.reset();
    std::fflush(stdout);
    std::filesystem::remove_all(data_);
    [[maybe_unused]] hearth::Engine* kept = engine_.release();  // left to the process's end
}
