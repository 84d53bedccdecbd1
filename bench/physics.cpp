// 240 jointed links hanging from kinematic anchors that sway, as rice tubes, noodles and cut sheets do.
// Reports the time of one 1/60 s frame and how far the joints open, as a fraction of a link, at a few solver settings.
//
//   build/bench/physics                       all settings
//   build/bench/physics --benchmark_filter=Chains/20/120
//
// Arguments: solver iterations, fixed steps per second, chains (240 links split evenly among them), joint stiffness
// in percent, and whether joints project (pull drifted links back beyond 5 % of a link).

#include "platform/physics/physics_world.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace hearth;

namespace {

constexpr int kLinks = 240;
constexpr float kLink = 0.1f;

struct Rig {
    std::vector<BodyId> anchors;
    std::vector<JointId> joints;
};

Rig Hang(PhysicsWorld& world, int chains, bool project) {
    Rig rig;
    int perChain = kLinks / chains;
    for (int c = 0; c < chains; ++c) {
        Vec3 top{c * 0.6f, 30.f, 0};
        BodyId anchor = world.CreateBody({.kind = BodyKind::Kinematic, .pose = {top}});
        world.AddCollider(anchor, {.size = Vec3(kLink)});
        rig.anchors.push_back(anchor);
        BodyId previous = anchor;
        for (int i = 1; i <= perChain; ++i) {
            BodyId link = world.CreateBody(
                {.pose = {top - Vec3(0, kLink * i, 0)}, .mass = 0.1f, .linearDrag = 1.f, .angularDrag = 3.f});
            world.AddCollider(link, {.size = {kLink, kLink * 0.9f, kLink}});
            rig.joints.push_back(
                world.CreateJoint({.body = link,
                                   .connected = previous,
                                   .anchor = {0, kLink * 0.5f, 0},
                                   .linearX = JointMotion::Locked,
                                   .linearY = JointMotion::Locked,
                                   .linearZ = JointMotion::Locked,
                                   .angularX = JointMotion::Limited,
                                   .angularY = JointMotion::Limited,
                                   .angularZ = JointMotion::Limited,
                                   .lowAngularXLimit = {-20.f},
                                   .highAngularXLimit = {20.f},
                                   .angularYLimit = {20.f},
                                   .angularZLimit = {20.f},
                                   .projection = project ? JointProjection::Position : JointProjection::None,
                                   .projectionDistance = 0.05f * kLink}));
            previous = link;
        }
    }
    return rig;
}

void Sway(PhysicsWorld& world, const Rig& rig, int frame) {
    // About 1.5 units/s at the top: a nozzle or a knife on its way.
    float x = 0.4f * std::sin(frame * (2.f * 3.14159265f / 100.f));
    for (std::size_t c = 0; c < rig.anchors.size(); ++c) {
        world.MoveTo(rig.anchors[c], {{c * 0.6f + x, 30.f, 0}});
    }
}

void Chains(benchmark::State& state) {
    PhysicsWorld world({.fixedStep = 1.f / static_cast<float>(state.range(1)),
                        .solverIterations = static_cast<int>(state.range(0)),
                        .jointStiffness = static_cast<float>(state.range(3)) / 100.f});
    Rig rig = Hang(world, static_cast<int>(state.range(2)), state.range(4) != 0);
    int frame = 0;
    for (; frame < 120; ++frame) {  // let the chains take up the sway first
        Sway(world, rig, frame);
        world.Step(1.f / 60.f);
    }
    float widest = 0, sum = 0;
    long samples = 0;
    for (auto _ : state) {
        Sway(world, rig, frame++);
        world.Step(1.f / 60.f);
        state.PauseTiming();
        for (JointId joint : rig.joints) {
            float gap = world.JointGap(joint);
            widest = std::max(widest, gap);
            sum += gap;
        }
        samples += static_cast<long>(rig.joints.size());
        state.ResumeTiming();
    }
    state.counters["widest%"] = 100.f * widest / kLink;
    state.counters["mean%"] = samples ? 100.f * sum / static_cast<float>(samples) / kLink : 0.f;
}

}  // namespace

BENCHMARK(Chains)
    ->ArgNames({"iterations", "hz", "chains", "stiffness", "projection"})
    ->Args({10, 60, 20, 20, 0})
    ->Args({10, 60, 20, 80, 0})
    ->Args({30, 60, 20, 80, 0})
    ->Args({20, 120, 20, 80, 0})
    ->Args({30, 120, 20, 80, 0})
    ->Args({20, 120, 20, 80, 1})
    ->Args({30, 60, 1, 80, 0})
    ->Args({20, 120, 1, 80, 0})
    ->Args({20, 120, 1, 80, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

BENCHMARK_MAIN();
