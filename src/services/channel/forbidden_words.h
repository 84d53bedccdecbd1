#pragma once
// A filter for names players give: a name is forbidden when it holds any word of the packaged list, ignoring white
// space and letter case.
//
// The list (files/ForbiddenWords.txt) is UTF-8 lines; empty lines and lines starting with "--" are skipped, and any
// other line holds words separated by the ideographic comma "、". White space inside a word is dropped.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

struct ForbiddenWords {
    ForbiddenWords() = delete;

    static constexpr const char* kPath = "files/ForbiddenWords.txt";

    /// Reads the list once; later calls do nothing. A missing list leaves the filter empty.
    static void Load();
    static bool isForbidden(std::string_view word);
    /// "****" for a forbidden name, else the name.
    static std::string CheckedName(std::string_view name);

    /// The words of a list's text, in order.
    static std::vector<std::string> ParseWords(std::string_view text);
    /// The text without white space (ASCII and the ideographic space).
    static std::string WithoutWhiteSpace(std::string_view text);

    static inline std::set<std::string> words;  ///< Folded to lower case.
};

}  // namespace ZQ
