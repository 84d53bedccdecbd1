/*
 * Converts between UTF-8 bytes and code points, one code point per call. Next reads the sequence
 * length, the first payload bits and the smallest legal value from the lead byte, folds in the
 * continuation bytes, and judges the finished value last. Append goes the other way, choosing the
 * length by range. Neither keeps state: the caller's offset is the only cursor.
 */
#include "platform/text/utf8.h"

namespace hearth::utf8 {

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++offset;
        return kReplacement;
    }
    // Must come before the loop, which reads length - 1 more bytes. A string ending in E2 82 wants
    // 3 bytes and has 2, so it yields two replacements, one per call.
    if (offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return kReplacement;
        }
        // Six bits per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is refused as overlong.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++offset;
        return kReplacement;
    }
    offset += length;
    return value;
}

void Append(std::string& out, char32_t codePoint) {
    // Replaced before the length is chosen, so an invalid value is written as the three bytes of
    // U+FFFD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace hearth::utf8
