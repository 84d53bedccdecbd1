#include "text_fixture.h"

#include "platform/text/utf8.h"

using namespace hearth;
using namespace hearth::test;

// Reads the field of a glyph through its uvs, at a point given in em from the pen on the baseline.
static float FieldAt(const GlyphAtlas& atlas, const Glyph& glyph, Vec2 em) {
    const Vec2 t = (em - glyph.quadMin) / (glyph.quadMax - glyph.quadMin);
    const Vec2 uv = glyph.uvMin + t * (glyph.uvMax - glyph.uvMin);
    const AtlasPage& page = atlas.Page(glyph.page);
    const int x = std::clamp(int(uv.x * page.Size()), 0, page.Size() - 1);
    const int y = std::clamp(int(uv.y * page.Size()), 0, page.Size() - 1);
    return page.Pixels()[y * page.Size() + x] / 255.f;
}

TEST_F(TextTest, EachCharacterTakesTheFirstFontThatHasIt) {
    struct Case {
        char32_t codePoint;
        int font;
    };
    for (auto [c, font] :
         {Case{'C', 0}, Case{'!', 0}, Case{0x5F00, 1}, Case{0x70F9, 1}, Case{0xFF0C, 1}, Case{0x1F363, 2}}) {
        const Glyph& glyph = glyphs.Get(c);
        EXPECT_EQ(glyph.id.font, font) << std::hex << std::uint32_t(c);
        EXPECT_FALSE(glyph.missing);
        EXPECT_TRUE(glyph.Drawn());
        EXPECT_EQ(glyph.format, font == 2 ? AtlasFormat::Colour : AtlasFormat::Field);
    }
    EXPECT_TRUE(GameFonts().IsColour(2));
}

TEST_F(TextTest, MissingCharacterLogsOnceAndDrawsAVisibleReplacement) {
    LogRecorder log;
    const char32_t unknown = 0x10FFFD;  // Private use: no font has it.
    const Glyph& first = glyphs.Get(unknown);
    const Glyph& again = glyphs.Get(unknown);
    EXPECT_EQ(&first, &again);
    EXPECT_TRUE(first.missing);
    EXPECT_TRUE(first.Drawn()) << "a box shows that something is missing";
    EXPECT_GT(first.advance, 0.2f);
    EXPECT_EQ(log.Count(log::Level::Warning, "U+10FFFD"), 1);
    EXPECT_EQ(log.Count(log::Level::Error), 0);
}

TEST(FontSet, MissingOrBrokenFilesFailWithAClearErrorAndTheSetStaysUsable) {
    LogRecorder log;
    FontSet fonts;
    EXPECT_FALSE(fonts.Add("/nonexistent/Nothing-Bold.ttf"));
    EXPECT_FALSE(fonts.Add(KEL_SOURCE_DIR "/CMakeLists.txt")) << "not a font";
    EXPECT_EQ(log.Count(log::Level::Error, "/nonexistent/Nothing-Bold.ttf"), 1);
    EXPECT_EQ(log.Count(log::Level::Error, "CMakeLists.txt"), 1);
    EXPECT_EQ(fonts.FontCount(), 0);

    // With no font at all, layout still runs: nothing to draw, but lines and carets exist.
    GlyphAtlas atlas(256);
    GlyphCache glyphs(fonts, atlas);
    TextLayouter layouter(glyphs);
    TextLayout layout = layouter.Layout("Cook!", {.size = 40, .box = {300, 100}});
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_EQ(layout.carets.size(), 6u);

    EXPECT_TRUE(fonts.Add(kQuicksand));
    EXPECT_EQ(fonts.Find('A')->font, 0);
}

TEST_F(TextTest, KerningPullsPairsTogetherInTheFirstFontOnly) {
    const float av = glyphs.Kerning(glyphs.Get('A'), glyphs.Get('V'));
    const float to = glyphs.Kerning(glyphs.Get('T'), glyphs.Get('o'));
    EXPECT_LT(av, -0.01f);
    EXPECT_LT(to, -0.01f);
    EXPECT_GT(av, -0.3f);
    EXPECT_EQ(glyphs.Kerning(glyphs.Get('o'), glyphs.Get('o')), 0.f) << "round pairs are not kerned";
    EXPECT_EQ(glyphs.Kerning(glyphs.Get('A'), glyphs.Get(0x70F9)), 0.f) << "across fonts";

    // And layout uses it: "AV" is narrower than its two advances.
    const TextLayout kerned = layouter.Layout("AV", {.size = 100});
    const TextLayout plain = layouter.Layout("AV", {.size = 100, .kerning = false});
    EXPECT_NEAR(plain.lines[0].width - kerned.lines[0].width, -av * 100, 1e-3f);
}

TEST_F(TextTest, FieldIsInsideOnStrokesAndOutsideInCountersAndMargins) {
    // "l" is one upright stroke from the baseline up; "o" is a ring around an empty middle; "口" a square frame.
    const Glyph& l = glyphs.Get('l');
    const float stem = 0.5f * l.advance;
    EXPECT_GT(FieldAt(atlas, l, {stem, 0.35f}), 0.6f) << "inside the stroke";
    EXPECT_LT(FieldAt(atlas, l, {stem + 0.2f, 0.35f}), 0.4f) << "beside it";
    EXPECT_LT(FieldAt(atlas, l, {stem, -0.1f}), 0.4f) << "below the baseline";
    EXPECT_LT(FieldAt(atlas, l, l.quadMin + 0.01f), 0.05f) << "the padding is far outside";

    const Glyph& o = glyphs.Get('o');
    const float middle = 0.5f * o.advance, height = 0.26f;  // Half Quicksand's x-height.
    EXPECT_LT(FieldAt(atlas, o, {middle, height}), 0.45f) << "the counter";
    EXPECT_GT(FieldAt(atlas, o, {middle, 0.03f}), 0.5f) << "the bottom of the ring";

    const Glyph& mouth = glyphs.Get(0x53E3);
    EXPECT_LT(FieldAt(atlas, mouth, {0.5f, 0.35f}), 0.4f) << "inside the frame";
    // Somewhere along the left of the frame the stroke is crossed: field rises above the edge then falls again.
    float peak = 0;
    for (float x = 0; x < 0.4f; x += 0.01f) peak = std::max(peak, FieldAt(atlas, mouth, {x, 0.35f}));
    EXPECT_GT(peak, 0.6f);
}

TEST(FontSet, EmboldenThickensStrokesAndWidensTheAdvance) {
    FontSet plain, bold;
    plain.Add(kMicroHei);
    bold.Add(kMicroHei, {.embolden = 0.04f});
    GlyphAtlas plainAtlas(256), boldAtlas(256);
    GlyphCache plainGlyphs(plain, plainAtlas), boldGlyphs(bold, boldAtlas);
    // "一" is one horizontal bar: measure its thickness down the middle.
    const auto thickness = [](const GlyphAtlas& atlas, const Glyph& glyph) {
        float inside = 0;
        for (float y = 0; y < 0.8f; y += 0.002f) inside += FieldAt(atlas, glyph, {0.5f, y}) > 0.5f ? 0.002f : 0;
        return inside;
    };
    const Glyph& thin = plainGlyphs.Get(0x4E00);
    const Glyph& thick = boldGlyphs.Get(0x4E00);
    EXPECT_NEAR(thick.advance - thin.advance, 0.04f, 1e-4f);
    EXPECT_NEAR(thickness(boldAtlas, thick) - thickness(plainAtlas, thin), 0.04f, 0.01f);
}
