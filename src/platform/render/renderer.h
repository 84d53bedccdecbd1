#pragma once
// Draws submitted draw calls through cameras, and 2D batches, into the window (4x multisampled offscreen, resolved at
// the end of the frame) or into render textures. Knows nothing of scenes: callers submit what is to be seen.
//
// A frame:  BeginFrame; { Submit...; Render(camera) | Render2D(batch, camera) }...; EndFrame; window.Present().
// Each Render draws the draws submitted since the previous Render, so passes can interleave 3D and UI.
// What a DrawCall points to (mesh, material, block, bones) must live until the Render that draws it. The renderer and
// every GPU resource must be released before the window.

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/property_block.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace hearth {

class Window;
class Mesh;
class Texture;
class RenderTexture;
class Batch2D;
class KeptFrame;

struct DrawCall {
    Mesh* mesh = nullptr;
    int submesh = 0;
    Material* material = nullptr;
    Mat4 world{1.f};
    const PropertyBlock* properties = nullptr;  ///< Overrides the material's values by name for this draw.
    int layer = 0;                              ///< 0..31; drawn by cameras whose mask has this bit.
    bool castShadows = false;
    bool receiveShadows = true;
    std::span<const Mat4> bones;     ///< Object-space bone matrices for skinned meshes.
    int sortingOrder = 0;            ///< Within a queue: lower first, before distance.
    std::optional<Box> worldBounds;  ///< For culling; by default the mesh's bounds moved by `world`.
};

struct FrameStats {
    int drawCalls = 0;        ///< GL draw calls of every pass, shadow passes included.
    int triangles = 0;        ///< Of camera and 2D passes.
    int shadowTriangles = 0;  ///< Drawn into shadow maps.
    int shadowCasters = 0;    ///< Draws rendered into shadow maps.
    int passes = 0;           ///< Camera and 2D passes (shadow passes not counted).
    int shadowPasses = 0;
    int culled = 0;     ///< Submitted draws outside their camera's view.
    int instanced = 0;  ///< Draws that rode along in another draw's instanced call.
};

struct RendererOptions {
    int samples = 4;  ///< Multisampling of the window's frame; 1 for none.
};

class Renderer {
public:
    explicit Renderer(Window& window, const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The house shaders, lit and unlit, with no hooks.
    const std::shared_ptr<Shader>& LitShader() const;
    const std::shared_ptr<Shader>& UnlitShader() const;
    const std::shared_ptr<Texture>& WhiteTexture() const;

    /// The location's light; the sun is usually set from the main camera with SunBehindCamera.
    Lighting lighting;
    /// Values every draw sees unless its material or block sets them.
    PropertyBlock& Globals();

    void BeginFrame();
    void Submit(const DrawCall& draw);
    /// Draws the submitted draws that the camera's layer mask takes, then forgets all submitted draws.
    void Render(const Camera& camera);
    /// Draws a batch through the camera (usually orthographic), after clearing as the camera says: particles over a
    /// 3D pass use that pass's camera with clear = None and SetDepthTest on the batch.
    void Render2D(const Batch2D& batch, const Camera& camera);
    /// The window's frame as drawn so far, resolved as EndFrame resolves it, into a texture of the window's drawable
    /// size (made, or remade at a new size, here): a still picture that DrawFrameCopy puts back pixel for pixel.
    void CopyFrame(std::shared_ptr<RenderTexture>& into);
    /// Covers the window's frame with the copy, unblended and unscaled.
    void DrawFrameCopy(const RenderTexture& copy);
    /// The window's frame as drawn so far, colour and depth, into `into` (made, or remade at a new size, here), for
    /// DrawKeptFrame in later frames. False, with `into` cleared, where the frame cannot be kept with its depth (a
    /// frame drawn without multisampling).
    bool KeepFrame(std::shared_ptr<KeptFrame>& into);
    /// Puts a kept frame back inside the camera's viewport in place of its clear: its colours, and its depth, so
    /// that the draws after it stand in front of or behind what it shows. Only for cameras drawing into the window.
    void DrawKeptFrame(const KeptFrame& kept, const Camera& camera);
    /// Resolves the multisampled frame into the window. Read pixels or present after this.
    void EndFrame();
    /// Waits for the GPU, for timing.
    void Finish();

    const FrameStats& Stats() const;
    /// The camera's target size in pixels (the window's drawable size, or the render texture's).
    Vec2 TargetSize(const Camera& camera) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// An orthographic camera whose view spans (0, 0) to `size` (the UI's 1080x1920 units) and clears depth only.
/// The height always fits; on a target of another aspect the width follows it, centred on size.x / 2.
Camera UiCamera(Vec2 size = {1080.f, 1920.f});

}  // namespace hearth
