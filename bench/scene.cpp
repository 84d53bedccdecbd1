// The frame loop under load, and copying a large template.

#include "platform/motion/tween.h"
#include "platform/scene/world.h"

#include <benchmark/benchmark.h>

using namespace hearth;

namespace {

// Makes each update do a little real work: a delta of 1/60 s adds 1.5 to the angle.
struct Spinner : Component {
    float angle = 0;
    void Describe(Fields& f) override { f("angle", angle); }
    void Update() override { angle += time::Delta() * 90.f; }
};

struct Idle : Component {
    int value = 0;
    Handle<Object> other;
    void Describe(Fields& f) override {
        f("value", value);
        f("other", other);
    }
};

// The routine never returns, so the number of live routines holds steady for the whole run.
struct Pulser : Component {
    Routine Pulse() {
        for (;;) {
            co_await Wait(0.25f);
            co_await NextFrame();
        }
    }
};

void BM_TickWithLiveComponentsTweensAndRoutines(benchmark::State& state) {
    World world;
    // 5,000 live components: 2,500 that update and 2,500 that only exist.
    for (int i = 0; i < 2500; ++i) {
        Handle<Object> o = world.Create("o");
        o->Add<Spinner>();
        o->Add<Idle>();
    }
    std::vector<Handle<Object>> tweened;
    for (int i = 0; i < 500; ++i) tweened.push_back(world.Create("t"));
    for (int i = 0; i < 200; ++i) {
        Pulser& p = world.Create("p")->Add<Pulser>();
        p.StartRoutine(p.Pulse());
    }
    // Takes the first tick, with its start-up work, out of the measurement.
    world.Tick();
    for (auto _ : state) {
        // No tween exists before the loop, so the first iteration starts all 500 here, off the
        // clock.
        state.PauseTiming();
        // Keep 500 tweens alive: restart any that ended.
        if (tween::ActiveCount() < 500)
            for (auto& t : tweened) t->MoveLocalX(Rng().Range(-5.f, 5.f), 10.f).Loops(-1, LoopType::Yoyo);
        state.ResumeTiming();
        world.Tick();
    }
    state.counters["components"] = static_cast<double>(world.ComponentCount());
    state.counters["tweens"] = static_cast<double>(tween::ActiveCount());
    state.counters["routines"] = static_cast<double>(world.Routines().Count());
}
BENCHMARK(BM_TickWithLiveComponentsTweensAndRoutines)->Unit(benchmark::kMillisecond);

// Times the clone alone; each copy is destroyed with the timer paused, so copies don't pile up in
// the world.
void BM_CopyTemplateOf200Objects(benchmark::State& state) {
    World world;
    Handle<Object> root = world.CreateInactive("template");
    Handle<Object> parent = root;
    for (int i = 0; i < 199; ++i) {
        // Every tenth part hangs from the root and the others from the part before, which gives 20
        // chains up to ten deep: part 9 sits under part 8, part 10 under the root.
        Handle<Object> o = world.Create("part", i % 10 == 0 ? root : parent);
        Idle& idle = o->Add<Idle>();
        // This is the previous part even where a new chain starts, so part 10 refers to part 9 in
        // another branch, and the template holds references across branches as well as up them.
        idle.other = parent;
        parent = o;
    }
    for (auto _ : state) {
        Handle<Object> copy = world.Clone(root);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        world.Destroy(copy);
        world.Tick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyTemplateOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
