/*
 * Opens font files with FreeType and turns their characters into glyph ids, em metrics, kerning
 * and finished pixels. Add appends to one vector, and a font's position there is both its fallback
 * rank and the font number in every GlyphId, so entries are never reordered. Find walks that
 * vector in order; Kerning and Rasterise index straight into it. Loading a glyph overwrites the
 * face's single glyph slot, so Rasterise copies what it needs into the RasterGlyph before it
 * returns.
 */
#include "platform/text/font_set.h"

#include "platform/base/log.h"
#include "platform/text/distance_field.h"
#include "platform/text/kerning_table.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace hearth {

// Owns the library and the faces. Font keeps its face as a plain pointer and does not free it, so
// the vector can move entries as it grows; the release happens in ~Impl.
struct FontSet::Impl {
    struct Font {
        std::string path;
        FontOptions options;
        FT_Face face = nullptr;
        bool colour = false;
        float strikePixelsPerEm = 0;  // Colour bitmap fonts: the em size of the loaded strike.
        long charSize = 0;            // 26.6 pixels last set on the face; setting it again is not free.
        KerningTable kerning;
    };

    FT_Library library = nullptr;
    std::vector<Font> fonts;
    // Answer cached by the const Replacement(), hence mutable. Add clears it, because a new font
    // may supply a better one.
    mutable std::optional<GlyphId> replacement;

    // Faces go first: FT_Done_FreeType destroys the faces still open, so closing them afterwards
    // would free them twice.
    ~Impl() {
        for (Font& font : fonts) FT_Done_Face(font.face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Asks for the table twice: with a null buffer FreeType only reports the length, then the second
// call fills the bytes. A font without the table gives an empty KerningTable, and Kerning then
// turns to FreeType's own kerning.
KerningTable ReadKerning(FT_Face face) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) || length == 0) return {};
    std::vector<std::uint8_t> bytes(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, bytes.data(), &length)) return {};
    return KerningTable::FromGpos(bytes);
}

// Area-averaging shrink of premultiplied pixels; colour strikes are far larger than the atlas wants.
void Shrink(const std::uint8_t* bgra, int width, int height, int pitch, int outWidth, int outHeight,
            std::vector<std::uint8_t>& rgba) {
    rgba.assign(std::size_t(outWidth) * outHeight * 4, 0);
    // Source pixels per output pixel. Going from 4 to 3 columns, sx is 1.333 and output column 1
    // covers 1.333 to 2.667, so source columns 1 and 2 weigh 0.667 each.
    const float sx = float(width) / outWidth, sy = float(height) / outHeight;
    for (int oy = 0; oy < outHeight; ++oy) {
        const float y0 = oy * sy, y1 = y0 + sy;
        for (int ox = 0; ox < outWidth; ++ox) {
            const float x0 = ox * sx, x1 = x0 + sx;
            float sum[4] = {0, 0, 0, 0};
            float total = 0;
            // The min with height keeps a y1 that rounds slightly past the last row from reading
            // beyond the bitmap; the x loop does the same with width.
            for (int y = int(y0); y < std::min(height, int(std::ceil(y1))); ++y) {
                const float wy = std::min(y1, float(y + 1)) - std::max(y0, float(y));
                for (int x = int(x0); x < std::min(width, int(std::ceil(x1))); ++x) {
                    const float w = wy * (std::min(x1, float(x + 1)) - std::max(x0, float(x)));
                    const std::uint8_t* p = bgra + y * pitch + x * 4;
                    // Swaps BGRA to RGBA. Since colour is already multiplied by alpha, transparent
                    // pixels add nothing to the average's colour.
                    sum[0] += w * p[2], sum[1] += w * p[1], sum[2] += w * p[0], sum[3] += w * p[3];
                    total += w;
                }
            }
            std::uint8_t* out = rgba.data() + (std::size_t(oy) * outWidth + ox) * 4;
            for (int c = 0; c < 4; ++c) out[c] = std::uint8_t(std::clamp(sum[c] / total + 0.5f, 0.f, 255.f));
        }
    }
}

}  // namespace

FontSet::FontSet() : impl_(std::make_unique<Impl>()) {
    if (FT_Error error = FT_Init_FreeType(&impl_->library)) {
        log::Error("text: the font rasteriser failed to start (error {})", error);
        // A null library makes Add refuse every font, so the set simply stays empty.
        impl_->library = nullptr;
    }
}
// Defined here, with the moves, because unique_ptr needs the complete Impl to destroy it.
FontSet::~FontSet() = default;
FontSet::FontSet(FontSet&&) noexcept = default;
FontSet& FontSet::operator=(FontSet&&) noexcept = default;

bool FontSet::Add(const std::string& path, FontOptions options) {
    if (!impl_->library) return false;
    std::error_code ignored;
    // The error_code overload does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        log::Error("text: font file '{}' does not exist; its characters fall back to other fonts", path);
        return false;
    }
    Impl::Font font;
    font.path = path;
    font.options = options;
    if (FT_Error error = FT_New_Face(impl_->library, path.c_str(), options.faceIndex, &font.face)) {
        log::Error("text: cannot read font '{}' face {} (error {})", path, options.faceIndex, error);
        return false;
    }
    FT_Face face = font.face;
    if (!FT_IS_SCALABLE(face)) {
        if (face->num_fixed_sizes == 0 || !FT_HAS_COLOR(face)) {
            log::Error("text: font '{}' has neither outlines nor colour bitmaps", path);
            // The face is not in the vector yet, so ~Impl would not close it.
            FT_Done_Face(face);
            return false;
        }
        // The largest strike: we shrink it to the atlas size ourselves.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (face->available_sizes[i].y_ppem > face->available_sizes[best].y_ppem) best = i;
        }
        // The strike stays selected for the face's life: Rasterise sets sizes on outline fonts
        // only, and Lines reads the metrics of this one.
        FT_Select_Size(face, best);
        font.colour = true;
        // available_sizes holds y_ppem in 26.6 fixed point, so 6400 means 100 pixels per em.
        font.strikePixelsPerEm = float(face->available_sizes[best].y_ppem) / 64.f;
    }
    font.kerning = ReadKerning(face);
    log::Info("text: font {} is '{}'{}{}", impl_->fonts.size(), path, font.colour ? " (colour)" : "",
              font.kerning.Empty() ? "" : " with kerning");
    impl_->fonts.push_back(std::move(font));
    impl_->replacement.reset();
    return true;
}

int FontSet::FontCount() const { return int(impl_->fonts.size()); }
const std::string& FontSet::Path(int font) const { return impl_->fonts[font].path; }
bool FontSet::IsColour(int font) const { return impl_->fonts[font].colour; }

std::optional<GlyphId> FontSet::Find(char32_t codePoint) const {
    for (std::size_t i = 0; i < impl_->fonts.size(); ++i) {
        // FreeType returns index 0 for a character the font lacks, so 0 moves on to the next font.
        if (FT_UInt index = FT_Get_Char_Index(impl_->fonts[i].face, codePoint)) {
            return GlyphId{std::int16_t(i), index};
        }
    }
    return std::nullopt;
}

GlyphId FontSet::Replacement() const {
    if (impl_->replacement) return *impl_->replacement;
    if (impl_->fonts.empty()) return {};
    // Glyph 0 is the font's missing-glyph shape. It also remains the answer when no font has
    // U+FFFD, so a set with fonts always yields a valid id.
    GlyphId chosen{0, 0};
    FT_Face first = impl_->fonts[0].face;
    // FT_LOAD_NO_SCALE reads the outline in font units, so this works before any size has been set
    // on the face.
    const bool boxDrawn = !impl_->fonts[0].colour && FT_Load_Glyph(first, 0, FT_LOAD_NO_SCALE) == 0 &&
                          first->glyph->outline.n_contours > 0;
    if (!boxDrawn) {
        if (auto found = Find(0xFFFD)) chosen = *found;
    }
    impl_->replacement = chosen;
    return chosen;
}

LineMetrics FontSet::Lines() const {
    if (impl_->fonts.empty()) return {};
    const Impl::Font& font = impl_->fonts[0];
    FT_Face face = font.face;
    if (font.colour) {
        // Unlike available_sizes, the active size's y_ppem is in whole pixels; only the other
        // metrics are 26.6.
        const float em = float(face->size->metrics.y_ppem);
        return {face->size->metrics.ascender / 64.f / em, face->size->metrics.descender / 64.f / em,
                face->size->metrics.height / 64.f / em};
    }
    // Dividing the em by the scale enlarges the results: 1000 units at scale 1.25 give 800, so an
    // ascender of 800 becomes 1.0 em instead of 0.8.
    const float em = float(face->units_per_EM) / font.options.scale;
    return {face->ascender / em, face->descender / em, face->height / em};
}

float FontSet::Kerning(GlyphId left, GlyphId right) const {
    if (!left.Valid() || left.font != right.font) return 0;
    const Impl::Font& font = impl_->fonts[left.font];
    // The kerning table is looked up by 16-bit glyph ids, so a larger index must not be truncated
    // into another glyph's.
    if (font.colour || left.index > 0xFFFF || right.index > 0xFFFF) return 0;
    int units = font.kerning.Lookup(std::uint16_t(left.index), std::uint16_t(right.index));
    if (units == 0 && FT_HAS_KERNING(font.face)) {
        FT_Vector kern{};
        if (FT_Get_Kerning(font.face, left.index, right.index, FT_KERNING_UNSCALED, &kern) == 0) units = int(kern.x);
    }
    // Font units to layout em: -50 units in a 1000-unit font at scale 1 is -0.05.
    return float(units) * font.options.scale / float(font.face->units_per_EM);
}

// True with a width of 0 means there is nothing to draw but the advance counts. Whenever it
// returns false, width is still 0 too.
bool FontSet::Rasterise(GlyphId glyph, const FieldSettings& settings, RasterGlyph& out) {
    out = {};
    if (!glyph.Valid() || glyph.font >= FontCount()) return false;
    Impl::Font& font = impl_->fonts[glyph.font];
    FT_Face face = font.face;
    const float scale = font.options.scale;

    if (font.colour) {
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR)) return false;
        const FT_GlyphSlot slot = face->glyph;
        // With a 100-pixel strike at scale 1, an advance of 125 pixels is 1.25 em. At 96 atlas
        // pixels per em, shrink is 0.96 and a bitmap 125 wide becomes 120.
        const float strikeToLayout = scale / font.strikePixelsPerEm;  // Em per strike pixel.
        out.format = AtlasFormat::Colour;
        out.advance = slot->advance.x / 64.f * strikeToLayout;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return true;
        out.pixelsPerEm = float(settings.colourPixelsPerEm);
        const float shrink = out.pixelsPerEm * strikeToLayout;
        // At least one pixel, since 0 would mean an empty glyph and Shrink divides by it.
        out.width = std::max(1, int(std::lround(bitmap.width * shrink)));
        out.height = std::max(1, int(std::lround(bitmap.rows * shrink)));
        Shrink(bitmap.buffer, int(bitmap.width), int(bitmap.rows), bitmap.pitch, out.width, out.height, out.pixels);
        out.topLeft = {slot->bitmap_left * strikeToLayout, slot->bitmap_top * strikeToLayout};
        return true;
    }

    // The font's scale goes into the raster size: 48 pixels at scale 1.25 is 60, or 3840 in 26.6.
    // At 72 dpi a point equals a pixel.
    const long charSize = std::lround(float(settings.pixelsPerEm) * scale * 64);
    if (charSize != font.charSize) {
        if (FT_Set_Char_Size(face, 0, FT_F26Dot6(charSize), 72, 72)) return false;
        font.charSize = charSize;
    }
    // Unhinted, because one raster serves all sizes; embedded bitmaps are refused because the
    // steps below need an outline.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return false;
    const FT_GlyphSlot slot = face->glyph;
    out.format = AtlasFormat::Field;
    out.pixelsPerEm = float(settings.pixelsPerEm);
    // linearHoriAdvance is 16.16 pixels at the scaled size, so dividing by the unscaled em keeps
    // the scale in: a half-em glyph at scale 1.25 advances 30 / 48 = 0.625 em.
    out.advance = slot->linearHoriAdvance / 65536.f / float(settings.pixelsPerEm);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_contours <= 0) return true;
    if (font.options.embolden > 0) {
        // Grows every stroke by the strength in all, half on each side; the advance makes room for it.
        const float strength = font.options.embolden * float(settings.pixelsPerEm);
        FT_Outline_Embolden(&slot->outline, FT_Pos(std::lround(strength * 64)));
        out.advance += font.options.embolden;
    }
    // Replaces the slot's outline with a coverage bitmap, so emboldening has to come before it.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pitch < 0) return true;
    const int spread = settings.spread;
    out.width = int(bitmap.width) + 2 * spread;
    out.height = int(bitmap.rows) + 2 * spread;
    out.pixels.resize(std::size_t(out.width) * out.height);
    BuildDistanceField(bitmap.buffer, int(bitmap.width), int(bitmap.rows), bitmap.pitch, spread, out.pixels.data());
    // The padding pushes the corner outwards: with spread 8 and 48 pixels per em, left 2 and top
    // 34 become (-6, 42) / 48 = (-0.125, 0.875).
    out.topLeft = Vec2{float(slot->bitmap_left - spread), float(slot->bitmap_top + spread)} / out.pixelsPerEm;
    return true;
}

}  // namespace hearth
