// Rolling a sheet up: what a frame costs the CPU while the shader winds it, and the one bake at its end.

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"

#include "platform/geometry/extrusion.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <benchmark/benchmark.h>

using namespace hearth;

namespace {

/// A sheet as the content lays it: four quarters 5 long, their walls divided every 0.08 along z.
Handle<Object> MakeSheet(World& world) {
    // Neighbouring quarters share an edge: the outline spans 0.875 in x, the same as the step
    // between centres. The first, centred at -1.3125, ends at -0.875, where the second, centred at
    // -0.4375, begins.
    ExtrusionParams quarter;
    quarter.outline = {{-0.4375f, 0.01f}, {-0.4315f, 0.04f}, {0.4315f, 0.04f},
                       {0.4375f, 0.01f},  {0.434f, -0.04f},  {-0.434f, -0.04f}};
    quarter.depth = 5.f;
    quarter.depthSegments = 62;
    quarter.bevelRadius = 0.03f;
    quarter.bevelSegments = 2;
    quarter.creaseAngle = 70.f;
    auto mesh = MeshAsset::FromData(MakeExtrusion(quarter));
    // The root stays inactive until every quarter has its mesh, renderer and surface, so
    // activation meets a complete sheet.
    Handle<Object> root = world.CreateInactive("Sheet");
    root->Add<ComplexSurface>();
    for (int i = 0; i < 4; ++i) {
        Handle<Object> q = world.Create("Quarter", root);
        q->SetLocalPosition({-1.3125f + 0.875f * i, 0.f, 0.f});
        q->Add<MeshFilter>().SetSharedMesh(mesh);
        q->Add<MeshRenderer>();
        q->Add<NewRollingSurface>();
    }
    root->SetActive(true);
    return root;
}

// The world is never ticked inside the loop, so the time is that of the clip and roll-up calls
// alone, without a frame around them.
void BM_EvaluateRolledSheet(benchmark::State& state) {
    World world;
    ComplexSurface& sheet = *MakeSheet(world)->Get<ComplexSurface>();
    sheet.Normalize(1.f);
    sheet.clip = {0.f, 0.f};
    sheet.Evaluate();
    float p = 0.f;
    for (auto _ : state) {
        // The test comes before the step, so p climbs by 0.01 an iteration, may pass 1 by up to
        // one step, then restarts at 0. The timing thus averages over the whole roll.
        p = p >= 1.f ? 0.f : p + 0.01f;
        sheet.ClipMax(p);
        sheet.EvaluateRollup(1.f);
        benchmark::DoNotOptimize(sheet.Radius());
    }
}
BENCHMARK(BM_EvaluateRolledSheet);

// Each iteration bakes a fresh clone, since a sheet already baked would not repeat the same work.
// Cloning, winding, counting and destroying all happen with the timer paused.
void BM_BakeSheet(benchmark::State& state) {
    World world;
    Handle<Object> original = MakeSheet(world);
    std::size_t vertices = 0, triangles = 0, baked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Handle<Object> copy = world.Clone(original);
        ComplexSurface& sheet = *copy->Get<ComplexSurface>();
        sheet.Normalize(1.f);
        sheet.clip = {0.1f, 0.9f};
        sheet.EvaluateRollup(1.f);
        state.ResumeTiming();
        sheet.BakeRollup();
        state.PauseTiming();
        // Reset on every pass, so the counters describe one sheet, not a sum that grows with the
        // iteration count.
        vertices = triangles = baked = 0;
        for (NewRollingSurface* s : sheet.Surfaces()) {
            vertices += s->mesh->Data().VertexCount();
            triangles += s->mesh->Data().TriangleCount();
            if (auto own = s->InstanceMesh()) baked += own->Data().TriangleCount();
        }
        world.Destroy(copy);
        world.Tick();
        // The timer must run again here, because the next iteration opens by pausing it.
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["bakedTriangles"] = static_cast<double>(baked);  // the collapsed slivers left out
}
BENCHMARK(BM_BakeSheet);

}  // namespace

BENCHMARK_MAIN();
