/*
 * Exercises text layout from font choice to hit testing, with real fonts and a glyph cache that
 * fills an atlas. Most tests lay out a string in a given style, then compare the lines, quads and
 * carets with one another and with the cached glyphs. Carets and the character indices of lines
 * and quads count code points, while caret byte offsets point into the UTF-8 text, so the helpers
 * decode strings to connect the two. The last test replaces fixed expectations with invariants
 * checked over generated strings and styles.
 */
#include "text_fixture.h"

#include "platform/text/utf8.h"

#include <algorithm>

using namespace hearth;
using namespace hearth::test;

namespace {

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    // The decoder moves the position itself, so the loop has no step. An entry's index here is
    // also the index of its caret.
    for (std::size_t at = 0; at < text.size();) out.push_back(utf8::Next(text, at));
    return out;
}

// The code points that start each line.
std::vector<char32_t> LineStarts(const TextLayout& layout, std::string_view text) {
    const auto points = CodePoints(text);
    std::vector<char32_t> out;
    // An empty last line starts at the end of the text, one past the last code point; it is
    // reported as 0 instead of being read out of range.
    for (const TextLine& line : layout.lines)
        out.push_back(line.firstChar < int(points.size()) ? points[line.firstChar] : 0);
    return out;
}

}  // namespace

TEST_F(TextTest, OneStringMixesQuicksandWenQuanYiAndColourEmoji) {
    const std::string text = "Go开始!🍣";
    const Color fill{1, 0.5f, 0.25f, 0.8f};
    const TextLayout layout = layouter.Layout(text, {.size = 50, .color = fill});
    const auto points = CodePoints(text);
    ASSERT_EQ(layout.quads.size(), points.size());
    // Font indices follow the order in which GameFonts adds them: Latin letters and "!" come from
    // 0, the two ideographs from 1 and the emoji from 2.
    const std::vector<int> fonts = {0, 0, 1, 1, 0, 2};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Glyph& glyph = glyphs.Get(points[i]);
        EXPECT_EQ(glyph.id.font, fonts[i]);
        // The cache returns the same glyph the layouter used, so texture coordinates and page must
        // match exactly.
        EXPECT_EQ(layout.quads[i].uvMin, glyph.uvMin);
        EXPECT_EQ(layout.quads[i].page, glyph.page);
        EXPECT_EQ(layout.quads[i].format, glyph.format);
        EXPECT_EQ(layout.quads[i].charIndex, int(i));
    }
    EXPECT_EQ(layout.quads[0].color, fill);
    EXPECT_EQ(layout.quads[5].color, (Color{1, 1, 1, 0.8f})) << "colour glyphs keep their colours and take the alpha";
    // In order along the baseline.
    for (std::size_t i = 1; i < layout.carets.size(); ++i)
        EXPECT_GT(layout.carets[i].position.x, layout.carets[i - 1].position.x);
}

TEST_F(TextTest, WrapsAtSpacesAndAlignsEachLineInTheBox) {
    const std::string text = "Serve the salmon roll before the timer runs out";
    const Vec2 box{420, 600};
    struct Case {
        HorizontalAlign align;
        VerticalAlign vertical;
    };
    for (auto [align, vertical] :
         {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Centre, VerticalAlign::Middle},
          Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        const TextLayout layout =
            layouter.Layout(text, {.size = 48, .box = box, .align = align, .verticalAlign = vertical});
        SCOPED_TRACE(int(align));
        ASSERT_GE(layout.LineCount(), 3);
        EXPECT_TRUE(layout.fits);
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, box.x + 1e-3f);
            // The last line is checked too, so a new text must not end in a line shorter than half
            // the box.
            EXPECT_GT(line.width, box.x * 0.5f) << "greedy lines are well filled";
            const float expected = align == HorizontalAlign::Left     ? 0.f
                                   : align == HorizontalAlign::Centre ? 0.5f * (box.x - line.width)
                                                                      : box.x - line.width;
            EXPECT_NEAR(line.left, expected, 1e-3f);
            // A line's first character is a code-point index, so it passes through the caret to
            // reach the byte in the text.
            EXPECT_NE(text[layout.carets[line.firstChar].byteOffset], ' ') << "no line starts with a space";
        }
        // Each word is whole on one line: every line but the first starts right after a space.
        for (int i = 1; i < layout.LineCount(); ++i)
            EXPECT_EQ(text[layout.carets[layout.lines[i].firstChar].byteOffset - 1], ' ');
        // With y upwards, top-aligned text touches y = 600, the box height, and bottom-aligned
        // text touches 0.
        const Rect& b = layout.bounds;
        if (vertical == VerticalAlign::Top) EXPECT_NEAR(b.y + b.height, box.y, 1e-2f);
        if (vertical == VerticalAlign::Middle) EXPECT_NEAR(b.y + 0.5f * b.height, 0.5f * box.y, 1e-2f);
        if (vertical == VerticalAlign::Bottom) EXPECT_NEAR(b.y, 0, 1e-2f);
        for (int i = 1; i < layout.LineCount(); ++i) {
            // Baselines fall from line to line, so the earlier one is the larger.
            EXPECT_NEAR(layout.lines[i - 1].baseline - layout.lines[i].baseline, layout.lineAdvance, 1e-3f);
        }
    }
}

TEST_F(TextTest, ChineseWrapsBetweenCharactersButKeepsPunctuationAttached) {
    // WenQuanYi ideographs are one em wide: a box of 5.5 em holds five.
    const TextStyle style{.size = 40, .box = {5.5f * 40, 0}};
    struct Case {
        const char* text;
        std::vector<char32_t> starts;
    };
    // In the second case the comma would be sixth, so the break moves back before "烹" and the
    // first line keeps four characters. In the last case four ideographs leave 60 units, too few
    // for "Cook!".
    for (const Case& c : {
             Case{"我们开始烹饪吧好吗", {U'我', U'饪'}},  // Plain: five, then the rest.
             Case{"我们开始烹，好吗", {U'我', U'烹'}},    // "，" may not start a line: "烹" comes along.
             Case{"我们开始（烹饪）好", {U'我', U'（'}},  // "（" may not end one.
             Case{"开始烹饪Cook!", {U'开', U'C'}},        // A Latin word stays whole beside Chinese.
         }) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = layouter.Layout(c.text, style);
        EXPECT_EQ(LineStarts(layout, c.text), c.starts);
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, style.box.x + 1e-3f);
    }
}

TEST_F(TextTest, WordWiderThanTheBoxBreaksInsideIt) {
    const TextLayout layout = layouter.Layout("Supercalifragilistic", {.size = 40, .box = {150, 0}});
    EXPECT_GE(layout.LineCount(), 3);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 150 + 1e-3f);
    // The exact count also shows that breaking inside a word adds no hyphen.
    EXPECT_EQ(layout.quads.size(), 20u) << "no character lost";
}

TEST_F(TextTest, ExplicitBreaksStartLinesAndTheirMarkupDrawsNothing) {
    const std::string text = "Level<br>7\nCook<BR/>now\r\nor<br />never<b>";
    const TextLayout layout = layouter.Layout(text, {.size = 40, .box = {1000, 0}});
    // Six starts also prove that "\r\n" is one break: counted as two, it would leave an empty line
    // before "or".
    EXPECT_EQ(LineStarts(layout, text), (std::vector<char32_t>{'L', '7', 'C', 'n', 'o', 'n'}));
    const std::string drawn = "Level7Cooknowornever<b>";
    EXPECT_EQ(layout.quads.size(), drawn.size()) << "an unknown tag is plain text";
    // Carets of the markup stay on the line it ends.
    const int br = int(text.find("<br>"));
    for (int i = br; i < br + 4; ++i) EXPECT_EQ(layout.carets[i].line, 0);
    EXPECT_EQ(layout.carets[br + 4].line, 1);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFitsAndStopsAtTheMinimum) {
    const std::string text = "Tap and hold to roll the rice, then let go when the bar is green";
    // Here the size is the upper limit and the minimum size the lower one; the layout reports the
    // size it settled on.
    TextStyle style{.size = 96, .box = {500, 260}, .minSize = 20};
    const TextLayout fitted = layouter.Layout(text, style);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.size, 96.f);
    EXPECT_GT(fitted.size, 20.f);
    EXPECT_LE(fitted.bounds.height, 260 + 1e-2f);
    EXPECT_LE(fitted.bounds.y + fitted.bounds.height, 260 + 1e-2f);
    // The largest that fits: a little larger does not.
    TextStyle larger = style;
    // This bounds the error of the search: the size found must be within 0.5 of the largest that
    // fits. The minimum is set to 0 so that the layouter does not shrink the text again and report
    // a fit.
    larger.size = fitted.size + 0.5f;
    larger.minSize = 0;
    EXPECT_FALSE(layouter.Layout(text, larger).fits);

    style.minSize = 60;  // Cannot fit even at the minimum.
    const TextLayout crammed = layouter.Layout(text, style);
    EXPECT_FALSE(crammed.fits);
    // Compared exactly, since the layout must stop on the minimum itself and not merely near it.
    EXPECT_EQ(crammed.size, 60.f);

    style.size = 30;  // Fits at once: keeps its size.
    style.minSize = 10;
    EXPECT_EQ(layouter.Layout(text, style).size, 30.f);
}

TEST_F(TextTest, OverflowModesDropWhatDoesNotFitAndEllipsisMarksIt) {
    const std::string text = "Serve the salmon roll before the timer runs out, and keep the customers smiling";
    const TextStyle base{.size = 48, .box = {420, 130}};  // Room for two lines.
    // U+2026, the single ellipsis character, fetched so that its place in the atlas can be
    // recognised in the last quad.
    const Glyph& dots = glyphs.Get(0x2026);
    struct Case {
        TextOverflow mode;
        bool wrap;
    };
    for (auto [mode, wrap] :
         {Case{TextOverflow::Overflow, true}, Case{TextOverflow::Truncate, true}, Case{TextOverflow::Ellipsis, true},
          Case{TextOverflow::Truncate, false}, Case{TextOverflow::Ellipsis, false}}) {
        SCOPED_TRACE(testing::Message() << int(mode) << " wrap " << wrap);
        TextStyle style = base;
        style.overflow = mode;
        style.wrap = wrap;
        const TextLayout layout = layouter.Layout(text, style);
        EXPECT_FALSE(layout.fits);
        if (mode == TextOverflow::Overflow) {
            // Overflow keeps all the lines: the text is taller than the box and does not fit, yet
            // nothing was clipped.
            EXPECT_FALSE(layout.clipped);
            EXPECT_GT(layout.bounds.height, base.box.y);
            continue;
        }
        EXPECT_TRUE(layout.clipped);
        // Without wrapping there is one line, which must still be cut to the box width, as the
        // check below requires.
        EXPECT_EQ(layout.LineCount(), wrap ? 2 : 1);
        EXPECT_LE(layout.bounds.height, base.box.y);
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, base.box.x + 1e-3f);
        // Page and texture corner together identify a glyph, because atlas slots do not overlap.
        const bool endsInDots = layout.quads.back().uvMin == dots.uvMin && layout.quads.back().page == dots.page;
        EXPECT_EQ(endsInDots, mode == TextOverflow::Ellipsis);
        // The ellipsis stands for no character of the text, so its index is -1. Comparing for
        // equality also checks that truncation ends in a real character.
        EXPECT_EQ(layout.quads.back().charIndex == -1, mode == TextOverflow::Ellipsis);
    }
}

TEST_F(TextTest, SpacingScalesWidthsAndBaselines) {
    const TextLayout plain = layouter.Layout("Cook", {.size = 100, .kerning = false});
    const TextLayout spaced = layouter.Layout("Cook", {.size = 100, .letterSpacing = 0.1f, .kerning = false});
    // Four letters have three gaps, and spacing is in ems: 3 * 0.1 * 100 = 30 units.
    EXPECT_NEAR(spaced.lines[0].width - plain.lines[0].width, 3 * 0.1f * 100, 1e-3f) << "between letters only";

    const TextLayout tight = layouter.Layout("a\nb", {.size = 100, .lineSpacing = 1});
    const TextLayout loose = layouter.Layout("a\nb", {.size = 100, .lineSpacing = 1.5f});
    const float tightGap = tight.lines[0].baseline - tight.lines[1].baseline;
    // Font line metrics are per em, so they are multiplied by the text size.
    EXPECT_NEAR(tightGap, glyphs.Lines().lineHeight * 100, 1e-3f);
    EXPECT_NEAR(loose.lines[0].baseline - loose.lines[1].baseline, 1.5f * tightGap, 1e-3f);
}

TEST_F(TextTest, CaretsStandBeforeEachCharacterAndHitTestingFindsThem) {
    const std::string text = "ab 烹\ncd";
    const TextLayout layout = layouter.Layout(text, {.size = 50, .box = {1000, 0}, .align = HorizontalAlign::Centre});
    ASSERT_EQ(layout.carets.size(), 8u);  // Seven code points and the end.
    // The ideograph takes three bytes, so the offset jumps from 3 to 6, where the newline stands;
    // 9 is the end of the text.
    const std::vector<std::uint32_t> offsets = {0, 1, 2, 3, 6, 7, 8, 9};
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(layout.carets[i].byteOffset, offsets[i]);
    EXPECT_FLOAT_EQ(layout.carets[0].position.x, layout.lines[0].left);
    // Caret 4 belongs to the newline and stands at the end of the first line; caret 5 opens the
    // second.
    EXPECT_NEAR(layout.carets[4].position.x, layout.lines[0].left + layout.lines[0].width, 1e-3f);
    EXPECT_EQ(layout.carets[5].line, 1);
    EXPECT_EQ(layout.carets[7].line, 1);
    EXPECT_NEAR(layout.carets[7].position.x, layout.lines[1].left + layout.lines[1].width, 1e-3f);

    // Just right of a caret on the second line finds that caret.
    EXPECT_EQ(layout.CaretAt(layout.carets[6].position + Vec2{2, 10}), 6);
    // A point far left of the text gives the first caret of its line.
    EXPECT_EQ(layout.CaretAt({-500, layout.lines[0].baseline}), 0);
}

TEST_F(TextTest, BrokenInputNeverCrashes) {
    // The explicit length keeps the leading NUL; without it the view would be empty. The last
    // string starts with well-formed UTF-8 for U+10FFFD, a private-use code point.
    for (std::string_view text : {std::string_view("\xFF\xFE"), std::string_view(""), std::string_view("\0\t<br", 5),
                                  std::string_view("\xF4\x8F\xBF\xBD unknown")}) {
        const TextLayout layout =
            layouter.Layout(text, {.size = 40, .box = {100, 40}, .overflow = TextOverflow::Ellipsis});
        // Empty text still has one caret and one line, so a cursor has somewhere to stand.
        EXPECT_EQ(layout.carets.size(), CodePoints(text).size() + 1);
        EXPECT_GE(layout.LineCount(), 1);
    }
    // NaN compares false with everything, so a plain "size <= 0" test would let it through. The
    // positive minimum must not rescue these sizes either.
    for (float size : {0.f, -3.f, NAN}) {
        const TextLayout layout = layouter.Layout("Cook!", {.size = size, .box = {100, 40}, .minSize = 10});
        EXPECT_TRUE(layout.quads.empty());
    }
}

TEST(TextAtlas, GrowsByPagesAndKeepsEarlierGlyphsWhereTheyWere) {
    // Small pages of its own, instead of the fixture's 1024, make this atlas grow quickly.
    GlyphAtlas atlas(256);
    GlyphCache glyphs(GameFonts(), atlas);
    TextLayouter layouter(glyphs);
    const TextLayout before = layouter.Layout("开始烹饪 Cook!", {.size = 40});
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 600; ++c) utf8::Append(many, c);
    const int known = glyphs.RasterisedCount();
    glyphs.Prepare(many);
    // The count is exact because the ideographs laid out earlier lie outside U+4E00 to U+5057, so
    // all 600 are new.
    EXPECT_EQ(glyphs.RasterisedCount(), known + 600);
    const TextLayout big = layouter.Layout(many, {.size = 40, .box = {2000, 0}});
    EXPECT_GT(atlas.PageCount(), 10);
    EXPECT_EQ(big.quads.size(), 600u);
    for (const TextQuad& q : big.quads) EXPECT_LT(q.page, atlas.PageCount());
    const TextLayout after = layouter.Layout("开始烹饪 Cook!", {.size = 40});
    ASSERT_EQ(after.quads.size(), before.quads.size());
    for (std::size_t i = 0; i < before.quads.size(); ++i) {
        // Layouts made before the atlas grew stay drawable only if their glyphs keep both page and
        // coordinates.
        EXPECT_EQ(after.quads[i].uvMin, before.quads[i].uvMin);
        EXPECT_EQ(after.quads[i].page, before.quads[i].page);
    }
}

// Random strings from pieces that stress the rules, in random boxes and styles: the layout's invariants must hold.
TEST_F(TextTest, RandomTextKeepsTheLayoutsPromises) {
    const std::vector<std::string_view> pieces = {"Cook",     " ",
                                                  "  ",       "roll",
                                                  "!",        "1,250",
                                                  "+300",     "开始",
                                                  "烹饪",     "，",
                                                  "。",       "（",
                                                  "）",       "🍣",
                                                  "\n",       "<br>",
                                                  "<BR />",   "\r\n",
                                                  "\t",       "\xFF",
                                                  "\xE7\x83", "Supercalifragilistic",
                                                  "\u200B",   "\uFE0F",
                                                  "…",        "\xF4\x8F\xBF\xBD"};
    // The fixed seed makes each run generate the same cases, so a failing round number can be
    // reproduced.
    std::uint32_t seed = 12345;
    const auto next = [&](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // taking the remainder.
        return (seed >> 8) % range;
    };
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        for (std::uint32_t n = next(16); n > 0; --n) text += pieces[next(std::uint32_t(pieces.size()))];
        // Braced initialisers are evaluated in order, so the draws are reproducible; adding or
        // moving one changes all later rounds.
        TextStyle style{.size = float(20 + next(100)),
                        .box = {float(next(3) ? next(800) : 0), float(next(3) ? next(300) : 0)},
                        .align = HorizontalAlign(next(3)),
                        .verticalAlign = VerticalAlign(next(3)),
                        .wrap = next(4) != 0,
                        .letterSpacing = float(next(5)) * 0.02f,
                        .minSize = next(2) ? float(10 + next(40)) : 0.f,
                        .overflow = TextOverflow(next(3))};
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << testing::PrintToString(text));
        const TextLayout layout = layouter.Layout(text, style);
        // Holds for clipped layouts too: characters that are not drawn keep their carets.
        ASSERT_EQ(layout.carets.size(), CodePoints(text).size() + 1);
        ASSERT_GE(layout.LineCount(), 1);
        for (const TextQuad& quad : layout.quads) ASSERT_LT(quad.page, atlas.PageCount());
        for (const TextCaret& caret : layout.carets) ASSERT_LT(caret.line, layout.LineCount());
        for (std::size_t i = 1; i < layout.carets.size(); ++i) {
            ASSERT_GE(layout.carets[i].byteOffset, layout.carets[i - 1].byteOffset);
            ASSERT_GE(layout.carets[i].line, layout.carets[i - 1].line);
        }
        ASSERT_EQ(layout.carets.back().byteOffset, text.size());
        // Only the clipping modes promise the width; overflowing text may run past the box, for
        // example with wrapping off.
        const bool clips = style.overflow != TextOverflow::Overflow;
        if (clips && style.box.x > 0) {
            for (const TextLine& line : layout.lines) ASSERT_LE(line.width, style.box.x + 1e-2f);
        }
        if (layout.fits && style.box.y > 0) ASSERT_LE(layout.bounds.height, style.box.y + 1e-2f);
    }
}
