#pragma once
// What the game asks of the application: its version and platform, the data folder, the frame rate, the network,
// web pages and quitting. Tools may take over quitting (the playtest tool records it instead).

#include <filesystem>
#include <functional>
#include <string>

namespace hearth {
class SettingsStore;
class HttpClient;
class Haptics;
class ProtectedStore;
}  // namespace hearth

namespace hearth::app {

/// The running engine's services, for game code that is not handed them; null when the run has none.
SettingsStore* Settings();
HttpClient* Http();
Haptics* HapticsDevice();
/// The system keyring for secrets (sign-in records), opened on first use: it may take the keyring a moment.
ProtectedStore& Secrets();
struct Services {
    SettingsStore* settings = nullptr;
    HttpClient* http = nullptr;
    Haptics* haptics = nullptr;
};
void SetServices(const Services& services);

const std::string& Version();
void SetVersion(std::string version);
/// "Linux" here; the game asks so that it can choose its store pages.
const std::string& Platform();
/// Where saves and logs live; empty when the run keeps nothing on disk.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
/// The game's wish for frames per second; the frame loop runs at 60 whatever it is asked, and says so.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
/// Whether a request could leave the machine; always true while assumed.
bool InternetReachable();
/// An offline channel serves its ads and pages from the machine itself: with it installed the network counts as
/// reachable whatever the interfaces say.
void AssumeInternetReachable(bool assumed);
/// Opens a web page (http or https only); false when it cannot.
bool OpenUrl(const std::string& url);
/// Replaces what opening a page does (tools and tests record it); an empty handler restores the default.
void SetOpenUrlHandler(std::function<bool(const std::string&)> handler);
/// Ends the run at the end of this frame.
void Quit();
/// Replaces what quitting does (tools record it); an empty handler restores the default.
void SetQuitHandler(std::function<void()> handler);
/// Whether the game is running (as opposed to being set up by a tool or a test).
bool IsPlaying();
void SetPlaying(bool playing);

}  // namespace hearth::app
