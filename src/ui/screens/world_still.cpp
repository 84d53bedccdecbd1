#include "ui/screens/world_still.h"

#include "platform/graphics/graphics_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace {
hearth::GraphicsSystem* Graphics() {
    hearth::World* world = hearth::World::TryCurrent();
    return world ? world->FindService<hearth::GraphicsSystem>() : nullptr;
}
}  // namespace

WorldStill::~WorldStill() { Thaw(); }

void WorldStill::Freeze() {
    if (Frozen()) return;
    hearth::SceneCamera* camera = hearth::SceneCamera::Main();
    hearth::GraphicsSystem* graphics = Graphics();
    if (!camera || !graphics) return;
    camera_ = hearth::Handle<hearth::SceneCamera>(camera);
    clear_ = camera->clear;
    held_ = camera->heldLayers;
    const int ui = hearth::layers::Find("UI");
    ui_ = ui >= 0 ? hearth::layers::Bit(ui) : 0u;
    picture_.reset();
    Hold(*camera);
    // Just under the camera, so the picture lies beneath whatever the camera and the UI draw over it.
    pass_ = graphics->AddPass(static_cast<float>(camera->depth) - 0.5f,
                              [this](hearth::Renderer& renderer) { Draw(renderer); });
}

void WorldStill::Thaw() {
    if (!Frozen()) return;
    if (hearth::GraphicsSystem* graphics = Graphics()) graphics->RemovePass(pass_);
    pass_ = 0;
    if (hearth::SceneCamera* camera = camera_.Get()) {
        camera->clear = clear_;
        camera->heldLayers = held_;
    }
    camera_ = {};
    picture_.reset();
}

void WorldStill::Draw(hearth::Renderer& renderer) {
    hearth::SceneCamera* camera = camera_.Get();
    if (!camera || !camera->IsActiveAndEnabled()) return;  // a camera put away draws nothing, nor its picture
    const hearth::Vec2 window = renderer.TargetSize(hearth::Camera{});
    if (!picture_ || picture_->Width() != static_cast<int>(window.x) ||
        picture_->Height() != static_cast<int>(window.y))
        Take(renderer, *camera);
    else
        renderer.DrawFrameCopy(*picture_);
}

void WorldStill::Take(hearth::Renderer& renderer, hearth::SceneCamera& camera) {
    hearth::GraphicsSystem* graphics = Graphics();
    if (!graphics) return;
    // The world as the camera draws it, less the UI layer, which the camera goes on drawing live over the picture.
    camera.clear = clear_;
    camera.heldLayers = held_ | ui_;
    graphics->DrawCamera(camera);
    renderer.CopyFrame(picture_);
    Hold(camera);
}

void WorldStill::Hold(hearth::SceneCamera& camera) const {
    // Only the UI layer, over the picture: the camera clears depth, not the picture's colour.
    camera.heldLayers = held_ | ~ui_;
    camera.clear = hearth::ClearFlags::Depth;
}
