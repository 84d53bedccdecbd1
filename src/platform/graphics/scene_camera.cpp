/*
 * Ties a camera in the scene to the graphics system: enabling it adds it there and disabling
 * removes it. View packs its settings and its object's pose into the plain Camera that the
 * renderer and the point conversions work from. Layer names from content are turned into bit masks
 * on each request, so edits to the lists take effect at the next call.
 */
#include "platform/graphics/scene_camera.h"

#include "platform/graphics/graphics_system.h"
#include "platform/graphics/render_targets.h"
#include "platform/input/viewport.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace hearth {

void SceneCamera::Describe(Fields& f) {
    f("orthographic", orthographic);
    f("fieldOfView", fieldOfView);
    f("orthographicSize", orthographicSize);
    f("nearClip", nearClip);
    f("farClip", farClip);
    f("viewport", viewport);
    f("clear", clear);
    f("clearColor", clearColor);
    f("layers", layers);
    f("depth", depth);
    f("shadows", shadows);
    f("liveLayers", liveLayers);
    f("renderTexture", renderTexture);
    f("renderTextureSize", renderTextureSize);
}

void SceneCamera::OnEnable() {
    GraphicsSystem& graphics = World::Current().Service<GraphicsSystem>();
    // A target that is already set is kept, so one given by code wins over the name. Sizes are
    // raised to at least 1: (0, -5) becomes 1x1.
    if (!renderTexture.empty() && !target && graphics.GetRenderer())
        target = render_targets::Get(renderTexture, std::max(1, renderTextureSize.x), std::max(1, renderTextureSize.y));
    graphics.Add(*this);
}
void SceneCamera::OnDisable() {
    still = {};  // a camera put away keeps no picture
    World::Current().Service<GraphicsSystem>().Remove(*this);
}

namespace {
// Names that match no layer add no bit, so a list of unknown names gives 0.
std::uint32_t MaskOf(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const std::string& name : names)
        if (int layer = layers::Find(name); layer >= 0) mask |= layers::Bit(layer);
    return mask;
}
}  // namespace

// An empty list means all layers, but a list holding only unknown names means none. Held layers
// are taken out last, so they win in both cases.
std::uint32_t SceneCamera::LayerMask() const { return (layers.empty() ? layers::kAll : MaskOf(layers)) & ~heldLayers; }

// Here an empty list gives 0, not all layers: nothing is live.
std::uint32_t SceneCamera::LiveLayerMask() const { return MaskOf(liveLayers); }

// A snapshot: moving the object or changing a field later does not reach a Camera already
// returned.
Camera SceneCamera::View() const {
    Camera c;
    c.position = Owner().Position();
    c.rotation = Owner().Rotation();
    c.orthographic = orthographic;
    c.fieldOfView = fieldOfView;
    c.orthographicSize = orthographicSize;
    c.nearClip = nearClip;
    c.farClip = farClip;
    c.viewport = viewport;
    c.clear = clear;
    c.clearColor = clearColor;
    c.layerMask = LayerMask();
    c.shadows = shadows;
    c.target = target;
    return c;
}

// The `hearth::` prefix is needed in these wrappers, since the bare name would find the member
// itself and hide the free function.
Vec3 SceneCamera::WorldToScreenPoint(Vec3 world) const { return hearth::WorldToScreenPoint(View(), kUnits, world); }
Vec3 SceneCamera::ScreenToWorldPoint(Vec3 screen) const { return hearth::ScreenToWorldPoint(View(), kUnits, screen); }
Vec3 SceneCamera::WorldToViewportPoint(Vec3 world) const { return hearth::WorldToViewportPoint(View(), kUnits, world); }
Vec3 SceneCamera::ViewportToWorldPoint(Vec3 viewport) const {
    return hearth::ViewportToWorldPoint(View(), kUnits, viewport);
}
Ray SceneCamera::ScreenPointToRay(Vec2 screen) const { return hearth::ScreenPointToRay(View(), kUnits, screen); }

// Gives null when there is no current world, so callers must check even if their scene has a
// camera.
SceneCamera* SceneCamera::Main() {
    World* world = World::TryCurrent();
    return world ? world->Service<GraphicsSystem>().MainCamera() : nullptr;
}

HEARTH_COMPONENT(SceneCamera);

}  // namespace hearth
