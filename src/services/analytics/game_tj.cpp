/*
 * Sends analytics events to the channel's TJ manager as a bare id, an id with a label, or an id
 * with a map of texts. The two general overloads write a log line before sending, and the map
 * overload also checks its keys. Show, play and fail share one helper that sends a labelled event
 * and then the same fact as a pair, while success sends its four events itself.
 */
#include "services/analytics/game_tj.h"

#include "platform/base/text.h"
#include "platform/base/log.h"
#include "platform/sdk/xr.h"

namespace ZQ {

namespace {
/// The labelled video events go straight to the channel, then as a pair.
void VideoEvent(const char* eventId, std::string_view adName) {
    Xr::TjManager::Instance().TJCustomEvent(eventId, adName);
    GameTJ::CustomEvent("ad_video_cp1", {{eventId, std::string(adName)}});
}
}  // namespace

void GameTJ::CustomEvent(std::string_view eventId, std::optional<std::string_view> label) {
    hearth::log::Info("=======> CustomEvent {} - {}", eventId, label.value_or(""));
    if (!label || hearth::IsBlank(*label))
        Xr::TjManager::Instance().TJCustomEvent(eventId);
    else
        Xr::TjManager::Instance().TJCustomEvent(eventId, *label);
}

void GameTJ::CustomEvent(std::string_view eventId,
                         const std::vector<std::pair<std::string, std::optional<std::string>>>& map) {
    if (map.empty()) return;
    std::string joined;
    bool valid = true;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : map) {
        // A comma is due once joined holds something, and the colon makes sure of that even after
        // a blank key with no value.
        if (!joined.empty()) joined += ",";
        joined += key + ":" + value.value_or("");
        // The loop goes on after a blank key, so the log line below still shows the whole set of
        // pairs.
        if (hearth::IsBlank(key)) valid = false;
        // The map sorts by key and keeps the last value of a repeated one: a=1, a=2 is logged as
        // "a:1,a:2" but sent as a=2.
        values[key] = value.value_or("");
    }
    if (!valid) {
        hearth::log::Info("=======> [Invliad] CustomEvent {} - {}", eventId, joined);
        return;
    }
    hearth::log::Info("=======> CustomEvent {} - {}", eventId, joined);
    Xr::TjManager::Instance().TJCustomEvent(eventId, values);
}

void GameTJ::VideoAD_Show(std::string_view adName) { VideoEvent("onVideoShow", adName); }
void GameTJ::VideoAD_Play(std::string_view adName) { VideoEvent("onVideoPlay", adName); }

void GameTJ::VideoAD_Success(std::string_view adName) {
    Xr::TjManager::Instance().TJCustomEvent("onVideoCompleted", adName);
    Xr::TjManager::Instance().TJCustomEvent("onVideoFinish", adName);
    CustomEvent("ad_video_cp1", {{"onVideoFinish", std::string(adName)}});
    CustomEvent("ad_video_cp1", {{"onVideoCompleted", std::string(adName)}});
}

// A failed video sends the finish event without "onVideoCompleted", so the completed event is what
// tells success from failure.
void GameTJ::VideoAD_Fail(std::string_view adName) { VideoEvent("onVideoFinish", adName); }

}  // namespace ZQ
