#pragma once
// The store channel's SDK as the game calls it: the channel's identity and pages, its ads (rewarded videos,
// interstitials, banner, boxes), social login, analytics and the exit dialog. The game talks to the static managers;
// what answers is one installed backend (a real channel SDK could be put behind it; the local one works offline).
// Every handler is called exactly once, on the main thread, from a later frame loop step or at once as documented.
// Before a backend is installed: no channel, no ads (never ready; a video's handler gets false), no pages.

#include "platform/scene/component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hearth::ui {
class RectTransform;
}

namespace Xr {

/// Called once with whether a rewarded video was watched to its reward.
using PlayedHandler = std::function<void(bool played)>;

/// What a channel SDK offers the game. Every call comes from the main thread.
class ChannelBackend {
public:
    virtual ~ChannelBackend() = default;

    // Identity and pages.
    virtual std::string GetChannel() const = 0;
    virtual std::string GetPrjid() const = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreementByWeb() = 0;

    // Ads.
    virtual bool IsAdReady(std::string_view place) = 0;
    /// Opens an ad; for a rewarded video the handler is called once, true only when it was watched to its reward.
    /// Interstitials and the banner may have no handler.
    virtual void OpenAd(std::string_view place, PlayedHandler handler) = 0;
    virtual bool IsAdBeOpenInLevel(std::string_view place, int level) = 0;
    /// Closes that ad if it is open; harmless otherwise.
    virtual void CloseAd(std::string_view place) = 0;
    /// A box ad at a rectangle of window pixels: size, top-left corner from the window's left and top edges, and
    /// the window's size in the same units.
    virtual void OpenAdYs(std::string_view place, float width, float height, float x, float y, float winSizeW,
                          float winSizeH) = 0;
    /// A native ad inside a UI rectangle.
    virtual void OpenNativeAd(const hearth::ui::RectTransform& rect, std::string_view place) = 0;

    // Pay and pages.
    /// Whether the channel has an exit dialog of its own.
    virtual bool IsSupportExit() const = 0;
    virtual void OpenExitGame() = 0;
    virtual bool IsMoreGameBtn() const = 0;
    virtual void OpenMoreGame() = 0;

    // Social login.
    virtual void Login(int kind, std::function<void(bool success)> handler) = 0;
    virtual void GetUserInfo(int kind, std::function<void(bool success, const std::string& userInfo)> handler) = 0;

    // Analytics.
    virtual void TJCustomEvent(std::string_view eventId) = 0;
    virtual void TJCustomEvent(std::string_view eventId, std::string_view label) = 0;
    virtual void TJCustomEvent(std::string_view eventId, const std::map<std::string, std::string>& values) = 0;

    // Host.
    virtual void ApplicationExit() = 0;
    /// A named function of an Android host, with its arguments; false on other platforms.
    virtual bool CallFun(std::string_view name, const std::vector<std::string>& arguments) = 0;
};

/// Puts a backend behind the channel (null takes it away); returns the one it replaces.
std::unique_ptr<ChannelBackend> Install(std::unique_ptr<ChannelBackend> backend);
ChannelBackend* Backend();

struct CoreManager {
    static std::string GetChannel();
    static std::string GetPrjid();
    static void OpenPrivacyPolicy();
    static void OpenUserAgreementByWeb();
};

class ADManager {
public:
    static ADManager& Instance();
    bool IsAdReady(std::string_view place);
    void OpenAd(std::string_view place, PlayedHandler handler = {});
    bool IsAdBeOpenInLevel(std::string_view place, int level);
    void CloseAd(std::string_view place);
    void OpenAdYs(std::string_view place, float width, float height, float x, float y, float winSizeW, float winSizeH);
    void OpenNativeAd(const hearth::ui::RectTransform& rect, std::string_view place);
};

struct PayManager {
    static bool IsSupportExit();
    static void OpenExitGame();
    static bool IsMoreGameBtn();
    static void OpenMoreGame();
};

struct SocialManager {
    static void Login(int kind, std::function<void(bool success)> handler);
    static void GetUserInfo(int kind, std::function<void(bool success, const std::string& userInfo)> handler);
};

class TjManager {
public:
    static TjManager& Instance();
    void TJCustomEvent(std::string_view eventId);
    void TJCustomEvent(std::string_view eventId, std::string_view label);
    void TJCustomEvent(std::string_view eventId, const std::map<std::string, std::string>& values);
};

struct ToolManager {
    static void ApplicationExit();
};

struct AndroidBridge {
    static bool CallFun(std::string_view name, const std::vector<std::string>& arguments = {});
};

/// The channel's cross-promotion item on a screen: what the channel shows hangs below it, and the game only says
/// whether it may be seen.
class PushItem : public hearth::Component {
public:
    void SetVisible(bool visible);
    bool IsVisible() const { return visible_; }

private:
    bool visible_ = true;
};

}  // namespace Xr
