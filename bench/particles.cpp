// The particle effects' cost per frame: 20 effects holding about 2,000 live particles between them, with the parts
// game effects use (gravity, size and colour over life, a ground, noise on some, moving world-space emitters), and
// building the camera-facing quads of all of them.
#include "platform/particles/particle_mesh.h"
#include "platform/particles/particle_runner.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace hearth;

constexpr int kEffects = 20;

/// A world of 20 looping effects at a steady state of about 100 particles each.
struct Scene {
    World world{WorldOptions{.seed = 5}};
    std::vector<Handle<Object>> emitters;

    Scene() {
        for (int i = 0; i < kEffects; ++i) {
            Handle<Object> o = world.CreateInactive("fx");
            o->SetPosition({static_cast<float>(i % 5) * 2.f, 0.f, static_cast<float>(i / 5) * 2.f});
            auto& fx = o->Add<ParticleEffect>();
            ParticleSettings& s = fx.Settings();
            s.duration = 2.f;
            s.startLifetime = VaryingFloat::Between(0.8f, 1.2f);
            s.startSpeed = VaryingFloat::Between(1.f, 3.f);
            s.startSize = VaryingFloat::Between(0.1f, 0.3f);
            s.startColor = VaryingColor::Between(Hex("#FFC93C"), Hex("#FFFFFF"));
            s.gravity = 0.5f;
            s.space = i % 2 ? ParticleSpace::World : ParticleSpace::Local;
            s.emission.rateOverTime = 100.f;
            s.shape = {.kind = EmitShape::Cone, .radius = 0.2f, .rotation = Euler(-90, 0, 0)};
            s.sizeOverLifetime = VaryingFloat::Over(Curve::EaseInOut(0, 1, 1, 0));
            s.colorOverLifetime = VaryingColor::Over(Gradient({}, {{0, 1}, {0.7f, 1}, {1, 0}}));
            s.rotationOverLifetime = VaryingFloat::Between(-90.f, 90.f);
            s.ground = ParticleGround{.height = -0.5f};
            if (i % 4 == 0) s.noise = ParticleNoise{};
            if (i % 3 == 0) s.render.facing = ParticleFacing::Stretched;
            o->SetActive(true);
            emitters.push_back(o);
        }
        for (int i = 0; i < 120; ++i) Frame();
    }
    void Frame() {
        for (Handle<Object>& e : emitters) e->Translate({0.f, 0.f, 0.01f});
        world.Tick();
    }
};

// A whole frame of the world, which holds nothing but the effects: stepping them is all it does.
void BM_StepTwentyEffects(benchmark::State& state) {
    Scene scene;
    auto& runner = scene.world.Service<ParticleRunner>();
    for (auto _ : state) scene.Frame();
    state.counters["live"] = static_cast<double>(runner.LiveParticles());
}
BENCHMARK(BM_StepTwentyEffects)->Unit(benchmark::kMicrosecond);

// The quads of every effect, sorted back to front, as the renderer would ask for them each frame.
void BM_BuildQuads(benchmark::State& state) {
    Scene scene;
    ParticleCamera camera{.position = {4, 6, -10}, .rotation = LookRotation(Vec3(0, -6, 14))};
    ParticleMesh mesh;
    for (auto _ : state) {
        BuildParticleMesh(scene.world, camera, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(mesh.vertices.size() / 4);
}
BENCHMARK(BM_BuildQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
