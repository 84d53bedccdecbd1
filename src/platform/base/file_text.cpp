/*
 * Reads in binary mode, so line endings arrive unchanged; an empty file gives an empty string, not
 * none.
 */
#include "platform/base/file_text.h"

#include <fstream>
#include <sstream>

namespace hearth {

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace hearth
