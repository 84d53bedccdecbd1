#pragma once
// While a popup stands over a world that has nothing left to do, the world is drawn once into a picture and the
// picture is shown in its place: the scene's main camera keeps drawing only the UI layer, over the picture, so the
// restaurant simply stops moving behind the popup at a fraction of a frame's cost. The camera stays the main one
// (projections still work); the picture is retaken if the window's size changes, and Thaw gives the world back.

#include "platform/graphics/scene_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/handle.h"

#include <cstdint>
#include <memory>

namespace hearth {
class Renderer;
class RenderTexture;
}  // namespace hearth

class WorldStill {
public:
    WorldStill() = default;
    WorldStill(const WorldStill&) = delete;
    WorldStill& operator=(const WorldStill&) = delete;
    ~WorldStill();

    /// The picture is taken at the next frame's drawing, so it shows the world as it stands then.
    void Freeze();
    void Thaw();
    bool Frozen() const { return pass_ != 0; }
    /// The picture shown, once taken.
    const hearth::RenderTexture* Picture() const { return picture_.get(); }

private:
    void Draw(hearth::Renderer& renderer);
    void Take(hearth::Renderer& renderer, hearth::SceneCamera& camera);
    void Hold(hearth::SceneCamera& camera) const;

    hearth::Handle<hearth::SceneCamera> camera_;
    hearth::ClearFlags clear_ = hearth::ClearFlags::ColorAndDepth;
    std::uint32_t held_ = 0;
    std::uint32_t ui_ = 0;
    int pass_ = 0;
    std::shared_ptr<hearth::RenderTexture> picture_;
};
