/*
 * Turns the UI's text requests into glyph layouts. The constructor loads the fonts and stacks the
 * glyph cache and the layouter on them. Measure, Carets and Layout then run the same steps:
 * StyleFor translates the UI's box into the layouter's style, the layouter fills scratch_, and the
 * result is read from there. Since scratch_ is shared, a call to one of the three overwrites what
 * the one before it left.
 */
#include "platform/screen/ui_text.h"

namespace hearth {

namespace {
constexpr const char* kMainFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}  // namespace

UiText::UiText() {
    fonts_.Add(kMainFont);
    FontOptions chinese;
    chinese.embolden = 0.03f;  // Matches the lighter fallback to the bold main font.
    fonts_.Add(kChineseFont, chinese);
    FontOptions emoji;
    emoji.scale = 0.85f;  // Its bitmaps stand taller than the line.
    fonts_.Add(kEmojiFont, emoji);
    // The layouter is given *cache_, so the cache has to be made before it.
    cache_ = std::make_unique<GlyphCache>(fonts_, atlas_);
    layouter_ = std::make_unique<TextLayouter>(*cache_);
}

UiText::~UiText() = default;

TextStyle UiText::StyleFor(const ui::TextBox& box) const {
    TextStyle style;
    style.size = box.fontSize;
    style.box = box.size;
    style.wrap = box.wrap && box.size.x > 0.f;
    Vec2 factors = ui::AlignmentFactors(box.alignment);
    // The middle half of the range counts as centred: 0 gives Left, 0.5 Centre and 1 Right.
    style.align = factors.x < 0.25f ? HorizontalAlign::Left : factors.x > 0.75f ? HorizontalAlign::Right
                                                                                : HorizontalAlign::Centre;
    style.verticalAlign = factors.y < 0.25f ? VerticalAlign::Top : factors.y > 0.75f ? VerticalAlign::Bottom
                                                                                     : VerticalAlign::Middle;
    return style;
}

ui::TextMetrics UiText::Measure(std::string_view utf8, const ui::TextBox& box) {
    TextStyle style = StyleFor(box);
    layouter_->Layout(utf8, style, scratch_);
    return {Vec2(scratch_.bounds.width, scratch_.bounds.height), scratch_.LineCount()};
}

void UiText::Carets(std::string_view utf8, const ui::TextBox& box, std::vector<Vec2>& out) {
    TextStyle style = StyleFor(box);
    layouter_->Layout(utf8, style, scratch_);
    out.clear();
    // The layout stands carets on the baseline; the UI wants the bottom of the line.
    float drop = -Lines().descender * scratch_.size;
    // With a descender of -0.25 and a size of 40 the caret moves down by 10.
    for (const TextCaret& caret : scratch_.carets) out.push_back(caret.position - Vec2(0.f, drop));
}

// The returned reference is to scratch_, so use it before the next Measure, Carets or Layout. A
// draw without text is laid out as an empty string.
const TextLayout& UiText::Layout(const ui::TextDraw& draw, Color color) {
    ui::TextBox box;
    box.font = draw.font;
    box.fontSize = draw.fontSize;
    box.size = draw.box;
    box.alignment = draw.alignment;
    box.wrap = draw.wrap;
    TextStyle style = StyleFor(box);
    style.color = color;
    layouter_->Layout(draw.text ? std::string_view(*draw.text) : std::string_view(), style, scratch_);
    return scratch_;
}

}  // namespace hearth
