#pragma once
// A channel SDK that has nothing and does nothing: no ads (a video's handler gets false), no pages, no login.
// Tests derive from it and override what they script or record.

#include "platform/sdk/xr.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hearth::testing {

struct QuietChannel : Xr::ChannelBackend {
    std::string GetChannel() const override { return ""; }
    std::string GetPrjid() const override { return ""; }
    void OpenPrivacyPolicy() override {}
    void OpenUserAgreementByWeb() override {}
    bool IsAdReady(std::string_view) override { return false; }
    void OpenAd(std::string_view, Xr::PlayedHandler handler) override {
        if (handler) handler(false);
    }
    bool IsAdBeOpenInLevel(std::string_view, int) override { return false; }
    void CloseAd(std::string_view) override {}
    void OpenAdYs(std::string_view, float, float, float, float, float, float) override {}
    void OpenNativeAd(const ui::RectTransform&, std::string_view) override {}
    bool IsSupportExit() const override { return false; }
    void OpenExitGame() override {}
    bool IsMoreGameBtn() const override { return false; }
    void OpenMoreGame() override {}
    void Login(int, std::function<void(bool)> handler) override { handler(false); }
    void GetUserInfo(int, std::function<void(bool, const std::string&)> handler) override { handler(false, ""); }
    void TJCustomEvent(std::string_view) override {}
    void TJCustomEvent(std::string_view, std::string_view) override {}
    void TJCustomEvent(std::string_view, const std::map<std::string, std::string>&) override {}
    void ApplicationExit() override {}
    bool CallFun(std::string_view, const std::vector<std::string>&) override { return false; }
};

}  // namespace hearth::testing
