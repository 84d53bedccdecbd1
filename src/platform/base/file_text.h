#pragma once
// Whole small files as text (settings, packaged lists), read in one go.

#include <filesystem>
#include <optional>
#include <string>

namespace hearth {

/// The file's bytes, or none when it cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace hearth
