#pragma once
// Small checks on texts that several parts of the game make the same way.

#include <string_view>

namespace hearth {

/// Empty, or nothing but spaces, tabs and line breaks.
inline bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace hearth
