#pragma once
// Glyphs ready for layout: each character is looked up in the font set and rasterised into the atlas once, on first
// use, so that later layouts of it cost a table look-up.

#include "platform/math/types.h"
#include "platform/text/font_set.h"
#include "platform/text/glyph_atlas.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace hearth {

/// A character's glyph in layout units: em, relative to the pen on the baseline, y up.
struct Glyph {
    GlyphId id;
    float advance = 0;
    Vec2 quadMin{0.f}, quadMax{0.f};  ///< The quad to draw, padding for outlines included.
    Vec2 uvMin{0.f}, uvMax{0.f};      ///< Page uvs at quadMin and quadMax.
    int page = -1;                    ///< Atlas page; -1 when there is nothing to draw.
    AtlasFormat format = AtlasFormat::Field;
    bool missing = false;  ///< No font has the character: this is the replacement glyph.

    bool Drawn() const { return page >= 0; }
};

class GlyphCache {
public:
    /// Both outlive the cache. Add every font to the set first: the cache reads line metrics once, and remembers
    /// characters that no font had.
    GlyphCache(FontSet& fonts, GlyphAtlas& atlas, FieldSettings settings = {});

    /// The glyph for a code point, rasterised on first use. A character that no font has is logged once and gets
    /// the replacement glyph; zero-width formatting characters get an empty glyph. The reference stays valid for
    /// the cache's life.
    const Glyph& Get(char32_t codePoint);
    /// Rasterises every character of a UTF-8 string now, so that a screen about to show it pays during loading.
    void Prepare(std::string_view utf8);
    /// Em; 0 across fonts.
    float Kerning(const Glyph& left, const Glyph& right) const { return fonts_.Kerning(left.id, right.id); }

    const LineMetrics& Lines() const { return lines_; }
    const FieldSettings& Settings() const { return settings_; }
    FontSet& Fonts() { return fonts_; }
    GlyphAtlas& Atlas() { return atlas_; }
    /// Glyphs rasterised so far.
    int RasterisedCount() const { return rasterised_; }

private:
    Glyph Make(char32_t codePoint);

    FontSet& fonts_;
    GlyphAtlas& atlas_;
    FieldSettings settings_;
    LineMetrics lines_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::array<const Glyph*, 128> ascii_{};          // Nodes of glyphs_, which never move.
    std::unordered_map<std::uint64_t, Glyph> byId_;  // Shares one rasterisation among characters with one glyph.
    RasterGlyph scratch_;
    int rasterised_ = 0;
};

}  // namespace hearth
