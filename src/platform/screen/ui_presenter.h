#pragma once
// Puts the UI on screen: each canvas of the frame's draw list becomes a drawing pass at its sorting order, among the
// cameras (a camera's order is its depth), so that 3D models can stand between UI layers. Pictures are found by
// content path; render textures by the names they are given here.

#include "platform/render/batch2d.h"
#include "platform/screen/ui_text.h"
#include "platform/ui/ui_system.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hearth {

class GraphicsSystem;
class Renderer;
class RenderTexture;
class Texture;

class UiPresenter {
public:
    UiPresenter(ui::UiSystem& ui, GraphicsSystem& graphics, UiText& text);
    ~UiPresenter();
    UiPresenter(const UiPresenter&) = delete;
    UiPresenter& operator=(const UiPresenter&) = delete;

    /// A render texture shown by RawImage elements that name it.
    void SetRenderTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);
    /// A picture made at run time (a snapshot) shown by RawImage elements that name it; none forgets it.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    static UiPresenter* Current();

private:
    void Schedule(const ui::DrawList& list);
    void DrawLayer(Renderer& renderer, const ui::DrawList& list, const ui::DrawLayer& layer);
    const Texture* TextureNamed(const std::string& name);
    /// A camera draws the texture of that name: its colour comes premultiplied by its alpha.
    bool IsCameraPicture(const std::string& name) const;
    void UploadAtlas();
    void DrawWorldLabels(Renderer& renderer, const struct Camera& camera);
    /// The glyph quads of a layout on one atlas page, placed by `place`.
    void AddText(Batch2D& batch, const TextLayout& layout, Color outlineColor, float outlineWidth, float fontSize,
                 float pixelsPerEm, const std::function<Vec2(Vec2)>& place, const Mat4& matrix);

    ui::UiSystem& ui_;
    GraphicsSystem& graphics_;
    UiText& text_;
    std::uint64_t subscription_ = 0;
    int overlay_ = 0;
    Batch2D worldBatch_;
    std::vector<int> passes_;
    Batch2D batch_;
    std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> renderTextures_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace hearth
