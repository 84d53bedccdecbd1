#pragma once
// Draws laid-out text on the CPU exactly as the text shader does, for judging crispness by eye and by pixel.

#include "platform/text/field_shading.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

#include <string>
#include <vector>

namespace hearth::test {

/// Premultiplied RGBA, row 0 at the top.
struct Canvas {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Canvas(int w, int h, Color background) : width(w), height(h), pixels(std::size_t(w) * h, background) {}
    Color& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    /// The pixel under a point in canvas units (pixels, y up from the bottom edge).
    Color Under(Vec2 point) const;
};

/// Draws a layout whose box origin sits at `origin` pixels from the canvas's lower-left corner, at pixelsPerUnit
/// canvas pixels per UI unit, in the three passes the renderer uses.
void DrawText(Canvas& canvas, const TextLayout& layout, const GlyphAtlas& atlas, const FieldSettings& field,
              const TextEffect& effect, Vec2 origin, float pixelsPerUnit);

/// False when the file cannot be written.
bool SavePng(const Canvas& canvas, const std::string& path);

}  // namespace hearth::test
