/*
 * Works out a per-user data path from the environment, creates it and returns it.
 */
#include "platform/storage/data_folder.h"

#include "platform/base/log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace hearth {
namespace fs = std::filesystem;

fs::path DefaultDataFolder(std::string_view appName) {
    fs::path base;
    // Relative values are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            // Without HOME the user database is asked, and /tmp is the last resort.
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : "/tmp";
        }
        base = fs::path(home) / ".local" / "share";
    }
    // Pass a relative name: joining an absolute one would discard the base.
    fs::path folder = base / appName;
    std::error_code error;
    // The error_code form reports failure without throwing; a folder that already exists is no
    // error.
    fs::create_directories(folder, error);
    if (error) log::Error("Cannot create the data folder {}: {}", folder.string(), error.message());
    return folder;
}

}  // namespace hearth
