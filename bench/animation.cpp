// Animators' cost per frame: 50 characters, each an animator whose clips drive 20 tracks (a position and a rotation
// curve on each of 10 parts, five smooth keys a curve), stepped by the frame loop.
#include "platform/animation/animator.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>

namespace {

using namespace hearth;

constexpr int kAnimators = 50;
constexpr int kParts = 10;

std::shared_ptr<Clip> MakeClip(float height, float seconds) {
    auto clip = std::make_shared<Clip>();
    clip->loop = true;
    for (int p = 0; p < kParts; ++p) {
        std::vector<CurveKey> rise, turn;
        for (int k = 0; k <= 4; ++k) {
            float t = seconds * static_cast<float>(k) / 4.f;
            rise.push_back({t, height * static_cast<float>((k + p) % 3), 0.f, 0.f});
            turn.push_back({t, 30.f * static_cast<float>((k * 7 + p) % 5), 0.f, 0.f});
        }
        Curve y(rise), z(turn);
        y.SmoothTangents();
        z.SmoothTangents();
        clip->Track(fmt::format("Part{}", p)).Add(ClipChannel::PositionY, y).Add(ClipChannel::RotationZ, z);
    }
    clip->Finish();
    return clip;
}

std::shared_ptr<AnimatorGraph> MakeGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->parameters.push_back({"walk", ParameterType::Bool});
    AnimatorLayer& layer = graph->layers.emplace_back();
    layer.states.push_back({"Idle", MakeClip(0.2f, 1.3f)});
    layer.states.push_back({"Walk", MakeClip(0.5f, 0.8f)});
    AnimatorTransition toWalk, toIdle;
    toWalk.from = "Idle", toWalk.to = "Walk", toWalk.when = {"walk"}, toWalk.duration = 0.25f;
    toIdle.from = "Walk", toIdle.to = "Idle", toIdle.when = {"!walk"}, toIdle.duration = 0.25f;
    layer.transitions = {toWalk, toIdle};
    graph->Resolve();
    return graph;
}

struct Crowd {
    World world;
    std::vector<Animator*> animators;
    Crowd() {
        auto graph = MakeGraph();
        for (int a = 0; a < kAnimators; ++a) {
            Handle<Object> root = world.Create(fmt::format("Character{}", a));
            for (int p = 0; p < kParts; ++p) world.Create(fmt::format("Part{}", p), root);
            auto& animator = root->Add<Animator>();
            animator.SetGraph(graph);
            animators.push_back(&animator);
        }
        world.Tick();
    }
};

/// Every animator plays one state.
void BM_AnimatorsPlaying(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.world.Tick();
    state.counters["tracks"] = kAnimators * kParts * 2;
}
BENCHMARK(BM_AnimatorsPlaying)->Unit(benchmark::kMicrosecond);

/// Every animator is always inside a cross-fade: two clips sampled and blended.
void BM_AnimatorsCrossFading(benchmark::State& state) {
    Crowd crowd;
    for (Animator* a : crowd.animators) a->CrossFade("Walk", 1e9f);
    for (auto _ : state) crowd.world.Tick();
}
BENCHMARK(BM_AnimatorsCrossFading)->Unit(benchmark::kMicrosecond);

/// The graph at work: each animator switches between its states every half second, fading a quarter.
void BM_AnimatorsSwitching(benchmark::State& state) {
    Crowd crowd;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0)
            for (Animator* a : crowd.animators) a->SetBool("walk", (frame / 30) % 2 == 1);
        crowd.world.Tick();
    }
}
BENCHMARK(BM_AnimatorsSwitching)->Unit(benchmark::kMicrosecond);

/// The same frame with no animators, to tell the loop's own cost apart.
void BM_EmptyFrame(benchmark::State& state) {
    World world;
    for (int a = 0; a < kAnimators; ++a) {
        Handle<Object> root = world.Create(fmt::format("Character{}", a));
        for (int p = 0; p < kParts; ++p) world.Create(fmt::format("Part{}", p), root);
    }
    for (auto _ : state) world.Tick();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
