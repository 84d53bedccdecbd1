#pragma once
// A camera on a scene object: it looks along the object's +z. Screen points are in the game's 1080x1920 units.

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

#include <cstdint>
#include <memory>

namespace hearth {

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
    /// Draw into a texture instead of the window (reveal screens photograph models this way). Content names it:
    /// the camera draws into the render texture of that name, which UI pictures show by the same name.
    std::shared_ptr<RenderTexture> target;
    std::string renderTexture;
    IVec2 renderTextureSize{512, 512};

    /// This camera's values at its object's pose now.
    Camera View() const;
    std::uint32_t LayerMask() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// The enabled camera of lowest depth, or nullptr.
    static SceneCamera* Main();
};

}  // namespace hearth

