#pragma once
// A channel SDK whose ads a test scripts: which places are ready, what the ad policy allows, and when and how a
// video ends. It writes down every ad and analytics call, one line each, in order.

#include "support/quiet_channel.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hearth::testing {

struct ScriptedChannel : QuietChannel {
    std::vector<std::string> calls;
    std::set<std::string, std::less<>> ready;  ///< Places with an ad ready.
    int readyFor = -1;  ///< From 0: a ready place answers ready this many more times, then not (a video that goes).
    bool policyAllows = false;  ///< The answer of IsAdBeOpenInLevel.
    bool isAd2 = false;
    /// Handlers of opened videos, answered by Finish.
    std::vector<Xr::PlayedHandler> playing;

    /// Ends the oldest open video.
    void Finish(bool played) {
        Xr::PlayedHandler handler = std::move(playing.front());
        playing.erase(playing.begin());
        handler(played);
    }
    /// The calls made so far, forgotten.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    bool IsAdReady(std::string_view place) override {
        calls.push_back(fmt::format("IsAdReady {}", place));
        if (!ready.contains(place) || readyFor == 0) return false;
        if (readyFor > 0) --readyFor;
        return true;
    }
    void OpenAd(std::string_view place, Xr::PlayedHandler handler) override {
        calls.push_back(fmt::format("OpenAd {}", place));
        if (handler) playing.push_back(std::move(handler));
    }
    bool IsAdBeOpenInLevel(std::string_view place, int level) override {
        calls.push_back(fmt::format("IsAdBeOpenInLevel {} {}", place, level));
        return policyAllows;
    }
    void CloseAd(std::string_view place) override { calls.push_back(fmt::format("CloseAd {}", place)); }
    void OpenAdYs(std::string_view place, float width, float height, float x, float y, float winW,
                  float winH) override {
        calls.push_back(fmt::format("OpenAdYs {} {} {} {} {} {} {}", place, width, height, x, y, winW, winH));
    }
    void OpenNativeAd(const ui::RectTransform&, std::string_view place) override {
        calls.push_back(fmt::format("OpenNativeAd {}", place));
    }
    void TJCustomEvent(std::string_view id, std::string_view label) override {
        calls.push_back(fmt::format("TJ {} {}", id, label));
    }
    void TJCustomEvent(std::string_view id, const std::map<std::string, std::string>& values) override {
        std::string pairs;
        for (const auto& [key, value] : values) pairs += key + ":" + value;
        calls.push_back(fmt::format("TJ {} {{{}}}", id, pairs));
    }
    bool CallFun(std::string_view name, const std::vector<std::string>&) override { return name == "IsAD2" && isAd2; }
};

/// Installs a fresh scripted channel as the game's channel and hands it back to be scripted; the channel lives
/// until Xr::Install(nullptr).
inline ScriptedChannel* InstallScriptedChannel() {
    auto made = std::make_unique<ScriptedChannel>();
    ScriptedChannel* channel = made.get();
    Xr::Install(std::move(made));
    return channel;
}

}  // namespace hearth::testing
