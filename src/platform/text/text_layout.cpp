/*
 * Turns text into positioned quads, lines and carets in stages that Layout runs in order. Decode
 * makes one item per code point, Break cuts the items into spans, Clip shortens spans that
 * overflow, and Emit aligns and scales the result. Everything before Emit is measured in em, so
 * trying another size only means calling Break again with another width. The stages share items_
 * and spans_, which the next Layout call overwrites, so one layouter can do one layout at a time.
 */
#include "platform/text/text_layout.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace hearth {
namespace {

constexpr float kSlack = 1e-4f;  // Em: rounding must never push a line that fits onto the next.
constexpr char32_t kEllipsis = 0x2026;

// Length of a "<br>", "<br/>" or "<br />" tag at the start of text (any case), or 0.
std::size_t BreakTagLength(std::string_view text) {
    // The caller has already seen the '<'. Setting bit 0x20 folds ASCII capitals to small letters.
    // For "<br />" the position moves from 3 over the space and the slash to 5, and the result is
    // 6.
    if (text.size() < 4 || (text[1] | 0x20) != 'b' || (text[2] | 0x20) != 'r') return 0;
    std::size_t at = 3;
    if (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size() && text[at] == '/') ++at;
    return at < text.size() && text[at] == '>' ? at + 1 : 0;
}

}  // namespace

int TextLayout::CaretAt(Vec2 point) const {
    if (carets.empty()) return 0;
    int line = 0;
    float nearest = INFINITY;
    for (int i = 0; i < LineCount(); ++i) {
        // Compare with the middle of the line's glyphs, a little above the baseline.
        const float distance = std::abs(point.y - (lines[i].baseline + 0.3f * size));
        if (distance < nearest) nearest = distance, line = i;
    }
    // Only carets of the chosen line compete, so a point far to the right of a short line gets
    // that line's last position. On a tie the earlier caret wins.
    int best = 0;
    nearest = INFINITY;
    for (int i = 0; i < int(carets.size()); ++i) {
        if (carets[i].line != line) continue;
        const float distance = std::abs(point.x - carets[i].position.x);
        if (distance < nearest) nearest = distance, best = i;
    }
    return best;
}

TextLayouter::TextLayouter(GlyphCache& glyphs) : glyphs_(glyphs) {}

TextLayout TextLayouter::Layout(std::string_view utf8, const TextStyle& style) {
    TextLayout out;
    Layout(utf8, style, out);
    return out;
}

// Every code point gets an item, even one that shows nothing, because item indices serve as the
// character indices of quads, lines and carets.
void TextLayouter::Decode(std::string_view text, const TextStyle& style) {
    items_.clear();
    sourceBytes_ = std::uint32_t(text.size());
    const Glyph* previous = nullptr;  // On the same line, for kerning.
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto start = std::uint32_t(offset);
        Item item{0, start, nullptr, 0, 0, Kind::Glyph, BreakClass::Other};
        if (text[offset] == '<') {
            if (std::size_t length = BreakTagLength(text.substr(offset))) {
                items_.push_back({'<', start, nullptr, 0, 0, Kind::Break, BreakClass::Other});
                // The rest of the tag becomes hidden items, one per ASCII character: "<br>" yields
                // one Break and three Hidden.
                for (std::size_t i = 1; i < length; ++i) {
                    items_.push_back({char32_t(text[offset + i]), std::uint32_t(offset + i), nullptr, 0, 0,
                                      Kind::Hidden, BreakClass::Other});
                }
                offset += length;
                previous = nullptr;
                continue;
            }
        }
        item.codePoint = utf8::Next(text, offset);
        if (item.codePoint == '\n' || item.codePoint == '\r') {
            // Next has moved offset past the '\r', so this looks at the following character.
            // "\r\n" thus ends one line but keeps two items.
            const bool pairedWithNext = item.codePoint == '\r' && offset < text.size() && text[offset] == '\n';
            item.kind = pairedWithNext ? Kind::Hidden : Kind::Break;
            if (item.kind == Kind::Break) previous = nullptr;
            items_.push_back(item);
            continue;
        }
        item.breakClass = ClassifyBreak(item.codePoint);
        if (item.breakClass == BreakClass::Space) item.kind = Kind::Space;
        item.glyph = &glyphs_.Get(item.codePoint == '\t' ? char32_t(' ') : item.codePoint);
        const bool zeroWidth = item.glyph->advance == 0 && !item.glyph->Drawn();
        // Characters that take no room get no letter spacing either, or an invisible one would
        // widen the gap around it.
        item.advance = zeroWidth ? 0 : item.glyph->advance + style.letterSpacing;
        // Stored apart from the advance, since wrapping may still part the two characters. Break,
        // Clip and Emit leave it out for the first character placed on a line.
        if (style.kerning && previous) item.kernBefore = glyphs_.Kerning(*previous, *item.glyph);
        items_.push_back(item);
        previous = item.glyph;
    }
}

// Fills lines greedily. It changes no items, so Layout can call it for one size after another.
float TextLayouter::Break(float maxWidth, std::vector<Span>& spans) const {
    spans.clear();
    const int count = int(items_.size());
    float widest = 0;
    int lineStart = 0;
    // The pen is where the next character goes, after spaces and letter spacing; right is the edge
    // of the last glyph and gives the line width without them.
    float pen = 0, right = 0;
    int visibleEnd = 0;
    bool placedAny = false, placedGlyph = false;
    BreakClass previousClass = BreakClass::Other;
    // The last place where the line could wrap: the item that would start the next line, with the
    // visible end and width as they were there.
    int lastBreak = -1, breakVisibleEnd = 0;
    float breakWidth = 0;

    const auto startLine = [&](int at) {
        lineStart = at, visibleEnd = at;
        pen = 0, right = 0;
        placedAny = false, placedGlyph = false;
        // The previous class needs no reset: it is read only after a glyph has been placed, which
        // sets it.
        lastBreak = -1;
    };
    const auto finish = [&](int end, int next, float width) {
        spans.push_back({lineStart, end, next, width, false});
        widest = std::max(widest, width);
        startLine(next);
    };

    int i = 0;
    while (i < count) {
        const Item& item = items_[i];
        if (item.kind == Kind::Break) {
            // The rest of a "<br>" belongs to the line it ends.
            int next = i + 1;
            while (next < count && items_[next].kind == Kind::Hidden) ++next;
            finish(visibleEnd, next, right);
            i = next;
            continue;
        }
        if (item.kind == Kind::Hidden) {
            ++i;
            continue;
        }
        const float x = pen + (placedAny ? item.kernBefore : 0.f);
        // Requiring a glyph first keeps leading spaces from offering a break that would leave a
        // blank line.
        if (placedGlyph && CanBreakBetween(previousClass, item.breakClass)) {
            lastBreak = i, breakVisibleEnd = visibleEnd, breakWidth = right;
        }
        if (item.kind == Kind::Space) {
            pen = x + item.advance;
            placedAny = true;
            previousClass = item.breakClass;
            ++i;
            continue;
        }
        const float glyphRight = x + item.glyph->advance;
        // A line takes its first glyph whatever its width, so the loop advances even in a box
        // narrower than one character.
        if (maxWidth > 0 && placedGlyph && glyphRight > maxWidth + kSlack) {
            // Goes back to the remembered break and places the characters after it again. With a
            // width of 3 and advances of 1, "ab cd" overflows at 'c', whose right edge is 4; the
            // line ends after 'b' with width 2, and the next starts at 'c'.
            if (lastBreak > lineStart) {
                const int next = lastBreak;
                finish(breakVisibleEnd, next, breakWidth);
                i = next;
            } else {
                finish(visibleEnd, i, right);  // One word wider than the box: break inside it.
            }
            continue;
        }
        pen = x + item.advance;
        right = glyphRight;
        visibleEnd = i + 1;
        placedAny = placedGlyph = true;
        previousClass = item.breakClass;
        ++i;
    }
    // Runs even with nothing left, so empty text has one line and "a\n" has two.
    finish(visibleEnd, count, right);
    return widest;
}

float TextLayouter::TextHeight(int lineCount, float lineSpacing) const {
    if (lineCount <= 0) return 0;
    const LineMetrics& m = glyphs_.Lines();
    // Line spacing acts between baselines only. With ascender 0.8, descender -0.2, line height 1.2
    // and spacing 1, three lines take 1 + 2 * 1.2 = 3.4.
    return (m.ascender - m.descender) + float(lineCount - 1) * m.lineHeight * lineSpacing;
}

float TextLayouter::EllipsisWidth(const TextStyle& style) {
    const Glyph& dots = glyphs_.Get(kEllipsis);
    if (!dots.missing) return dots.advance;
    // Three dots have two gaps between them, so the spacing after the last is taken off again.
    return 3 * (glyphs_.Get('.').advance + style.letterSpacing) - style.letterSpacing;
}

// Drops lines that exceed the height, then cuts lines that exceed the width. It divides by size,
// which must be above 0, and expects the spans Break made for that size.
void TextLayouter::Clip(const TextStyle& style, float size, std::vector<Span>& spans, bool& clipped) {
    const bool ellipsis = style.overflow == TextOverflow::Ellipsis;
    if (style.box.y > 0) {
        const LineMetrics& m = glyphs_.Lines();
        const float room = style.box.y / size - (m.ascender - m.descender);
        const float advance = m.lineHeight * style.lineSpacing;
        // One line always stays: a label in too short a box is better overflowing than blank.
        int maxLines = 1;
        // Room is what remains below the first line. A room of 3 with an advance of 1.2 holds 2
        // more lines, so 3 stay. With no positive advance, extra lines add no height and the limit
        // is out of reach.
        if (room > 0) maxLines += advance > 0 ? int(std::floor(room / advance + kSlack)) : 1 << 20;
        if (int(spans.size()) > maxLines) {
            spans.resize(maxLines);
            clipped = true;
            if (ellipsis && !spans.empty()) spans.back().ellipsis = true;
        }
    }
    // Without a box width no line is too wide, and an ellipsis set above follows the whole last
    // line.
    if (style.box.x <= 0) return;
    const float limit = style.box.x / size;
    // An ellipsis wider than the box is left out: the text is then truncated.
    const float dotsWidth = ellipsis ? EllipsisWidth(style) + style.letterSpacing : 0.f;
    const bool dots = ellipsis && dotsWidth <= limit + kSlack;
    for (Span& span : spans) {
        if (!dots) span.ellipsis = false;
        if (span.width <= limit + kSlack && !span.ellipsis) continue;
        // Repeats the pen steps of Break against the room left beside the ellipsis. Spaces move
        // the pen but not the end, so none remain before the dots.
        const float room = limit - (dots ? dotsWidth : 0.f);
        float pen = 0, right = 0;
        bool placed = false;
        int end = span.first;
        for (int i = span.first; i < span.end; ++i) {
            const Item& item = items_[i];
            if (item.kind == Kind::Hidden || item.kind == Kind::Break) continue;
            const float x = pen + (placed ? item.kernBefore : 0.f);
            placed = true;
            pen = x + item.advance;
            if (item.kind == Kind::Space) continue;
            if (x + item.glyph->advance > room + kSlack) break;
            right = x + item.glyph->advance;
            end = i + 1;
        }
        // The span's next stays as it was, so Emit still gives carets to the characters cut here.
        // A marked last line with enough room keeps all its text.
        if (end < span.end) {
            clipped = true;
            span.end = end;
            span.width = right;
            span.ellipsis = dots;
        }
    }
}

void TextLayouter::Layout(std::string_view utf8, const TextStyle& style, TextLayout& out) {
    out.quads.clear();
    out.lines.clear();
    out.carets.clear();
    out.bounds = {};
    out.fits = true;
    out.clipped = false;
    Decode(utf8, style);

    float size = std::isfinite(style.size) ? std::max(style.size, 0.f) : 0.f;
    // Besides answering, this leaves the breaks for size s in spans_, so the last call before Clip
    // and Emit must use the final size.
    const auto fitsAt = [&](float s) {
        const bool wraps = style.wrap && style.box.x > 0;
        const float widest = Break(wraps ? style.box.x / s : 0.f, spans_);
        const bool wide = style.box.x > 0 && widest * s > style.box.x + kSlack * s;
        const bool tall =
            style.box.y > 0 && TextHeight(int(spans_.size()), style.lineSpacing) * s > style.box.y + kSlack * s;
        return !wide && !tall;
    };
    // Returns before any division by the size. Lines and carets are still produced, but no quads.
    if (size <= 0) {
        Break(0, spans_);
        out.fits = utf8.empty();
        Emit(style, 0, spans_, out);
        return;
    }
    bool fits = fitsAt(size);
    if (!fits && style.minSize > 0 && style.minSize < size) {
        float low = style.minSize, high = size;
        if (fitsAt(low)) {
            // Smaller text never needs more room, so bisection finds the largest size that fits.
            while (high - low > 0.05f) {
                // The low end always fits and the high end does not. From 10 to 20, eight halvings
                // bring the gap to about 0.04.
                const float middle = 0.5f * (low + high);
                (fitsAt(middle) ? low : high) = middle;
            }
        }
        size = low;
        // Needed even if low is known to fit, because spans_ may hold the breaks of a larger size
        // tried last.
        fits = fitsAt(size);
    }
    out.fits = fits;
    if (!fits && style.overflow != TextOverflow::Overflow) Clip(style, size, spans_, out.clipped);
    Emit(style, size, spans_, out);
}

void TextLayouter::Emit(const TextStyle& style, float size, const std::vector<Span>& spans, TextLayout& out) {
    const LineMetrics& m = glyphs_.Lines();
    out.size = size;
    out.lineAdvance = m.lineHeight * style.lineSpacing * size;
    const float height = TextHeight(int(spans.size()), style.lineSpacing) * size;
    float top = style.box.y;
    // With y up, a box 100 high and text 40 high, the middle puts the top at 70 and the bottom at
    // 30.
    if (style.verticalAlign == VerticalAlign::Middle) top = 0.5f * (style.box.y + height);
    if (style.verticalAlign == VerticalAlign::Bottom) top = height;
    const float firstBaseline = top - m.ascender * size;
    const Color glyphColour = style.color;
    // A white tint keeps a colour glyph's own colours and passes on only the style's opacity.
    const Color emojiColour{1, 1, 1, style.color.a};

    const auto emitGlyph = [&](const Glyph& glyph, Vec2 pen, int charIndex) {
        if (!glyph.Drawn() || size <= 0) return;
        out.quads.push_back({pen + glyph.quadMin * size, pen + glyph.quadMax * size, glyph.uvMin, glyph.uvMax,
                             glyph.format == AtlasFormat::Colour ? emojiColour : glyphColour, glyph.page, glyph.format,
                             charIndex});
    };
    // Only looked up when needed, so that a font set without them logs nothing.
    const bool anyEllipsis = std::any_of(spans.begin(), spans.end(), [](const Span& s) { return s.ellipsis; });
    const Glyph& dots = glyphs_.Get(anyEllipsis ? kEllipsis : char32_t(0));
    const Glyph& dot = glyphs_.Get(anyEllipsis ? char32_t('.') : char32_t(0));

    out.carets.resize(items_.size() + 1);
    Vec2 endCaret{0.f, firstBaseline};
    int endLine = 0;
    bool first = true;
    for (int k = 0; k < int(spans.size()); ++k) {
        const Span& span = spans[k];
        float width = span.width;
        // Added before alignment, so that a right-aligned line ends with its dots at the box edge.
        if (span.ellipsis) width += style.letterSpacing + EllipsisWidth(style);
        width *= size;
        float left = 0;
        if (style.align == HorizontalAlign::Centre) left = 0.5f * (style.box.x - width);
        if (style.align == HorizontalAlign::Right) left = style.box.x - width;
        const float baseline = firstBaseline - float(k) * out.lineAdvance;
        out.lines.push_back({baseline, left, width, span.first, span.end});
        const Rect box{left, baseline + m.descender * size, width, (m.ascender - m.descender) * size};
        if (first) {
            out.bounds = box;
        } else {
            const Vec2 low = glm::min(out.bounds.Min(), box.Min()), high = glm::max(out.bounds.Max(), box.Max());
            out.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
        }
        first = false;

        float pen = 0;
        bool placed = false;
        // Runs past the visible end to next, so trailing spaces, break characters and cut
        // characters get carets too, though no quads.
        for (int i = span.first; i < span.next; ++i) {
            const Item& item = items_[i];
            float x = pen;
            if (item.kind == Kind::Glyph || item.kind == Kind::Space) {
                x += placed ? item.kernBefore : 0.f;
                placed = true;
                pen = x + item.advance;
            }
            out.carets[i] = {{left + x * size, baseline}, k, item.byteOffset};
            if (item.kind == Kind::Glyph && i < span.end) emitGlyph(*item.glyph, {left + x * size, baseline}, i);
        }
        if (span.ellipsis) {
            Vec2 at{left + (span.width + style.letterSpacing) * size, baseline};
            if (dots.missing) {
                for (int d = 0; d < 3; ++d, at.x += (dot.advance + style.letterSpacing) * size) emitGlyph(dot, at, -1);
            } else {
                emitGlyph(dots, at, -1);
            }
        }
        // At the end of the text the caret follows trailing spaces; on an earlier line it stands
        // where the visible text stops.
        endCaret = {left + (span.next == int(items_.size()) ? pen : span.width) * size, baseline};
        endLine = k;
    }
    // Characters on lines that truncation dropped, and the end, stand where the text stops.
    const int shownEnd = spans.empty() ? 0 : spans.back().next;
    // When no line was dropped, this fills just the final caret, which has no item and takes the
    // length of the source as its offset.
    for (int i = shownEnd; i <= int(items_.size()); ++i) {
        out.carets[i] = {endCaret, endLine, i < int(items_.size()) ? items_[i].byteOffset : sourceBytes_};
    }
}

}  // namespace hearth
