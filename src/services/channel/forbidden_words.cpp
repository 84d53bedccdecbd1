/*
 * Reads the packaged list into a set of entries without white space and in lower case, then looks
 * for each entry inside a name treated the same way, so a plain byte search is enough. The set
 * fills at the first check that finds a list. Below that, small UTF-8 helpers take text apart one
 * code point at a time, to drop white space or lower a letter.
 */
#include "services/channel/forbidden_words.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"

#include <fstream>
#include <sstream>

namespace ZQ {

namespace {

// An emptied set also makes the next Load read the file again.
HEARTH_STATIC_RESET([] { ForbiddenWords::words.clear(); });

constexpr std::string_view kSeparator = "\xE3\x80\x81";  // U+3001, the ideographic comma

/// One code point of UTF-8 text at `at`, moving `at` past it; a broken byte stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    // The top bits of the lead byte give the length: 110 starts two bytes, 1110 three, 11110 four.
    // Anything else, a stray continuation byte included, counts as one.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short by the end of the text is taken as a single byte, which keeps the loop
    // below from reading past the end.
    if (at + static_cast<std::size_t>(length) > text.size()) length = 1;
    // The mask leaves the lead's payload bits: for three bytes 0x7F >> 3 is 0x0F, so E3 80 81
    // starts from 3 and ends as 0x3001.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        // Only the lead is used up here, so the byte that broke the sequence is read afresh by the
        // next call.
        if ((next & 0xC0) != 0x80) {
            length = 1;
            point = lead;
            break;
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return point;
}

// The reverse of NextCodePoint: six bits go into each byte after the lead, so 0x3001 becomes E3 80
// 81 again.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The lower-case letter of the alphabets with case that names are typed in (Latin, full-width Latin, Greek,
/// Cyrillic); everything else is itself.
char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no case; 0x3A2 below
    // is an unassigned gap in the Greek ones.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // These Cyrillic capitals lie 0x50 from their small letters, not 0x20: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

/// Comparison without regard to case.
std::string Folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) AppendUtf8(out, Lower(NextCodePoint(text, at)));
    return out;
}

}  // namespace

std::string ForbiddenWords::WithoutWhiteSpace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t start = at;
        // The original bytes are copied, not re-encoded.
        if (!IsWhiteSpace(NextCodePoint(text, at))) kept.append(text.substr(start, at - start));
    }
    return kept;
}

std::vector<std::string> ForbiddenWords::ParseWords(std::string_view text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Moved on before the skip below, which would otherwise meet the same line for ever.
        start = end + 1;
        if (line.empty() || line.starts_with("--")) continue;
        std::size_t from = 0;
        while (from <= line.size()) {
            std::size_t to = line.find(kSeparator, from);
            if (to == std::string_view::npos) to = line.size();
            std::string entry = WithoutWhiteSpace(line.substr(from, to - from));
            // An empty entry must not get in: it would be found in every name and forbid them all.
            // "a、、b" therefore gives just a and b.
            if (!entry.empty()) found.push_back(std::move(entry));
            from = to + kSeparator.size();
        }
    }
    return found;
}

void ForbiddenWords::Load() {
    // A non-empty set is the sign of a finished load, so a list that was missing or held no words
    // is looked for again at the next call.
    if (!words.empty()) return;
    hearth::Content* content = hearth::Content::TryCurrent();
    if (!content) return;
    std::ifstream in(content->FilePath(kPath), std::ios::binary);
    if (!in) {
        hearth::log::Warning("No {}: names are not filtered.", kPath);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    for (std::string& word : ParseWords(text.str())) words.insert(Folded(word));
}

bool ForbiddenWords::isForbidden(std::string_view word) {
    Load();
    if (word.empty()) return false;
    // The same two steps the entries went through. An entry "Bad Word" is kept as "badword", and
    // the name "xB adWORDy" becomes "xbadwordy", which holds it.
    std::string name = Folded(WithoutWhiteSpace(word));
    for (const std::string& entry : words)
        if (name.find(entry) != std::string::npos) return true;
    return false;
}

std::string ForbiddenWords::CheckedName(std::string_view name) {
    return isForbidden(name) ? std::string("****") : std::string(name);
}

}  // namespace ZQ
