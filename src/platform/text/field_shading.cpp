#include "platform/text/field_shading.h"

#include <algorithm>
#include <cmath>

namespace hearth {
namespace {

// Width of the antialiasing ramp in screen pixels: one pixel reads as crisp without stair steps.
constexpr float kRampPixels = 1.0f;

float Smooth(float edge0, float edge1, float x) {
    if (edge1 <= edge0) return x < edge0 ? 0.f : 1.f;
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Color Premultiplied(Color c) { return {Vec3(c) * c.a, c.a}; }

}  // namespace

float MaxEffectReach(const FieldSettings& field) { return float(field.spread) / float(field.pixelsPerEm); }

FieldShading ShadeField(const FieldSettings& field, int pageSize, const TextEffect& effect, float pixelsPerEm) {
    const float reach = MaxEffectReach(field);
    // Field value per em: the field spans 2 * spread atlas pixels over 0..1.
    const float perEm = float(field.pixelsPerEm) / float(2 * field.spread);
    const float outline = std::clamp(effect.outlineWidth, 0.f, reach);
    float offset = glm::length(effect.shadowOffset);
    float softness = std::max(effect.shadowSoftness, 0.f);
    Vec2 direction = offset > 0 ? effect.shadowOffset / offset : Vec2{0.f};
    const float room = reach - outline;
    if (offset + softness > room) {
        const float shrink = room / (offset + softness);
        offset *= shrink, softness *= shrink;
    }

    FieldShading s;
    s.fillEdge = 0.5f;
    s.outlineEdge = 0.5f - outline * perEm;
    s.smoothing = 0.5f * kRampPixels / std::max(pixelsPerEm, 1e-3f) * perEm;
    // The shadow is cast by the outlined shape; its blur spreads evenly about that edge.
    s.shadowEdge = s.outlineEdge;
    s.shadowSmoothing = 0.5f * softness * perEm + s.smoothing;
    const float uvPerEm = float(field.pixelsPerEm) / float(pageSize);
    // Rows run down the page while y runs up, hence the flip.
    s.shadowUvOffset = Vec2{direction.x, -direction.y} * offset * uvPerEm;
    s.outlineColor = effect.outlineColor;
    s.shadowColor = effect.shadowColor;
    return s;
}

FieldShading ForPass(FieldShading shading, TextPass pass) {
    if (pass != TextPass::Shadow) shading.shadowColor.a = 0;
    if (pass != TextPass::Outline) shading.outlineColor.a = 0;
    if (pass != TextPass::Fill) shading.fillAlpha = 0;
    return shading;
}

Color ShadeTexel(const FieldShading& s, float field, float shadowField, Color fill) {
    const float body = Smooth(s.fillEdge - s.smoothing, s.fillEdge + s.smoothing, field);
    const float outer = Smooth(s.outlineEdge - s.smoothing, s.outlineEdge + s.smoothing, field);
    Color front = Premultiplied({Vec3(fill), fill.a * s.fillAlpha}) * body;
    front += Premultiplied(s.outlineColor) * outer * (1 - front.a);
    const float shade = Smooth(s.shadowEdge - s.shadowSmoothing, s.shadowEdge + s.shadowSmoothing, shadowField);
    return front + Premultiplied(s.shadowColor) * shade * (1 - front.a);
}

}  // namespace hearth
