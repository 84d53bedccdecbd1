// A roll level in play, as a player meets it on the software renderer at 540x960: the playtest's `good` bot plays
// from a fresh save, fast and undrawn, up to the level asked for; there it times the tick that prepares the level,
// then through the rolling stage draws every other frame and times it (tick plus drawing through glFinish), the
// frames between giving the tick's own time.
//
//   build/bench/level [--level 14]

#include "bot.h"
#include "common/boot_game.h"
#include "common/timing.h"

#include "stations/rolling/stage/rolling_phase_data.h"

#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace hearth;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    int target = 14;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--level")) target = std::max(1, std::atoi(argv[i + 1]));
    log::SetConsoleLevel(log::Level::Warning);

    BootedGame game("level");
    if (!game.Ok()) return 1;
    Engine& engine = game.GetEngine();
    int status = 0;
    {
        playtest::Bot bot(engine, {}, 1);
        World& world = engine.GetWorld();

        const LevelData* seen = nullptr;
        int level = 0;
        double prepareTick = -1;
        std::vector<double> frames, ticks;
        double triangles = 0, draws = 0;
        bool rolled = false;
        bool drawing = false;  // drawn inside the tick, as the game draws, before the frame's destruction
        for (std::uint64_t tick = 0; tick < 60ull * 60 * 30; ++tick) {
            bot.Step();
            auto begin = Clock::now();
            engine.Tick(drawing, false);
            if (drawing) engine.GetRenderer().Finish();
            const double frameMs = Ms(Clock::now() - begin);
            if (drawing) {
                frames.push_back(frameMs);
                triangles += engine.GetRenderer().Stats().triangles;
                draws += engine.GetRenderer().Stats().drawCalls;
            }
            const double tickMs = frameMs;
            Runtime* runtime = world.FindFirst<Runtime>();
            std::shared_ptr<LevelData> current = runtime ? runtime->CurrentLevelData() : nullptr;
            if (current && current.get() != seen) {
                seen = current.get();
                ++level;
                if (level == target) prepareTick = tickMs;
            }
            if (level < target) continue;
            auto* stage = world.FindFirst<Phases::Rolling::RollingPhase>();
            if (!stage || stage->IsCompleted()) {
                if (rolled) break;
                continue;
            }
            if (!drawing) ticks.push_back(tickMs);
            rolled = true;
            drawing = !drawing;  // every other tick drawn: the undrawn ones give the tick's own time
        }
        if (frames.empty()) {
            std::fprintf(stderr, "level: level %d's rolling stage never ran\n", target);
            status = 1;
        } else {
            const auto within = std::count_if(frames.begin(), frames.end(), [](double t) { return t <= 16.7; });
            const FrameStats& stats = engine.GetRenderer().Stats();
            std::printf("level %d, rolling stage at 540x960, %zu frames\n", target, frames.size());
            std::printf("prepare tick    %.2f ms (the tick in which the level was prepared)\n", prepareTick);
            std::printf("tick p50        %.3f ms, p99 %.3f ms, max %.3f ms\n", At(ticks, 0.5), At(ticks, 0.99),
                        At(ticks, 1.0));
            std::printf("frame p50       %.2f ms, p95 %.2f ms, max %.2f ms\n", At(frames, 0.5), At(frames, 0.95),
                        At(frames, 1.0));
            std::printf("within 16.7 ms  %.1f %%\n", 100.0 * within / frames.size());
            std::printf("mean frame      %.0f draw calls, %.0f triangles\n", draws / frames.size(),
                        triangles / frames.size());
            std::printf("last frame      %d draw calls, %d triangles, %d shadow casters\n", stats.drawCalls,
                        stats.triangles, stats.shadowCasters);
        }
    }
    return status;
}
