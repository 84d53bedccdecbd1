#pragma once
// Where the game keeps its files between runs.

#include <filesystem>
#include <string_view>

namespace hearth {

/// $XDG_DATA_HOME/<appName> (when that is an absolute path), else ~/.local/share/<appName>; created with its parents.
/// A folder that cannot be created is logged and still returned: opening the store there then says so again.
std::filesystem::path DefaultDataFolder(std::string_view appName);

}  // namespace hearth
