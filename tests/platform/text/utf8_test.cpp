/*
 * Tests UTF-8 decoding and encoding: valid code points must survive a round trip, and malformed
 * input must turn into replacement characters without swallowing the bytes after it.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hearth;

namespace {
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // The loop ends only because each call moves the position forward, on malformed bytes too.
    for (std::size_t at = 0; at < text.size();) out.push_back(utf8::Next(text, at));
    return out;
}
}  // namespace

TEST(Utf8, DecodesEveryLengthAndRoundTrips) {
    // Covers encoded lengths of one to four bytes, up to the highest code point.
    const std::vector<char32_t> points = {'A', 0xE9, 0x70F9, 0x1F600, 0x10FFFF};
    std::string text;
    for (char32_t c : points) utf8::Append(text, c);
    EXPECT_EQ(text, "A\xC3\xA9\xE7\x83\xB9\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Decode(text), points);
}

TEST(Utf8, MalformedBytesReadAsReplacementOneByteAtATime) {
    constexpr char32_t R = utf8::kReplacement;
    struct Case {
        std::string_view text;
        std::vector<char32_t> expected;
    };
    // Some literals are split because a hex escape takes in all the hex digits that follow:
    // "\x83A" would be a single escape.
    for (const Case& c : {
             Case{"\x80", {R}},  // Lone continuation byte.
             Case{"\xC3", {R}},  // Truncated at the end.
             Case{"\xE7\x83"
                  "A",
                  {R, R, 'A'}},                       // Truncated before an ASCII byte.
             Case{"\xC0\xAF", {R, R}},                // Overlong slash.
             Case{"\xED\xA0\x80", {R, R, R}},         // Surrogate.
             Case{"\xF4\x90\x80\x80", {R, R, R, R}},  // Past U+10FFFF.
             Case{"\xFF"
                  "b",
                  {R, 'b'}},
         }) {
        EXPECT_EQ(Decode(c.text), c.expected) << testing::PrintToString(std::string(c.text));
    }
}
