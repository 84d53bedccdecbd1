#pragma once
// The whole game booted for a benchmark as a player starts it: a fresh data folder of its own, an engine (540x960
// unless asked) on the software renderer, the local services and the boot scene. The folder goes at the end; the engine
// is left to the process's end, as the playtest leaves its last engine: closing the GL driver after a game has run in
// it is not worth the risk of a crash at exit.

#include "core/conductors/boot/local_services.h"

#include "platform/app/engine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct BootOptions {
    int width = 540, height = 960;
    std::string language;  ///< The local services' own choice when empty.
};

class BootedGame {
public:
    /// `program` names the folder and starts the error lines; `seed`, when given, writes saves into the empty
    /// folder before the engine starts.
    explicit BootedGame(std::string program, const std::function<void(const std::filesystem::path&)>& seed = {},
                        const BootOptions& options = BootOptions());
    ~BootedGame();
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    /// False when the engine or the boot scene did not start (said on stderr).
    bool Ok() const { return ok_; }
    hearth::Engine& GetEngine() { return *engine_; }

private:
    std::filesystem::path data_;
    std::unique_ptr<hearth::Engine> engine_;
    std::optional<LocalServices> services_;
    bool ok_ = false;
};
