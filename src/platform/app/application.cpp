/*
 * Keeps the application's settings, service pointers and handlers in one process-wide State, read
 * and written by free functions. Engine::Create fills in the services, data folder and quit
 * handler, and the engine's destructor clears the services and the quit handler again. Nothing
 * here takes a lock.
 */
#include "platform/app/application.h"

#include "platform/base/log.h"
#include "platform/net/internet_reachable.h"
#include "platform/net/open_url.h"
#include "platform/storage/protected_store.h"

namespace hearth::app {

namespace {
struct State {
    std::string version = "0.1.0";
    std::string platform = "Linux";
    std::filesystem::path dataFolder;
    int targetFrameRate = 60;
    // Both handlers start empty, and an empty one selects the default branch in Quit or OpenUrl.
    std::function<void()> quit;
    std::function<bool(const std::string&)> openUrl;
    bool playing = false;
    bool reachable = false;
    // Raw pointers owned by the engine, so they must be cleared before it frees those objects.
    Services services;
};
State& Get() {
    // Built on the first call, so code running during static initialisation can already use it.
    static State state;
    return state;
}
}  // namespace

const std::string& Version() { return Get().version; }
void SetVersion(std::string version) { Get().version = std::move(version); }
const std::string& Platform() { return Get().platform; }
const std::filesystem::path& DataFolder() { return Get().dataFolder; }
void SetDataFolder(std::filesystem::path folder) { Get().dataFolder = std::move(folder); }

void SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond != 60) log::Warning("The frame loop runs at 60 frames a second, not {}", framesPerSecond);
    Get().targetFrameRate = framesPerSecond;
}
int TargetFrameRate() { return Get().targetFrameRate; }
// The assumed flag is tested first, so while it is set the real check does not run.
bool InternetReachable() { return Get().reachable || hearth::InternetReachable(); }
void AssumeInternetReachable(bool assumed) { Get().reachable = assumed; }
bool OpenUrl(const std::string& url) {
    if (Get().openUrl) return Get().openUrl(url);
    return hearth::OpenUrl(url);
}
void SetOpenUrlHandler(std::function<bool(const std::string&)> handler) { Get().openUrl = std::move(handler); }

void Quit() {
    if (Get().quit) Get().quit();
    else log::Warning("Quit was asked for with nothing running to quit");
}
void SetQuitHandler(std::function<void()> handler) { Get().quit = std::move(handler); }
SettingsStore* Settings() { return Get().services.settings; }
HttpClient* Http() { return Get().services.http; }
Haptics* HapticsDevice() { return Get().services.haptics; }
ProtectedStore& Secrets() {
    static ProtectedStore store("org.kelbrindo.Secret");
    return store;
}
void SetServices(const Services& services) { Get().services = services; }

bool IsPlaying() { return Get().playing; }
void SetPlaying(bool playing) { Get().playing = playing; }

}  // namespace hearth::app
