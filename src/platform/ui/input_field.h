#pragma once
// A single line of editable text. A tap selects it; then typed text from the platform goes in at the caret,
// filtered by the content type and cut at the character limit (code points), and editing keys move the caret or
// delete. Enter ends the edit, as does selecting something else; Escape ends it and restores the text it began
// with. onValueChanged fires on every change, onEndEdit when editing ends. Its label shows the text (dots for
// passwords) and the blinking caret; its placeholder shows while the text is empty.

#include "platform/scene/event.h"
#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

#include <string>

namespace hearth::ui {

enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Password };

class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;

    const std::string& Text() const { return text_; }
    /// Replaces the text (filtered and cut like typing); raises onValueChanged when it changes.
    void SetText(std::string_view text);
    bool IsFocused() const { return focused_; }
    /// Code points before the caret.
    int Caret() const { return caret_; }

    int characterLimit = 0;  ///< 0: none.
    ContentType contentType = ContentType::Standard;
    Handle<Label> textLabel;
    Handle<Graphic> placeholder;
    Color caretColor{0.29f, 0.18f, 0.21f, 1.f};
    float caretWidth = 4.f;
    float caretBlinkSeconds = 0.5f;  ///< Real time, each of on and off.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    /// At the caret, filtered and cut; true when anything went in.
    bool Insert(std::string_view utf8);
    void Changed();
    void Show();
    void EndEdit();
    bool Accepts(char32_t c, int at) const;

    std::string text_;
    std::string before_;  // The text when editing began.
    bool focused_ = false;
    int caret_ = 0;
    float blink_ = 0.f;
};

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::ContentType, Standard, Integer, Decimal, Alphanumeric, Password);
