#pragma once
// Font files in fallback order: each character takes the first font that has it. The rasteriser stays inside the
// body; callers see glyph ids, metrics in em and finished pixels.

#include "platform/math/types.h"
#include "platform/text/glyph_atlas.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hearth {

/// A glyph of one font in the set.
struct GlyphId {
    std::int16_t font = -1;  ///< Position in the fallback order; -1 for none.
    std::uint32_t index = 0;

    bool Valid() const { return font >= 0; }
    bool operator==(const GlyphId&) const = default;
};

struct FontOptions {
    int faceIndex = 0;   ///< Face within a collection file.
    float scale = 1;     ///< Em size relative to the layout size, to match a fallback's look to the first font's.
    float embolden = 0;  ///< Em of extra stroke width, to match a lighter fallback to a bold first font.
};

/// Vertical metrics in em, from the first font of the set.
struct LineMetrics {
    float ascender = 0;   ///< Above the baseline.
    float descender = 0;  ///< Below the baseline, negative.
    float lineHeight = 0;
};

/// How glyphs are rasterised for the atlas.
struct FieldSettings {
    int pixelsPerEm = 48;        ///< Em size of a field glyph in atlas pixels.
    int spread = 8;              ///< Distance in atlas pixels that the field covers on each side of an edge.
    int colourPixelsPerEm = 96;  ///< Em size of a colour glyph in atlas pixels: sharp up to 96 px on screen.
};

/// A glyph's pixels before they go into the atlas.
struct RasterGlyph {
    AtlasFormat format = AtlasFormat::Field;
    int width = 0, height = 0;         ///< 0 for a glyph with nothing to draw (a space).
    std::vector<std::uint8_t> pixels;  ///< Rows top to bottom; fields include the spread as padding.
    float pixelsPerEm = 1;             ///< Pixels of this bitmap per layout em.
    float advance = 0;                 ///< Em.
    Vec2 topLeft{0.f};                 ///< Em, the bitmap's top-left corner from the pen on the baseline, y up.
};

/// One thread at a time. A moved-from set may only be assigned to or destroyed.
class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(FontSet&&) noexcept;
    FontSet& operator=(FontSet&&) noexcept;

    /// Appends a font to the fallback order. A missing or unreadable file logs an error naming it and returns false;
    /// the set stays usable with the fonts it has. Bitmap colour fonts are detected and load with colour.
    bool Add(const std::string& path, FontOptions options = {});
    int FontCount() const;
    const std::string& Path(int font) const;
    bool IsColour(int font) const;

    /// The first font with a glyph for the code point; empty when none has one.
    std::optional<GlyphId> Find(char32_t codePoint) const;
    /// What to draw for a character that no font has: the first font's missing-glyph box when it draws one, else a
    /// replacement character from the fallbacks. Invalid only for an empty set.
    GlyphId Replacement() const;

    LineMetrics Lines() const;
    /// Advance adjustment between two glyphs of the same font, in em; 0 across fonts.
    float Kerning(GlyphId left, GlyphId right) const;

    /// Renders a glyph: a distance field for outline fonts, premultiplied RGBA for colour fonts. False (and an
    /// empty out) when the rasteriser fails on it.
    bool Rasterise(GlyphId glyph, const FieldSettings& settings, RasterGlyph& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hearth
