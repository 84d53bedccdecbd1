#pragma once
// Textured, coloured quads for UI and particles, drawn in the order given. Coordinates are in the space of the camera
// that draws the batch (the UI's 1080x1920 units with an orthographic camera, or world units for particles).
// Textures are held by plain pointer: keep them alive until the batch is drawn.

#include "platform/math/shapes.h"
#include "platform/math/types.h"
#include "platform/render/material.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace hearth {

class Texture;

/// One glyph or emoji from the text layout, in batch space.
struct GlyphQuad {
    Vec2 min, max;       ///< Lower left and upper right corners.
    Vec2 uvMin, uvMax;   ///< In the atlas, at min and max.
    Color color{1.f};    ///< Fill colour; for colour glyphs only its alpha is used.
    bool emoji = false;  ///< From the colour atlas (premultiplied RGBA) instead of the distance field.
};

/// How distance-field text is shaded: the fill over its outline over its shadow. Field values run 0..1 as the atlas
/// stores them; the text layout works these out from the size on screen.
struct TextShading {
    float fillEdge = 0.5f;     ///< Field value at the glyph's edge.
    float outlineEdge = 0.5f;  ///< Field value at the outline's outer edge; fillEdge for none.
    float smoothing = 0.f;     ///< Half-width of the antialiasing ramp; 0 takes it from the pixel's footprint.
    float shadowEdge = 0.5f;
    float shadowSmoothing = 0.f;  ///< Half-width of the shadow's ramp; 0 as smoothing.
    Vec2 shadowUvOffset{0.f};     ///< The shadow samples the field at uv - shadowUvOffset.
    Color outlineColor{0.f};      ///< Alpha 0: no outline.
    Color shadowColor{0.f};       ///< Alpha 0: no shadow.
    float fillAlpha = 1.f;        ///< Multiplies the quads' alpha; 0 draws only outline and shadow.

    bool operator==(const TextShading&) const = default;
};

class Batch2D {
public:
    void Clear();
    bool Empty() const { return indices_.empty(); }

    /// Null texture: plain colour. `uv` is the part of the texture shown.
    void Quad(const Rect& rect, const Texture* texture, Color color = Color(1.f), const Rect& uv = {0, 0, 1, 1});
    /// Free corners (lower left, lower right, upper right, upper left), for rotated quads and particles.
    /// `premultiplied`: the texture's colour is already multiplied by its alpha, as a camera's render texture is
    /// (its edges and see-through parts were blended over a clear of nothing).
    void Quad(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs, const Texture* texture,
              Color color = Color(1.f), bool premultiplied = false);
    /// Corners keep their size; edges and middle stretch. `border` is left, bottom, right, top in texture pixels,
    /// drawn at `borderScale` batch units per pixel.
    void NineSlice(const Rect& rect, const Texture* texture, Vec4 border, float borderScale = 1.f,
                   Color color = Color(1.f));
    /// The part of the quad up to `amount` (0..1) of its width, from the left or from the right.
    void HorizontalFill(const Rect& rect, const Texture* texture, float amount, Color color = Color(1.f),
                        const Rect& uv = {0, 0, 1, 1}, bool fromLeft = true);
    /// A pie of `amount` (0..1) of a full turn around the centre, from `startDegrees` (0 = right, 90 = top).
    void RadialFill(const Rect& rect, const Texture* texture, float amount, Color color = Color(1.f),
                    const Rect& uv = {0, 0, 1, 1}, float startDegrees = 90.f, bool clockwise = true);
    /// Text quads from the layout; the distance atlas is single channel, the emoji atlas RGBA. `place` moves the
    /// laid-out quads, e.g. into the world for labels over 3D models.
    void Text(std::span<const GlyphQuad> glyphs, const Texture* distanceAtlas, const Texture* emojiAtlas,
              const TextShading& style = {}, const Mat4& place = Mat4(1.f));

    struct Vertex2D {
        Vec2 position;
        Vec2 uv;
        Color color{1.f};
    };
    /// Free triangles (index triples into `vertices`), e.g. lists from an immediate-mode debug UI.
    void Triangles(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices, const Texture* texture);

    /// Later quads are cut to this rectangle, intersected with the clip already pushed.
    void PushClip(const Rect& rect);
    void PopClip();
    void SetBlend(BlendMode blend);
    /// For particles among 3D models: test depth, never write it. Off by default.
    void SetDepthTest(bool on);

    // What the renderer reads.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint8_t color[4];
        float mode;  ///< 0 texture, 1 distance field, 2 emoji, 3 premultiplied texture.
    };
    struct Run {
        std::uint32_t firstIndex = 0, indexCount = 0;
        const Texture* texture = nullptr;
        const Texture* emoji = nullptr;
        TextShading style;
        bool clipped = false;
        Rect clip;
        BlendMode blend = BlendMode::AlphaBlend;
        bool depthTest = false;
    };
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    Run& RunFor(const Texture* texture, const Texture* emoji, const TextShading* style);
    void Emit(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs, Color color, float mode);
    void EmitTriangle(const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& uvs, Color color);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<Rect> clips_;
    BlendMode blend_ = BlendMode::AlphaBlend;
    bool depthTest_ = false;
};

}  // namespace hearth
