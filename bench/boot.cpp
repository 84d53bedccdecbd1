// From launch to scene "Main" as a player waits for it, frames paced at 60 Hz of real time: the engine's start, the
// loading bar's own time (until it is full), the 0.2 s pause after it, and what comes on top.
//
//   build/bench/boot [--runs N]

#include "common/timing.h"

#include "core/conductors/boot/game_init.h"
#include "core/conductors/boot/quibkit_app.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/scene_loader.h"
#include "platform/sdk/local_quibkit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

using namespace hearth;
using Clock = std::chrono::steady_clock;

namespace {
// Times in milliseconds. The engine time runs from launch until the boot scene has loaded; barFull
// and main both count from that moment on. Zero means not reached.
struct Run {
    double engine = 0, barFull = 0, main = 0;
};

Run Once(const std::filesystem::path& data) {
    statics::ResetAll();  // each run as a fresh launch
    SceneLoader::Reset();
    Run run;
    auto start = Clock::now();
    EngineOptions options = ToolOptions();
    options.dataDir = data;
    std::string error;
    auto engine = Engine::Create(options, &error);
    if (!engine) {
        std::fprintf(stderr, "boot: %s\n", error.c_str());
        std::exit(1);
    }
    sdk::AnalyticsLog analytics({});
    QuibKit::Install(std::make_unique<sdk::LocalQuibKit>(sdk::LocalQuibKitOptions{}, analytics));
    QuibKitApp::init();
    if (!SceneLoader::Load("scenes/boot")) std::exit(1);
    auto bootShown = Clock::now();
    run.engine = Ms(bootShown - start);
    // Deadlines advance by a fixed step from here, not from the end of each frame, so a slow frame
    // does not shift the later ones. After a 40 ms frame the deadlines at 16.7 and 33.3 ms have
    // passed, so the next two frames follow without sleeping until the loop waits again for 50 ms.
    auto next = Clock::now();
    // Gives up after 600 frames, about ten seconds, leaving main at 0.
    for (int frame = 0; frame < 600; ++frame) {
        engine->Tick(true, false);
        engine->GetRenderer().Finish();
        // Looked up anew each frame, because the object is gone once the next scene takes over,
        // and its absence is half of the arrival test below.
        GameInit* boot = engine->GetWorld().FindFirst<GameInit>();
        if (boot && run.barFull == 0 && boot->fillValue >= 1.f) run.barFull = Ms(Clock::now() - bootShown);
        if (!boot && SceneLoader::ActiveScene() == "scenes/Main") {
            run.main = Ms(Clock::now() - bootShown);
            break;
        }
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    // Uninstalled while the analytics log and the engine, both locals here, still exist.
    QuibKit::Install(nullptr);
    return run;
}
}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
    log::SetConsoleLevel(log::Level::Warning);
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) {
        // Cleared before the run as well as after, so leftovers of an interrupted benchmark cannot
        // act as a save.
        std::filesystem::path data = std::filesystem::temp_directory_path() / ("kel-bench-boot-" + std::to_string(i));
        std::filesystem::remove_all(data);
        all.push_back(Once(data));
        std::filesystem::remove_all(data);
    }
    std::printf("launch to scene Main, %d runs, frames paced at 60 Hz\n", runs);
    std::printf("%10s %12s %14s %12s %14s\n", "engine ms", "bar full ms", "Main shown ms", "after bar",
                "over bar+0.2s");
    // With the bar full at 1500 ms and Main at 1800, the last two columns read 300 and 100.
    for (const Run& r : all)
        std::printf("%10.0f %12.0f %14.0f %12.0f %14.0f\n", r.engine, r.barFull, r.main, r.main - r.barFull,
                    r.main - r.barFull - 200.0);
    return 0;
}
