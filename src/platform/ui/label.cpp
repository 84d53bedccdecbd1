/*
 * Draws text through the text layout service and measures it for the layout pass. Shown is the
 * common source: it refreshes keyed text, converts line breaks and caches the result for
 * measuring, fitting and drawing. PollLayoutChange compares the inputs that affect size with those
 * of the last layout and, on a change, voids the fitted size. Emit then fits again if the
 * rectangle's size differs from the one last fitted.
 */
#include "platform/ui/label.h"

#include "platform/content/text_table.h"

#include "platform/ui/ui_system.h"

#include <cctype>

namespace hearth::ui {

HEARTH_COMPONENT(Label);

std::string BreakLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Matches in either letter case, with spaces allowed before the slash. In "a<br />b" the
        // scan ends on the '>' at index 6, and the loop's own step moves on to 'b'. Anything else,
        // such as "<bread>", is copied as it stands.
        if (text[i] == '<' && i + 3 < text.size() && std::tolower(text[i + 1]) == 'b' &&
            std::tolower(text[i + 2]) == 'r') {
            std::size_t j = i + 3;
            while (j < text.size() && text[j] == ' ') ++j;
            if (j < text.size() && text[j] == '/') ++j;
            if (j < text.size() && text[j] == '>') {
                out += '\n';
                i = j;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("key", key);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("bestFit", bestFit);
    fields("minSize", minSize);
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
}

const std::string& Label::Shown() {
    // The table is read again when its version or the key changes. Between those moments text
    // written directly to a keyed label stays.
    if (!key.empty() && (keyVersion_ != texts::Version() || keyShown_ != key)) {
        text = texts::Get(key);
        keyVersion_ = texts::Version();
        keyShown_ = key;
    }
    if (!shownValid_ || text != source_) {
        source_ = text;
        shown_ = BreakLines(text);
        shownValid_ = true;
    }
    return shown_;
}

bool Label::PollLayoutChange() {
    Shown();  // A keyed label takes its text for the running language first.
    if (text == laidText_ && fontSize == laidSize_ && minSize == laidMin_ && wrap == laidWrap_ &&
        bestFit == laidBestFit_ && font == laidFont_)
        return false;
    laidText_ = text;
    laidSize_ = fontSize;
    laidMin_ = minSize;
    laidWrap_ = wrap;
    laidBestFit_ = bestFit;
    laidFont_ = font;
    // No real rectangle has a negative size, so the next Emit is sure to refit.
    fittedFor_ = Vec2(-1.f);
    return true;
}

TextBox Label::Box(Vec2 size, float sizeToUse) const {
    TextBox box;
    box.font = font;
    box.fontSize = sizeToUse;
    box.size = size;
    box.alignment = alignment;
    box.wrap = wrap;
    return box;
}

// Height depends on the element's current width, so the width must be settled before axis 1 is
// asked. Measures at fontSize, not the fitted size, and reports zero without a layout service.
void Label::ContentSize(int axis, float& min, float& preferred) {
    min = 0.f;
    preferred = 0.f;
    UiSystem* ui = UiSystem::Current();
    TextLayoutService* layout = ui ? ui->TextLayout() : nullptr;
    if (!layout) return;
    // Preferred width is the unwrapped line; preferred height wraps at the current width.
    Vec2 size = axis == 0 ? Vec2(0.f) : Vec2(Element().Size().x, 0.f);
    preferred = layout->Measure(Shown(), Box(size, fontSize)).size[axis];
}

void Label::Fit() {
    Vec2 size = Element().Size();
    fittedFor_ = size;
    fitted_ = fontSize;
    UiSystem* ui = UiSystem::Current();
    TextLayoutService* layout = ui ? ui->TextLayout() : nullptr;
    if (!bestFit || !layout || minSize >= fontSize) return;
    auto fits = [&](float s) {
        Vec2 m = layout->Measure(Shown(), Box(size, s)).size;
        return m.x <= size.x + 0.01f && m.y <= size.y + 0.01f;
    };
    if (fits(fontSize)) return;
    // The largest size that fits, to a tenth of a unit; the smallest when none does.
    float lo = minSize, hi = fontSize;
    if (!fits(lo)) {
        fitted_ = lo;
        return;
    }
    // Throughout the search lo fits and hi does not, so ending on lo never overflows. Between 20
    // and 40 it takes eight halvings to bring the gap to about 0.08.
    while (hi - lo > 0.1f) {
        float mid = (lo + hi) * 0.5f;
        if (fits(mid))
            lo = mid;
        else
            hi = mid;
    }
    fitted_ = lo;
}

void Label::SetCaret(int index, Color color, float width) {
    caret_ = index;
    caretColor_ = color;
    caretWidth_ = width;
}

void Label::Emit(DrawBuilder& out, const Rect& rect) {
    if (rect.Size() != fittedFor_) Fit();
    TextDraw draw;
    // Points at the label's own cached string; no copy is made here.
    draw.text = &Shown();
    draw.font = font;
    draw.fontSize = fitted_;
    draw.alignment = alignment;
    draw.wrap = wrap;
    draw.box = rect.Size();
    draw.outlineColor = outlineColor;
    draw.outlineWidth = outlineWidth;
    out.Text(rect, draw, DrawColor());
    if (caret_ < 0) return;
    UiSystem* ui = UiSystem::Current();
    TextLayoutService* layout = ui ? ui->TextLayout() : nullptr;
    // Without caret positions the caret falls back to the left edge, centred in height.
    Vec2 at = Vec2(0.f, (rect.height - fitted_) * 0.5f);
    if (layout) {
        layout->Carets(Shown(), Box(rect.Size(), fitted_), carets_);
        // An index past the last position is held to the last one.
        if (!carets_.empty()) at = carets_[std::min<std::size_t>(caret_, carets_.size() - 1)];
    }
    out.Quad({rect.x + at.x - caretWidth_ * 0.5f, rect.y + at.y, caretWidth_, fitted_}, {0, 0, 1, 1}, caretColor_,
             nullptr);
}

}  // namespace hearth::ui
