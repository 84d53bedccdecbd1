/*
 * Keeps a UTF-8 string and a caret counted in code points, and pushes both into a label. Focus
 * begins in OnSelect and ends in EndEdit; typed text and keys are ignored outside that span.
 * Typing and SetText share Insert, which applies the filter and limit, and edits go through
 * Changed, which refreshes the label before raising the event. Update advances the blink clock and
 * shows the state again each time.
 */
#include "platform/ui/input_field.h"

#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace hearth::ui {

HEARTH_COMPONENT(InputField);

namespace {

/// Decodes one code point at `i` and moves past it; malformed bytes read as themselves.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // The lead byte gives the number of following bytes, and the mask strips its length bits. For
    // C3 A9, extra is 1, so 0x03 shifted by 6 and joined with 0x29 gives 0xE9. A sequence cut off
    // by the end of the string advances one byte, so callers' loops always finish.
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra > 0 && i + extra >= s.size()) {
        ++i;
        return c;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += 1 + extra;
    return cp;
}

int CountCodePoints(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size();) {
        NextCodePoint(s, i);
        ++n;
    }
    return n;
}

// Uses the same decoder as CountCodePoints, so caret positions and byte offsets agree even on
// malformed text. Counts past the end give the string's size.
std::size_t ByteOffset(std::string_view s, int codePoints) {
    std::size_t i = 0;
    for (int n = 0; n < codePoints && i < s.size(); ++n) NextCodePoint(s, i);
    return i;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text_);
    fields("characterLimit", characterLimit);
    fields("contentType", contentType);
    fields("textLabel", textLabel);
    fields("placeholder", placeholder);
    fields("caretColor", caretColor);
    fields("caretWidth", caretWidth);
    fields("caretBlinkSeconds", caretBlinkSeconds);
}

bool InputField::Accepts(char32_t c, int at) const {
    if (c < 0x20 || c == 0x7F) return false;  // Single line: no breaks, no controls.
    bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case ContentType::Integer:
            // A minus goes in only at the very front and only once. A lone "-" is accepted, since
            // text is judged one character at a time while being typed.
            return digit || (c == '-' && at == 0 && text_.find('-') == std::string::npos);
        case ContentType::Decimal:
            if (c == '.') return text_.find('.') == std::string::npos;
            return digit || (c == '-' && at == 0 && text_.find('-') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::Standard:
        case ContentType::Password:
            return true;
    }
    return true;
}

bool InputField::Insert(std::string_view utf8) {
    bool changed = false;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        char32_t c = NextCodePoint(utf8, i);
        // Reaching the limit stops the whole insert, while a refused character is merely skipped:
        // "1a2" typed into an empty Integer field becomes "12".
        if (characterLimit > 0 && CountCodePoints(text_) >= characterLimit) break;
        if (!Accepts(c, caret_)) continue;
        text_.insert(ByteOffset(text_, caret_), utf8.substr(start, i - start));
        ++caret_;
        changed = true;
    }
    return changed;
}

void InputField::SetText(std::string_view text) {
    std::string old = text_;
    // Cleared before inserting so that the filter and the limit judge the new text alone, not the
    // old text's minus, point or length. The comparison below uses the filtered result, so "12a"
    // set on an Integer field holding "12" raises no event.
    text_.clear();
    caret_ = 0;
    Insert(text);
    if (text_ != old)
        Changed();
    else
        Show();
}

void InputField::Changed() {
    blink_ = 0.f;
    Show();
    onValueChanged(text_);
}

void InputField::Show() {
    if (Label* label = textLabel.Get()) {
        label->wrap = false;  // One line.
        // One star per code point, not per byte, keeps the caret index valid in the masked text.
        if (contentType == ContentType::Password)
            label->text.assign(CountCodePoints(text_), '*');
        else
            label->text = text_;
        // With 0.5 seconds the cycle lasts 1: a clock at 1.3 is 0.3 into it, so the caret shows;
        // at 1.7 it is hidden.
        bool on = focused_ && std::fmod(blink_, 2.f * caretBlinkSeconds) < caretBlinkSeconds;
        label->SetCaret(on ? caret_ : -1, caretColor, caretWidth);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Update() {
    Selectable::Update();
    blink_ += World::Current().RealDelta();
    Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (UiSystem* ui = UiSystem::Current()) ui->Events().Select(OwnerHandle());
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
    // Escape goes back to this copy.
    before_ = text_;
    caret_ = CountCodePoints(text_);
    blink_ = 0.f;
    Show();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so ending the edit again from a handler does nothing.
    focused_ = false;
    Show();
    onEndEdit(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (focused_ && Insert(utf8)) Changed();
}

void InputField::OnEditKey(EditKey key) {
    if (!focused_) return;
    int count = CountCodePoints(text_);
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) {
                std::size_t from = ByteOffset(text_, caret_ - 1);
                text_.erase(from, ByteOffset(text_, caret_) - from);
                --caret_;
                Changed();
            }
            break;
        case EditKey::Delete:
            if (caret_ < count) {
                std::size_t from = ByteOffset(text_, caret_);
                text_.erase(from, ByteOffset(text_, caret_ + 1) - from);
                Changed();
            }
            break;
        case EditKey::Left:
            caret_ = std::max(0, caret_ - 1);
            break;
        case EditKey::Right:
            caret_ = std::min(count, caret_ + 1);
            break;
        case EditKey::Home:
            caret_ = 0;
            break;
        case EditKey::End:
            caret_ = count;
            break;
        case EditKey::Escape:
            // Restoring raises onValueChanged first; the fall through to Enter then ends the edit
            // with the restored text.
            if (text_ != before_) {
                text_ = before_;
                caret_ = CountCodePoints(text_);
                Changed();
            }
            [[fallthrough]];
        case EditKey::Enter:
            if (UiSystem* ui = UiSystem::Current(); ui && ui->Events().Selected() == OwnerHandle())
                ui->Events().Select({});  // Deselecting ends the edit.
            else
                EndEdit();
            return;
    }
    blink_ = 0.f;
    Show();
}

}  // namespace hearth::ui
