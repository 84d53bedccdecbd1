/*
 * Sorts characters into break classes and decides from two neighbouring classes alone whether a
 * line may wrap between them. TextLayouter stores the result of ClassifyBreak with each character
 * it places and hands neighbouring results to CanBreakBetween while filling a line. Neither
 * function keeps state, and in both the order of the tests settles cases that several of them
 * match.
 */
#include "platform/text/line_break.h"

#include <algorithm>
#include <array>

namespace hearth {
namespace {

// Full-width closing punctuation, iteration marks, the long vowel mark and small kana: none may start a line.
constexpr std::array<char32_t, 56> kCloseWide = {
    0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF01, 0xFF1F, 0xFF09, 0xFF3D, 0xFF5D, 0x300D, 0x300F, 0x3011,
    0x300B, 0x3009, 0x3015, 0x3017, 0x3019, 0x301B, 0x201D, 0x2019, 0x2026, 0x2025, 0x30FB, 0x30FC, 0x3005, 0x309D,
    0x309E, 0x30FD, 0x30FE, 0x301C, 0xFF5E, 0xFF05, 0x00B7, 0x2022, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063,
    0x3083, 0x3085, 0x3087, 0x308E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE};
constexpr std::array<char32_t, 17> kOpenWide = {0xFF08, 0xFF3B, 0xFF5B, 0x300C, 0x300E, 0x3010, 0x300A, 0x3008, 0x3014,
                                                0x3016, 0x3018, 0x301A, 0x201C, 0x2018, 0xFF04, 0x00A5, 0xFFE5};

template <std::size_t N>
bool In(const std::array<char32_t, N>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

// The ranges are coarse and also take in wide punctuation and the space 0x3000, so ClassifyBreak
// must test for those before it calls this.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||    // Radicals, CJK symbols, kana, CJK ideographs.
           (c >= 0xAC00 && c <= 0xD7AF) ||    // Hangul syllables.
           (c >= 0xF900 && c <= 0xFAFF) ||    // Compatibility ideographs.
           (c >= 0xFF00 && c <= 0xFFEF) ||    // Full-width forms.
           (c >= 0x1F000 && c <= 0x1FAFF) ||  // Emoji and pictographs.
           (c >= 0x2600 && c <= 0x27BF) ||    // Symbols and dingbats drawn as emoji.
           (c >= 0x20000 && c <= 0x3FFFF);    // Extension ideographs.
}

}  // namespace

BreakClass ClassifyBreak(char32_t c) {
    if (c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B) return BreakClass::Space;
    if (c < 0x80) {
        switch (c) {
            case '!':
            case '?':
            case '.':
            case ',':
            case ';':
            case ':':
            case ')':
            case ']':
            case '}':
            case '%':
            case '\'':
            case '"':
                return BreakClass::Close;
            case '(':
            case '[':
            case '{':
            case '$':
            case '#':
                return BreakClass::Open;
            case '-':
                return BreakClass::Hyphen;
            default:
                return BreakClass::Other;
        }
    }
    if (In(kCloseWide, c)) return BreakClass::CloseWide;
    if (In(kOpenWide, c)) return BreakClass::OpenWide;
    if (c == 0x00A0 || c == 0x2011 || c == 0x2060) return BreakClass::Other;  // No-break space and hyphen.
    if (c == 0x2014 || c == 0x2013) return BreakClass::Hyphen;
    if (IsIdeographic(c)) return BreakClass::Ideographic;
    return BreakClass::Other;
}

bool CanBreakBetween(BreakClass before, BreakClass after) {
    using enum BreakClass;
    // The bans come first and outrank the permissions below, so an ideograph keeps the closing
    // mark that follows it. In a run of spaces there is no break until after the last one, which
    // lets the whole run hang.
    if (after == Space || after == Close || after == CloseWide) return false;
    if (before == Open || before == OpenWide) return false;
    if (before == Space) return true;
    if (before == Ideographic || before == CloseWide) return true;
    if (after == Ideographic || after == OpenWide) return true;
    // Pairs that reach this point mostly stay together: a letter before '(' gives no break, nor do
    // two hyphens in a row, while "well-known" may wrap after its hyphen.
    return before == Hyphen && after == Other;
}

}  // namespace hearth
