#pragma once
// Where a line may wrap: after spaces in Latin text, between any two characters in Chinese, except that closing
// punctuation never starts a line and opening punctuation never ends one.

#include <cstdint>

namespace hearth {

enum class BreakClass : std::uint8_t {
    Other,        ///< Letters, digits and the rest: part of a word.
    Space,        ///< A line may wrap after it; it hangs past the line's end.
    Ideographic,  ///< Chinese, Japanese, Korean and emoji: a line may wrap on either side.
    Close,        ///< Latin closing punctuation: never starts a line.
    CloseWide,    ///< Full-width closing punctuation: never starts a line; a line may wrap after it.
    Open,         ///< Latin opening punctuation: never ends a line.
    OpenWide,     ///< Full-width opening punctuation: never ends a line; a line may wrap before it.
    Hyphen,       ///< A line may wrap after it when a word follows.
};

BreakClass ClassifyBreak(char32_t codePoint);

/// Whether a line may wrap between two neighbouring characters.
bool CanBreakBetween(BreakClass before, BreakClass after);

}  // namespace hearth
