/*
 * Turns code points into drawable glyphs, doing the costly work on first use. Get looks in a small
 * ASCII table, then in a map by code point, and only then calls Make, which finds a font,
 * rasterises into a reused scratch glyph and copies the pixels to an atlas page. Make keeps a
 * second map by glyph id, so characters that share a glyph share its atlas space.
 */
#include "platform/text/glyph_cache.h"

#include "platform/base/log.h"
#include "platform/text/utf8.h"

namespace hearth {
namespace {

// Controls, joiners, direction marks and variation selectors: Make returns a default Glyph for
// them, with no font lookup or warning.
bool IsZeroWidth(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || c == 0x2060;
}

}  // namespace

GlyphCache::GlyphCache(FontSet& fonts, GlyphAtlas& atlas, FieldSettings settings)
    : fonts_(fonts), atlas_(atlas), settings_(settings), lines_(fonts.Lines()) {}

const Glyph& GlyphCache::Get(char32_t codePoint) {
    if (codePoint < 128 && ascii_[codePoint]) return *ascii_[codePoint];
    auto found = glyphs_.find(codePoint);
    if (found == glyphs_.end()) {
        // Whatever Make returns is kept, failures included, so a missing character is looked up
        // and logged once.
        found = glyphs_.emplace(codePoint, Make(codePoint)).first;
        // Points into glyphs_, so its entries must keep their addresses as it grows.
        if (codePoint < 128) ascii_[codePoint] = &found->second;
    }
    return found->second;
}

void GlyphCache::Prepare(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) Get(utf8::Next(utf8, at));
}

Glyph GlyphCache::Make(char32_t codePoint) {
    if (IsZeroWidth(codePoint)) return {};
    bool missing = false;
    GlyphId id;
    if (auto found = fonts_.Find(codePoint)) {
        id = *found;
    } else {
        missing = true;
        id = fonts_.Replacement();
        log::Warning("text: no font has U+{:04X}; drawing the replacement glyph", std::uint32_t(codePoint));
    }
    if (!id.Valid()) return {.missing = true};

    // Font above, index in the low 32 bits: font 2, glyph 5 gives 0x200000005.
    const std::uint64_t key = std::uint64_t(std::uint16_t(id.font)) << 32 | id.index;
    if (auto shared = byId_.find(key); shared != byId_.end()) {
        Glyph glyph = shared->second;
        // The flag belongs to the character: two missing ones share the replacement glyph, which a
        // font may also map directly.
        glyph.missing = missing;
        return glyph;
    }

    Glyph glyph{.id = id, .missing = missing};
    // After a failure the empty glyph is still stored below, so it is not retried.
    if (!fonts_.Rasterise(id, settings_, scratch_)) {
        log::Warning("text: could not rasterise glyph {} of '{}' (U+{:04X})", id.index, fonts_.Path(id.font),
                     std::uint32_t(codePoint));
    }
    glyph.advance = scratch_.advance;
    glyph.format = scratch_.format;
    if (scratch_.width > 0) {
        if (auto slot = atlas_.Place(scratch_.format, scratch_.width, scratch_.height)) {
            AtlasPage& page = atlas_.Page(slot->page);
            page.Write(slot->rect, scratch_.pixels.data(), scratch_.width * page.Channels());
            const float size = float(atlas_.PageSize());
            const PixelRect& r = slot->rect;
            const Vec2 extent = Vec2{float(r.width), float(r.height)} / scratch_.pixelsPerEm;
            glyph.page = slot->page;
            glyph.quadMin = {scratch_.topLeft.x, scratch_.topLeft.y - extent.y};
            glyph.quadMax = {scratch_.topLeft.x + extent.x, scratch_.topLeft.y};
            // Quads have y up but rows run down, so the lower corner takes the larger v: a 56-row
            // rect at y 100 has 156 / size here.
            glyph.uvMin = {r.x / size, (r.y + r.height) / size};
            glyph.uvMax = {(r.x + r.width) / size, r.y / size};
        } else {
            log::Warning("text: glyph {} of '{}' is larger than an atlas page", id.index, fonts_.Path(id.font));
        }
        ++rasterised_;
    }
    byId_.emplace(key, glyph);
    return glyph;
}

}  // namespace hearth
