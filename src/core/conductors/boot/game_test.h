#pragma once
// The test switches of an edition: test mode (the debug console, scripted ads) and the ad shortcuts.

#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

struct GameTest {
    GameTest() = delete;

    /// Test mode: set by a test channel, a test project id or the channel file's "tool".
    static inline bool isEnabled = false;
    /// Rewarded videos are reported as watched at once and are always ready.
    static inline bool isSkipVideoAd = false;
    /// Interstitials are not shown.
    static inline bool isSkipPlaqueAd = false;
    /// In test mode, whether a video is ready is answered by debugAdReady while useDebugAdReady is set.
    static inline bool useDebugAdReady = false;
    static inline bool debugAdReady = false;
    /// The project ids that switch test mode on (a setting of the build).
    static inline std::vector<std::string> testProjectIds;

    static void CheckTestProjectId(std::string_view pid);
    /// Wipes everything the game keeps (the data folder's files and folders and every saved key), then quits.
    static void ResetGameData();
};

}  // namespace ZQ
