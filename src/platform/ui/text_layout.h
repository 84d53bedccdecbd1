#pragma once
// What the UI asks of text layout: the size of a string set in a box, and where the caret stands. The font
// engine implements it; the UI never touches fonts. Line breaks are "\n" (labels turn "<br>" into them).

#include "platform/base/enum_names.h"
#include "platform/math/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hearth::ui {

/// Where content sits in its box (text in a label, children in a layout group).
enum class Alignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
/// 0, 0.5 or 1 across (left to right) and down (top to bottom).
Vec2 AlignmentFactors(Alignment alignment);

struct TextBox {
    std::string_view font;  ///< Empty for the default font.
    float fontSize = 40.f;  ///< Canvas units.
    Vec2 size{0.f};         ///< The box; a zero width never wraps.
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
};

struct TextMetrics {
    Vec2 size{0.f};  ///< Extent of the set text (widest line, all lines' height).
    int lines = 1;
};

class TextLayoutService {
public:
    virtual ~TextLayoutService() = default;
    virtual TextMetrics Measure(std::string_view utf8, const TextBox& box) = 0;
    /// One caret per code point (before it) and one after the last: the lower end of the caret line (the bottom
    /// of its line), relative to the box's lower-left corner.
    virtual void Carets(std::string_view utf8, const TextBox& box, std::vector<Vec2>& out) = 0;
};

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                  LowerLeft, LowerCenter, LowerRight);
