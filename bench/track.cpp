// Making a level's track: copying its template (sheets, obstacles, gates, finish) and launching it, as the rolling
// stage does when it runs; and a frame of the obstacles afterwards (the blades, the curtains, the cockroaches).

#include "stations/rolling/track/level_object.h"

#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace hearth;

namespace {

void BM_PrepareTrack(benchmark::State& state) {
    World world;
    Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    const std::string path = "stations/rolling/tracks/level_" + std::to_string(state.range(0));
    Destroy(content.Instantiate(path));  // the first copy loads the assets, which stay for the run
    world.Tick();
    for (auto _ : state) {
        Handle<Object> track = content.Instantiate(path);
        track->Get<LevelObject>()->Launch();
        state.PauseTiming();
        Destroy(track);
        world.Tick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrepareTrack)->Arg(1)->Arg(14)->Unit(benchmark::kMillisecond);

void BM_TrackFrame(benchmark::State& state) {
    World world;
    Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    Handle<Object> track = content.Instantiate("stations/rolling/tracks/level_14");
    track->Get<LevelObject>()->Launch();
    for (int i = 0; i < 120; ++i) world.Tick();  // the cockroaches have bred
    for (auto _ : state) world.Tick();
}
BENCHMARK(BM_TrackFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
