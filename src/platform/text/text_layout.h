#pragma once
// Lays UTF-8 text out in a box: quads for the renderer, lines, bounds and caret positions. Line breaks come from
// "\n" and "<br>" (also "<br/>" and "<br />"), and from wrapping. Glyph metrics come from the cache, so a relayout
// of a label whose glyphs are known touches no font; callers keep the result while the text and style stay the same.

#include "platform/math/shapes.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/line_break.h"
#include "platform/text/text_style.h"

#include <string_view>
#include <vector>

namespace hearth {

/// One glyph to draw. Positions are UI units relative to the box's lower-left corner, y up.
struct TextQuad {
    Vec2 min{0.f}, max{0.f};
    Vec2 uvMin{0.f}, uvMax{0.f};  ///< Page uvs at min and max.
    Color color{1.f};
    int page = 0;  ///< GlyphAtlas page.
    AtlasFormat format = AtlasFormat::Field;
    int charIndex = -1;  ///< Code point index of the character drawn, for per-letter effects; -1 for an ellipsis.
};

struct TextLine {
    float baseline = 0;  ///< y of the baseline.
    float left = 0;      ///< x where the line starts after alignment.
    float width = 0;     ///< Advance width of what is shown, trailing spaces excluded.
    int firstChar = 0;   ///< Code point index of the first character on the line.
    int endChar = 0;     ///< One past the last character shown.
};

/// Where the caret stands before a character: on the baseline at the character's left edge.
struct TextCaret {
    Vec2 position{0.f};
    int line = 0;
    std::uint32_t byteOffset = 0;  ///< Of the character in the source text.
};

struct TextLayout {
    std::vector<TextQuad> quads;
    std::vector<TextLine> lines;    ///< At least one, also for empty text.
    std::vector<TextCaret> carets;  ///< One per code point of the source, then one past the end.
    Rect bounds;                    ///< Union of the line boxes (ascender to descender, advance widths).
    float size = 0;                 ///< Em size used, after best fit.
    float lineAdvance = 0;          ///< Distance between baselines, UI units.
    bool fits = true;               ///< The whole text fitted the box at that size.
    bool clipped = false;           ///< Truncation or an ellipsis dropped characters.

    int LineCount() const { return int(lines.size()); }
    /// Index of the caret nearest to a point: the line nearest in y, then the caret nearest in x on it.
    int CaretAt(Vec2 point) const;
};

class TextLayouter {
public:
    /// The cache outlives the layouter.
    explicit TextLayouter(GlyphCache& glyphs);

    /// Lays out into out, reusing its storage.
    void Layout(std::string_view utf8, const TextStyle& style, TextLayout& out);
    TextLayout Layout(std::string_view utf8, const TextStyle& style);

    GlyphCache& Glyphs() { return glyphs_; }

private:
    enum class Kind : std::uint8_t { Glyph, Space, Break, Hidden };
    struct Item {
        char32_t codePoint;
        std::uint32_t byteOffset;
        const Glyph* glyph;
        float advance;     // Em, to the next character's pen before kerning: glyph advance plus letter spacing.
        float kernBefore;  // Em, with the previous character on the same line.
        Kind kind;
        BreakClass breakClass;
    };
    // A line in em units, before alignment; end excludes trailing spaces.
    struct Span {
        int first, end, next;
        float width;
        bool ellipsis;
    };

    void Decode(std::string_view utf8, const TextStyle& style);
    // Breaks items into spans for a line width in em (0 for unlimited); returns the widest span's width.
    float Break(float maxWidth, std::vector<Span>& spans) const;
    float TextHeight(int lineCount, float lineSpacing) const;  // Em.
    float EllipsisWidth(const TextStyle& style);               // Em: "…", or "..." when no font has it.
    void Clip(const TextStyle& style, float size, std::vector<Span>& spans, bool& clipped);
    void Emit(const TextStyle& style, float size, const std::vector<Span>& spans, TextLayout& out);

    GlyphCache& glyphs_;
    std::vector<Item> items_;
    std::vector<Span> spans_;
    std::uint32_t sourceBytes_ = 0;
};

}  // namespace hearth
