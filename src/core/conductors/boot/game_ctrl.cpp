/*
 * Runs two start-up jobs and answers the back key. LoadGame reads the channel file through a
 * routine, stores its record, derives the test switches from it and then releases the waiting
 * callback. Awake starts the other job, which asks the time services in rounds and keeps the first
 * dated answer as the moment the run began, so that the current time is that start plus the real
 * time elapsed. The load flag and the clock are static and shared by the whole program, while the
 * configs belong to the instance.
 */
#include "core/conductors/boot/game_ctrl.h"

#include "platform/base/text.h"
#include "platform/app/application.h"
#include "platform/base/file_text.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/input/input_queue.h"
#include "platform/net/http_client.h"
#include "platform/sdk/xr.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

namespace ZQ {

namespace {
hearth::Instant DeviceNow() { return hearth::World::Current().DeviceNow(); }
/// Real seconds since the run began, as milliseconds.
hearth::Instant SinceStart() { return static_cast<hearth::Instant>(hearth::World::Current().RealNow() * 1000.0); }
/// The start of the device's local day that holds the instant.
hearth::Instant Midnight(hearth::Instant time) {
    std::time_t seconds = static_cast<std::time_t>(time / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Both parts are milliseconds: at 01:02:03.004 local time this is 3723 * 1000 + 4 = 3,723,004,
    // which the return takes off the instant.
    hearth::Instant sinceMidnight = (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000LL + time % 1000;
    return time - sinceMidnight;
}
// Prints UTC, since a sys_time carries no zone, whereas Midnight works in the device's local time.
std::string FormatTime(hearth::Instant time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                       std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(time)));
}

// These statics outlive the controller; if isFirstLoaded stayed set, a later run in the same
// process would skip its channel file.
HEARTH_STATIC_RESET([] {
    GameCtrl::OnEscapeKey = {};
    GameCtrl::hasDetectDateTime = false;
    GameCtrl::datetimeStart = 0;
    GameCtrl::isFirstLoaded = false;
    GameCtrl::onFirstLoaded = {};
    GameCtrl::dateUrls.clear();
    GameCtrl::supportEmail.clear();
});
}  // namespace

void GameCtrl::Awake() { GetDateTimeFromNet(); }

void GameCtrl::Update() {
    if (_inst.Get() != this) return;  // a stray copy waiting for its removal at the frame's end
    if (!hearth::input::ThisTick().back) return;
    hearth::log::Info("按返回键 - 退出游戏");
    if (Xr::PayManager::IsSupportExit()) {
        hearth::log::Info("按返回键 - 原生退出游戏");
        Xr::PayManager::OpenExitGame();
    } else {
        hearth::log::Info("按返回键 - 游戏内退出");
        if (OnEscapeKey) OnEscapeKey();
    }
}

void GameCtrl::LoadGame(std::function<void()> onLoaded) {
    // After the first load the callback runs before LoadGame returns, so a caller must be ready
    // for it at once.
    if (isFirstLoaded) {
        if (onLoaded) onLoaded();
        return;
    }
    onFirstLoaded = std::move(onLoaded);
    LoadGameConfigs([this] { onGameConfigLoaded(); });
}

void GameCtrl::LoadGameConfigs(std::function<void()> callback) {
    handlerLoadedGameConfig = std::move(callback);
    LoadStreamingAsset(gameConfigPath,
                       [this](std::optional<std::string> text) { onLoadedGameConfig(std::move(text)); });
}

void GameCtrl::LoadStreamingAsset(std::string path, std::function<void(std::optional<std::string>)> callback) {
    // The lambda's parameter type selects the other overload, so this does not call itself.
    // Location and error are dropped here: a failed read arrives as an empty optional.
    LoadStreamingAsset(std::move(path), [callback = std::move(callback)](const StreamingAsset& asset) {
        if (callback) callback(asset.data);
    });
}

void GameCtrl::LoadStreamingAsset(std::string path, std::function<void(const StreamingAsset&)> callback) {
    StartRoutine(coStreamingAsset(std::move(path), std::move(callback)));
}

// Path and callback are taken by value because the routine uses the callback after a suspension,
// when the caller's arguments may be gone.
hearth::Routine GameCtrl::coStreamingAsset(std::string path, std::function<void(const StreamingAsset&)> callback) {
    if (path.empty()) co_return;
    // The packaged data folder: the content's folder of plain files.
    std::string root = (hearth::Content::TryCurrent() ? hearth::Content::Current().Root() : std::string(".")) + "/" +
                       hearth::Content::kFilesFolder;
    StreamingAsset asset;
    // "/a.txt" and "a.txt" both become root + "/a.txt".
    std::string file = path.front() == '/' ? root + path : root + "/" + path;
    asset.location = "file://" + std::filesystem::absolute(file).string();
    hearth::log::Info("loading streaming asset : {}", asset.location);
    if (std::optional<std::string> data = hearth::ReadFileText(file)) {
        asset.data = std::move(*data);
    } else {
        asset.error = "no such file";
    }
    co_await hearth::NextFrame();  // a packaged file arrives like any download: in a later frame
    // Runs for a file that could not be read too, which lets start-up go on with the default
    // configs.
    if (callback) callback(asset);
    co_await hearth::EndOfFrame();
}

void GameCtrl::onLoadedGameConfig(std::optional<std::string> text) {
    if (!text || hearth::IsBlank(*text)) {
        hearth::log::Info("get gameconfig fail");
    } else if (std::optional<GameConfigs> read = ParseGameConfigs(*text)) {
        gameConfigs_ = std::move(*read);
    }
    // Called whatever the text was; when it was missing, blank or unreadable, gameConfigs_ is
    // simply left as it stood.
    if (handlerLoadedGameConfig) handlerLoadedGameConfig();
}

void GameCtrl::onGameConfigLoaded() {
    // The switches are settled before the waiting callback runs, so that the callback already sees
    // them.
    ApplySwitches(Xr::CoreManager::GetChannel(), Xr::CoreManager::GetPrjid());
    isFirstLoaded = true;
    // The flag is set by now, so a LoadGame call made inside the callback is answered at once. The
    // exchange empties the static first, so the callback cannot run a second time.
    if (std::function<void()> loaded = std::exchange(onFirstLoaded, {})) loaded();
}

void GameCtrl::ApplySwitches(std::string_view channel, std::string_view projectId) {
    // A blank channel leaves the switches and the support address alone. Otherwise plain substring
    // tests decide: "vivotestad" sets both switches and keeps the address, "test1" sets only
    // isEnabled and clears it.
    if (!hearth::IsBlank(channel)) {
        GameTest::isEnabled = channel.find("test") != std::string_view::npos;
        GameTest::isSkipVideoAd = channel.find("testad") != std::string_view::npos;
        if (channel.find("vivo") == std::string_view::npos) gameConfigs_.email.clear();
    }
    GameTest::CheckTestProjectId(projectId);
    // These only switch on, and must follow the channel's tests, whose plain assignments would
    // overwrite them.
    if (gameConfigs_.tool) GameTest::isEnabled = true;
    if (gameConfigs_.skipAd) GameTest::isSkipVideoAd = true;
}

void GameCtrl::GetDateTimeFromNet() {
    if (hasDetectDateTime) return;  // a known network time stays fixed, whoever wakes later
    // A provisional start by the device clock, replaced when a service answers.
    datetimeStart = DeviceNow() - SinceStart();
    StartRoutine(tryGetDateTimeFromNet());
}

hearth::Routine GameCtrl::tryGetDateTimeFromNet() {
    // Each round asks all the services again, until a reply sets the flag; with no urls configured
    // the loop only waits.
    while (!hasDetectDateTime) {
        for (const std::string& url : dateUrls) requestDateTime(url);
        co_await hearth::Wait(6.f);
    }
}

void GameCtrl::requestDateTime(std::string url) {
    if (hasDetectDateTime) return;
    hearth::HttpClient* http = hearth::app::Http();
    if (!http) return;  // a run without a network keeps the device clock
    hearth::log::Info("getting datetime from url : {}", url);
    // Captures the url alone and writes only statics, so a reply does not depend on this object
    // still being there.
    http->Get(url, DATE_DETECT_TIMEOUT, [url](const hearth::HttpResponse& response) {
        if (!response.ok) {
            hearth::log::Info("get datetime failed from url : {}", url);
            hearth::log::Info("{}", response.error);
            return;
        }
        std::optional<hearth::Instant> date = response.ServerDate();
        if (!date) return;
        // The requests overlap, and a later answer must not shift a clock that is already in use.
        if (hasDetectDateTime) {
            hearth::log::Info("get datetime but slow from url : {}", url);
            return;
        }
        // An answer of 1,000,000 when 4,000 ms have passed stores 996,000; at 10,000 ms GetTimeNow
        // then gives 1,006,000.
        datetimeStart = *date - SinceStart();
        hasDetectDateTime = true;
        hearth::log::Info("get datetime {} from url : {}", FormatTime(datetimeStart), url);
    });
}

// Without a network time this reads the device clock afresh, not datetimeStart, so it follows
// changes to that clock.
hearth::Instant GameCtrl::GetTimeNow() { return hasDetectDateTime ? datetimeStart + SinceStart() : DeviceNow(); }

// Leaves `time` untouched and returns false while no service has answered.
bool GameCtrl::TryGetTimeNow(hearth::Instant& time) {
    if (hasDetectDateTime) time = datetimeStart + SinceStart();
    return hasDetectDateTime;
}

hearth::Instant GameCtrl::GetTimeToday() { return Midnight(GetTimeNow()); }

bool GameCtrl::TryGetTimeToday(hearth::Instant& time) {
    if (!TryGetTimeNow(time)) return false;
    time = Midnight(time);
    return true;
}

void GameCtrl::ShokePhoneTime(std::int64_t milliSeconds) {
    if (hearth::app::Platform() != "Android") return;
    Xr::AndroidBridge::CallFun("shockPhoneTime", {std::to_string(milliSeconds)});
}

void GameCtrl::OnGameException(std::string_view msg) {
    hearth::log::Error("【游戏逻辑异常】 - {}", msg);
    hearth::World::Current().SetTimeScale(0.f);
}

}  // namespace ZQ
