#include "text_canvas.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace hearth::test {
namespace {

// Bilinear read of channel c at uv, as a texture with linear filtering and clamping reads it.
float Sample(const AtlasPage& page, Vec2 uv, int c) {
    const int size = page.Size(), channels = page.Channels();
    // Texel centres lie at half coordinates, hence the shift. On a page of size 4, u = 0.5 gives x
    // = 1.5, an even mix of texels 1 and 2.
    const float x = uv.x * size - 0.5f, y = uv.y * size - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const auto texel = [&](int px, int py) {
        px = std::clamp(px, 0, size - 1), py = std::clamp(py, 0, size - 1);
        return page.Pixels()[(std::size_t(py) * size + px) * channels + c] / 255.f;
    };
    const float top = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
    const float bottom = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

}  // namespace

Color Canvas::Under(Vec2 point) const {
    // Points off the canvas read the nearest edge pixel. With a height of 200, y = 0 is row 199.
    const int x = std::clamp(int(point.x), 0, width - 1), y = std::clamp(height - 1 - int(point.y), 0, height - 1);
    return pixels[std::size_t(y) * width + x];
}

void DrawText(Canvas& canvas, const TextLayout& layout, const GlyphAtlas& atlas, const FieldSettings& field,
              const TextEffect& effect, Vec2 origin, float pixelsPerUnit) {
    const FieldShading all = ShadeField(field, atlas.PageSize(), effect, layout.size * pixelsPerUnit);
    // Each pass covers the whole text before the next starts, so one glyph's shadow or outline
    // cannot cover its neighbour's fill.
    for (TextPass pass : {TextPass::Shadow, TextPass::Outline, TextPass::Fill}) {
        const FieldShading shading = ForPass(all, pass);
        for (const TextQuad& quad : layout.quads) {
            if (quad.format == AtlasFormat::Colour && pass != TextPass::Fill) continue;
            const AtlasPage& page = atlas.Page(quad.page);
            const Vec2 low = origin + quad.min * pixelsPerUnit, high = origin + quad.max * pixelsPerUnit;
            const int x0 = std::max(0, int(std::floor(low.x))), x1 = std::min(canvas.width, int(std::ceil(high.x)));
            const int y0 = std::max(0, int(std::floor(low.y))), y1 = std::min(canvas.height, int(std::ceil(high.y)));
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const Vec2 t = (Vec2{x + 0.5f, y + 0.5f} - low) / (high - low);
                    // Rounding outwards takes in border pixels whose centres lie outside the quad;
                    // they are skipped here.
                    if (t.x < 0 || t.x > 1 || t.y < 0 || t.y > 1) continue;
                    const Vec2 uv = quad.uvMin + t * (quad.uvMax - quad.uvMin);
                    Color source;
                    if (quad.format == AtlasFormat::Colour) {
                        source =
                            Color{Sample(page, uv, 0), Sample(page, uv, 1), Sample(page, uv, 2), Sample(page, uv, 3)} *
                            quad.color.a;
                    } else {
                        // The second sample is taken back along the shadow offset, which moves the
                        // shadow forward by it.
                        source = ShadeTexel(shading, Sample(page, uv, 0), Sample(page, uv - shading.shadowUvOffset, 0),
                                            quad.color);
                    }
                    Color& target = canvas.At(x, canvas.height - 1 - y);
                    // Source-over for premultiplied colours; the source is not multiplied by its
                    // alpha again.
                    target = source + target * (1 - source.a);
                }
            }
        }
    }
}

bool SavePng(const Canvas& canvas, const std::string& path) {
    std::vector<std::uint8_t> bytes(canvas.pixels.size() * 4);
    for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
        const Color c = canvas.pixels[i];
        // PNG stores straight alpha, so colour is divided by alpha; a fully transparent pixel
        // divides by 1 instead of 0.
        const float alpha = c.a > 0 ? c.a : 1;
        for (int k = 0; k < 3; ++k) bytes[i * 4 + k] = std::uint8_t(std::clamp(c[k] / alpha, 0.f, 1.f) * 255 + 0.5f);
        bytes[i * 4 + 3] = std::uint8_t(std::clamp(c.a, 0.f, 1.f) * 255 + 0.5f);
    }
    return stbi_write_png(path.c_str(), canvas.width, canvas.height, 4, bytes.data(), canvas.width * 4) != 0;
}

}  // namespace hearth::test
