/*
 * Resets the test switches, turns test mode on for listed project ids, and wipes the saved data
 * before asking the application to exit.
 */
#include "core/conductors/boot/game_test.h"

#include "core/saves/game_data.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/sdk/xr.h"

#include <algorithm>
#include <filesystem>

namespace ZQ {

HEARTH_STATIC_RESET([] {
    GameTest::isEnabled = false;
    GameTest::isSkipVideoAd = false;
    GameTest::isSkipPlaqueAd = false;
    GameTest::useDebugAdReady = false;
    GameTest::debugAdReady = false;
    GameTest::testProjectIds.clear();
});

void GameTest::CheckTestProjectId(std::string_view pid) {
    // Only ever switches on, so an id that is not listed keeps what the channel decided.
    if (std::find(testProjectIds.begin(), testProjectIds.end(), pid) != testProjectIds.end()) isEnabled = true;
}

void GameTest::ResetGameData() {
    namespace fs = std::filesystem;
    const fs::path& folder = hearth::app::DataFolder();
    std::error_code error;
    if (!folder.empty()) {
        // A data path that is a plain file is deleted itself; a folder is emptied but stays.
        if (fs::is_regular_file(folder, error)) {
            fs::remove(folder, error);
        } else if (fs::is_directory(folder, error)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                // Each entry has its own error code, so one that cannot be deleted is logged and
                // the rest still go.
                std::error_code one;
                fs::remove_all(entry.path(), one);
                if (one) hearth::log::Warning("Cannot delete {}: {}", entry.path().string(), one.message());
            }
        }
    }
    GameData::DeleteAll();
    Xr::ToolManager::ApplicationExit();
}

}  // namespace ZQ
