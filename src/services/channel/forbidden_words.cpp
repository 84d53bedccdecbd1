#include "services/channel/forbidden_words.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"

#include <fstream>
#include <sstream>

namespace ZQ {

namespace {

HEARTH_STATIC_RESET([] { ForbiddenWords::words.clear(); });

constexpr std::string_view kSeparator = "\xE3\x80\x81";         // U+3001, the ideographic comma
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000

/// Ordinal comparison without regard to case, for the letters that have case in names typed here.
std::string Folded(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string ForbiddenWords::WithoutWhiteSpace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            i += kIdeographicSpace.size() - 1;
            continue;
        }
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') continue;
        kept += c;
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
        start = end + 1;
        if (line.empty() || line.starts_with("--")) continue;
        std::size_t from = 0;
        while (from <= line.size()) {
            std::size_t to = line.find(kSeparator, from);
            if (to == std::string_view::npos) to = line.size();
            std::string entry = WithoutWhiteSpace(line.substr(from, to - from));
            if (!entry.empty()) found.push_back(std::move(entry));
            from = to + kSeparator.size();
        }
    }
    return found;
}

void ForbiddenWords::Load() {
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
    for (std::string& word : ParseWords(text.str())) words.insert(Folded(std::move(word)));
}

bool ForbiddenWords::isForbidden(std::string_view word) {
    Load();
    if (word.empty()) return false;
    std::string name = Folded(WithoutWhiteSpace(word));
    for (const std::string& entry : words)
        if (name.find(entry) != std::string::npos) return true;
    return false;
}

std::string ForbiddenWords::CheckedName(std::string_view name) {
    return isForbidden(name) ? std::string("****") : std::string(name);
}

}  // namespace ZQ
