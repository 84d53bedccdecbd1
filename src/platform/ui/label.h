#pragma once
// A line or block of text in the element's rectangle. "<br>" (and "<br/>", "<br />") break lines. Best fit shrinks
// the font from its size down to minSize until the text fits the rectangle. Drawn by the text layout, as a request.

#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_layout.h"

#include <string>

namespace hearth::ui {

class Label : public Graphic, public LayoutContent {
public:
    void Describe(Fields& fields) override;
    void Emit(DrawBuilder& out, const Rect& rect) override;
    bool PollLayoutChange() override;
    void ContentSize(int axis, float& min, float& preferred) override;

    void SetText(std::string value) { text = std::move(value); }
    /// The text as drawn: line breaks as "\n".
    const std::string& Shown();
    /// The font size as drawn, after best fit (as of the last layout pass).
    float FittedSize() const { return fitted_; }
    /// Best fit for the current rectangle; the layout pass calls it.
    void Fit();

    /// A caret before the code point at `index` (input fields draw theirs this way); negative hides it.
    void SetCaret(int index, Color color, float width);

    std::string text;
    /// A text table key: when set, the text is the running language's text for it.
    std::string key;
    std::string font;  ///< Empty: the default.
    float fontSize = 40.f;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 40.f;  ///< Smallest size best fit goes to (no text on screen is smaller).
    Color outlineColor{0.29f, 0.18f, 0.21f, 1.f};
    float outlineWidth = 0.f;  ///< Canvas units; 0 for none.

private:
    TextBox Box(Vec2 size, float sizeToUse) const;
    std::string source_;  // The text that shown_ was made from.
    std::string shown_;
    bool shownValid_ = false;
    // What the last layout was made with, to tell when to relayout.
    std::string laidText_;
    float laidSize_ = -1.f, laidMin_ = -1.f;
    bool laidWrap_ = false, laidBestFit_ = false;
    std::string laidFont_;
    float fitted_ = 40.f;
    Vec2 fittedFor_{-1.f};
    int caret_ = -1;
    Color caretColor_{1.f};
    float caretWidth_ = 4.f;
    std::vector<Vec2> carets_;
    std::uint64_t keyVersion_ = 0;
    std::string keyShown_;
};

/// "<br>" and its spellings turned into "\n".
std::string BreakLines(std::string_view text);

}  // namespace hearth::ui

