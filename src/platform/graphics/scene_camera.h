#pragma once
// A camera on a scene object: it looks along the object's +z. Screen points are in the game's 1080x1920 units.

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hearth {

class KeptFrame;

class SceneCamera : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = false;
    float fieldOfView = 40.f;  ///< Vertical, degrees.
    float orthographicSize = 5.f;
    float nearClip = 0.3f;
    float farClip = 200.f;
    Rect viewport{0, 0, 1, 1};
    ClearFlags clear = ClearFlags::ColorAndDepth;
    Color clearColor{1.f, 0.914f, 0.788f, 1.f};
    std::vector<std::string> layers;  ///< Layer names drawn; empty draws all.
    /// Left undrawn whatever `layers` says, e.g. while a still picture of them stands in; not content's.
    std::uint32_t heldLayers = 0;
    int depth = 0;  ///< Cameras draw in rising depth.
    bool shadows = true;
    /// Layers drawn afresh every frame over a kept picture of the others, which is drawn again only when one of its
    /// draws, the camera or the light changes: for a scene that mostly stands still. While the others change from
    /// frame to frame everything is drawn whole, and a picture is taken once they have held still for a frame. Empty
    /// draws everything every frame. Only for a camera that draws into the window and clears colour and depth. What
    /// the live layers draw casts no shadow on the kept picture, nor takes one from it. A texture that changes its
    /// pixels under a kept draw (a render texture shown on it) is not noticed: such draws belong on a live layer.
    std::vector<std::string> liveLayers;
    /// Draw into a texture instead of the window (reveal screens photograph models this way). Content names it:
    /// the camera draws into the render texture of that name, which UI pictures show by the same name.
    std::shared_ptr<RenderTexture> target;
    std::string renderTexture;
    IVec2 renderTextureSize{512, 512};

    /// This camera's values at its object's pose now.
    Camera View() const;
    std::uint32_t LayerMask() const;
    std::uint32_t LiveLayerMask() const;

    /// The kept picture of the still layers and what it was drawn from; the graphics system's, not content's.
    struct Still {
        std::shared_ptr<KeptFrame> picture;
        std::uint64_t signature = 0;      ///< Of the picture's draws.
        std::uint64_t lastSignature = 0;  ///< Of the last frame's: a picture is taken once they hold still a frame.
    };
    Still still;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// The enabled camera of lowest depth, or nullptr.
    static SceneCamera* Main();
};

}  // namespace hearth
