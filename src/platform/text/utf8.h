#pragma once
// UTF-8 decoding for layout. Malformed input never stops a string: each bad byte reads as U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace hearth::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the code point starting at text[offset] and moves offset past it. Overlong forms, surrogates, values
/// past U+10FFFF and truncated sequences give kReplacement and advance by one byte. offset must be < text.size().
char32_t Next(std::string_view text, std::size_t& offset);

/// Appends the encoding of a code point; invalid ones append U+FFFD.
void Append(std::string& out, char32_t codePoint);

}  // namespace hearth::utf8
