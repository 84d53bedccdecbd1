#pragma once
// How the renderer turns the distance field into filled, outlined, shadowed text. The thresholds follow from the
// atlas's scale and the size on screen, so the shader takes them as uniforms; ShadeTexel is the same arithmetic on
// the CPU, for tools and tests. Pages are sampled with linear filtering and clamped edges; blending is premultiplied
// (one, one minus source alpha).

#include "platform/math/types.h"
#include "platform/text/font_set.h"

#include <cstdint>

namespace hearth {

/// The look of field text beyond its fill, which each quad carries.
struct TextEffect {
    Color outlineColor{0.f};
    float outlineWidth = 0;  ///< Em, grown outwards from the glyph's edge.
    Color shadowColor{0.f};
    Vec2 shadowOffset{0.f};    ///< Em, y up: (0, -0.05) drops it below.
    float shadowSoftness = 0;  ///< Em, the width of the shadow's blur.
};

/// Uniforms of the text shader. Field values run 0..1 as the texture reads them.
struct FieldShading {
    float fillEdge = 0.5f;     ///< Field value at the glyph's edge.
    float outlineEdge = 0.5f;  ///< Field value at the outline's outer edge.
    float smoothing = 0;       ///< Half-width of the antialiasing ramp.
    float shadowEdge = 0.5f;
    float shadowSmoothing = 0;  ///< Half-width of the shadow's ramp: its blur plus antialiasing.
    Vec2 shadowUvOffset{0.f};   ///< The shadow samples the field at uv - shadowUvOffset.
    Color outlineColor{0.f};
    Color shadowColor{0.f};
    float fillAlpha = 1;  ///< Multiplies the quad colour's alpha; 0 in the shadow and outline passes.
};

/// Layers of field text. Glyphs sit close enough for one glyph's outline to cover its neighbour's fill, so a string
/// is drawn once per layer, back to front: every shadow, then every outline, then every fill. Colour glyphs draw in
/// the fill layer only.
enum class TextPass : std::uint8_t { Shadow, Outline, Fill };

/// How far, in em, an outline, a shadow's offset and its blur may reach outside a glyph together: the field and
/// each glyph's quad end there.
float MaxEffectReach(const FieldSettings& field);

/// Uniforms for text drawn at pixelsPerEm screen pixels per em (its size in UI units times the window's pixels per
/// UI unit). An effect that reaches beyond MaxEffectReach is shrunk to it: the outline first keeps its width, then
/// the shadow's offset and blur shrink together.
FieldShading ShadeField(const FieldSettings& field, int pageSize, const TextEffect& effect, float pixelsPerEm);

/// The same uniforms drawing one layer only.
FieldShading ForPass(FieldShading shading, TextPass pass);

/// One pixel of field text, premultiplied: the fill over the outline, over the shadow. field is the texture's value
/// at the pixel's uv, shadowField its value at uv - shadowUvOffset; fill is the quad's colour, not premultiplied.
Color ShadeTexel(const FieldShading& shading, float field, float shadowField, Color fill);

/// GLSL ES 3.0 functions doing what ShadeTexel does, and colour glyphs, for the text fragment shader to include.
inline constexpr const char* kTextShaderGlsl = R"(
uniform float uFillEdge;
uniform float uOutlineEdge;
uniform float uSmoothing;
uniform float uShadowEdge;
uniform float uShadowSmoothing;
uniform vec2 uShadowUvOffset;
uniform vec4 uOutlineColor;
uniform vec4 uShadowColor;
uniform float uFillAlpha;

// Premultiplied colour of a field glyph: fill over outline over shadow.
vec4 ShadeFieldText(sampler2D field, vec2 uv, vec4 fill) {
    float d = texture(field, uv).r;
    float body = smoothstep(uFillEdge - uSmoothing, uFillEdge + uSmoothing, d);
    float outer = smoothstep(uOutlineEdge - uSmoothing, uOutlineEdge + uSmoothing, d);
    vec4 front = vec4(fill.rgb, 1.0) * fill.a * uFillAlpha * body;
    front += vec4(uOutlineColor.rgb * uOutlineColor.a, uOutlineColor.a) * outer * (1.0 - front.a);
    float s = texture(field, uv - uShadowUvOffset).r;
    float shade = smoothstep(uShadowEdge - uShadowSmoothing, uShadowEdge + uShadowSmoothing, s);
    vec4 back = vec4(uShadowColor.rgb * uShadowColor.a, uShadowColor.a) * shade;
    return front + back * (1.0 - front.a);
}

// Colour glyph pages hold premultiplied RGBA; the quad's colour contributes its alpha.
vec4 ShadeColourGlyph(sampler2D colour, vec2 uv, vec4 tint) {
    return texture(colour, uv) * tint.a;
}
)";

}  // namespace hearth
