/*
 * Slides one renderer's main texture by setting a shader property every frame, with the offset
 * worked out from the world clock instead of being accumulated.
 */
#include "stations/slicing/roll_cutting/chainsaw_knife.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(ChainsawKnife);

void ChainsawKnife::Describe(hearth::Fields& f) {
    f("a", a);
    f("chainsawMR", chainsawMR);
}

void ChainsawKnife::OnEnable() {
    if (!chainsawMR) chainsawMR = Get<hearth::MeshRenderer>();
}

void ChainsawKnife::Update() {
    hearth::MeshRenderer* renderer = chainsawMR.Get();
    if (!renderer) return;
    hearth::Vec2 tiling{1.f, 1.f};
    // Tiling and offset share one vector, so the material's tiling has to be written back along
    // with the offset.
    if (!renderer->materials.empty() && renderer->materials.front()) tiling = renderer->materials.front()->tiling;
    const float offset = kChainSpeed * static_cast<float>(hearth::World::Current().Now());
    renderer->Properties().SetVector("_MainTex_ST", {tiling.x, tiling.y, offset, 0.f});
}
