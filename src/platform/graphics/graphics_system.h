#pragma once
// Turns the world's cameras, renderers and lights into draws in the frame's Draw stage. Without a renderer (a run
// with no window) nothing is drawn and everything else goes on.
//
// The frame is a list of passes in rising order: each camera is a pass at its depth, and other systems (the UI, the
// particles) add passes of their own, so that 3D models can stand between UI layers.

#include "platform/graphics/particle_drawing.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

#include <functional>
#include <vector>

namespace hearth {

class MeshRenderer;
class SceneCamera;
class SceneLight;

class GraphicsSystem : public WorldService {
public:
    explicit GraphicsSystem(World& world);
    ~GraphicsSystem() override;

    /// The renderer to draw with, or null to draw nothing.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* GetRenderer() const { return renderer_; }

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(SceneCamera& camera);
    void Remove(SceneCamera& camera);
    void Add(SceneLight& light);
    void Remove(SceneLight& light);

    SceneCamera* MainCamera() const;
    const SceneLight* ActiveLight() const;

    /// A pass drawn each frame at `order` among the cameras (a camera's order is its depth).
    int AddPass(float order, std::function<void(Renderer&)> draw);
    void RemovePass(int id);

    /// Submits every enabled renderer the camera sees, and draws the camera.
    void DrawCamera(SceneCamera& camera);
    /// Drawn after each camera's objects and particles, through that camera (world labels, gizmos).
    int AddCameraOverlay(std::function<void(Renderer&, const Camera&)> draw);
    void RemoveCameraOverlay(int id);

    /// The whole frame, as the Draw stage does; returns false when there is no renderer.
    bool DrawFrame();
    /// Whether drawing happens at each frame's Draw stage (tools turn it off and draw only for pictures).
    bool drawEveryFrame = true;
    /// Where the picture sits in the target, as a fraction: cameras draw inside it; the rest is cleared to `barColor`.
    Rect picture{0, 0, 1, 1};
    Color barColor{0.18f, 0.12f, 0.14f, 1.f};

private:
    World& world_;
    int hook_ = 0;
    Renderer* renderer_ = nullptr;
    std::vector<MeshRenderer*> renderers_;
    std::vector<SceneCamera*> cameras_;
    std::vector<DrawCall> stillDraws_, liveDraws_;  ///< Of the camera being drawn, kept for their memory.
    std::vector<SceneLight*> lights_;
    struct Pass {
        int id;
        float order;
        std::function<void(Renderer&)> draw;
    };
    std::vector<Pass> passes_;
    int nextPass_ = 1;
    ParticleDrawing particles_;
    struct Overlay {
        int id;
        std::function<void(Renderer&, const Camera&)> draw;
    };
    std::vector<Overlay> overlays_;
};

}  // namespace hearth
