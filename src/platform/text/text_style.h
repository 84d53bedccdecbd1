#pragma once
// How a string is set in its box. Sizes are UI units (1080 x 1920 for the whole screen); spacings are in em so that
// best fit scales them with the text.

#include "platform/math/types.h"

#include <cstdint>

namespace hearth {

enum class HorizontalAlign : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// What becomes of text that still does not fit the box at the smallest size.
enum class TextOverflow : std::uint8_t {
    Overflow,  ///< Drawn in full, past the box.
    Truncate,  ///< Lines below the box and characters past its right edge are dropped.
    Ellipsis,  ///< As Truncate, and the last line shown ends in "…".
};

struct TextStyle {
    float size = 48;  ///< Em size in UI units.
    /// Width and height in UI units; the box's lower-left corner is the layout's origin. A zero width never wraps or
    /// clips, a zero height never overflows; on such an axis the origin is the anchor that the alignment refers to.
    Vec2 box{0.f};
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;         ///< Wrap at the box's width; otherwise only explicit breaks start lines.
    float lineSpacing = 1;    ///< Times the font's line height.
    float letterSpacing = 0;  ///< Em added between neighbouring characters.
    bool kerning = true;
    /// Best fit: when above 0 and below size, the text shrinks from size towards minSize until it fits the box.
    float minSize = 0;
    TextOverflow overflow = TextOverflow::Overflow;
    Color color{1.f};  ///< Fill, given to every quad; colour glyphs take only its alpha.

    /// For callers that keep a layout until its text or style changes.
    bool operator==(const TextStyle&) const = default;
};

}  // namespace hearth
