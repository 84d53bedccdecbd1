#pragma once
// The store channel working offline. Its ads are house cards: our own promotions, drawn on a top-most canvas of its
// own. A rewarded video is a modal card with a countdown (videoSeconds, 5 by default): closed before the end it was
// not played, after it (its collect button, its close or the back key) it was; one plays at a time, and while it
// does no video reads as ready. Cards arrive and count down on real time, so they work under a stopped game clock.
// Interstitials are modal cards with a close; the banner is a strip along the bottom edge; boxes stand at the
// rectangle they are given. Banner and boxes take no taps but their own small close, so a control beneath still
// works. Interstitials and the banner are off by default; the channel's settings file switches them
// (local_xr_settings.h). The privacy policy, the user agreement, the more-games page, the exit dialog and sign-in are
// modal local pages too. While a modal card is up it takes the pointer and the back key (the back key closes it),
// and the game's own input reads as let go.
//
// Handlers: each is called exactly once, on the main thread. From a later frame: a video's or interstitial's when
// its card closes (a scripted one in the next frame), Login's when the sign-in card is answered, and the answers of
// ads, pages and sign-in that cannot open (unknown or switched-off places, no UI). At once: CloseAd on an open card
// (a video closed that way was not played; nothing is called again later), and every handler still waiting when
// the channel is destroyed or its UI goes with the world (not played, not signed in).
//
// The channel's name is given (--channel; "desktop" by default, which holds no "test"). The project id and which
// place names are which ads come from the settings. Its analytics events and ad requests (OpenAd, CloseAd, OpenAdYs,
// OpenNativeAd; not readiness questions) are "Xr" lines of the analytics log, written when the game makes the call.

#include "platform/scene/handle.h"
#include "platform/sdk/analytics_log.h"
#include "platform/sdk/local_xr_settings.h"
#include "platform/sdk/xr.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hearth {
class Object;
class World;
}  // namespace hearth

namespace hearth::sdk {

/// Answers for tests, in place of cards: with a script nothing is drawn, and every answer still comes once, from
/// the next frame. Change its members between calls through LocalXrChannel::Script().
struct LocalXrScript {
    enum class Video {
        Played,       ///< Watched to its reward.
        NotPlayed,    ///< Closed early.
        NeverCloses,  ///< Stays open until CloseAd or the channel's end.
    };
    bool ready = true;                                 ///< Whether a known place is ready, unless listed below.
    std::map<std::string, bool, std::less<>> readyAt;  ///< Readiness by place name.
    Video video = Video::Played;                       ///< How each video opened from now on ends.
    bool interstitialShown = true;                     ///< What an interstitial's handler hears.
    bool login = true;                                 ///< Whether sign-in succeeds.
};

struct LocalXrOptions {
    static constexpr const char* kDefaultChannel = "desktop";
    std::string channel = kDefaultChannel;
    /// The packaged settings (files/channel_settings.json) and the data folder's override; empty: none.
    std::filesystem::path settingsFile;
    std::filesystem::path overrideFile;
    /// Set for tests: no cards, scripted answers.
    std::optional<LocalXrScript> script;
};

class LocalXrChannel : public Xr::ChannelBackend {
public:
    /// Page names IsOpen knows beside ad places.
    static constexpr const char* kPrivacyPage = "privacy";
    static constexpr const char* kAgreementPage = "agreement";
    static constexpr const char* kMoreGamesPage = "more_games";
    static constexpr const char* kExitPage = "exit";
    static constexpr const char* kLoginPage = "login";

    LocalXrChannel(LocalXrOptions options, AnalyticsLog& analytics);
    ~LocalXrChannel() override;
    LocalXrChannel(const LocalXrChannel&) = delete;
    LocalXrChannel& operator=(const LocalXrChannel&) = delete;

    std::string GetChannel() const override { return options_.channel; }
    std::string GetPrjid() const override { return settings_.projectId; }
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;

    bool IsAdReady(std::string_view place) override;
    void OpenAd(std::string_view place, Xr::PlayedHandler handler) override;
    bool IsAdBeOpenInLevel(std::string_view place, int level) override;
    void CloseAd(std::string_view place) override;
    void OpenAdYs(std::string_view place, float width, float height, float x, float y, float winSizeW,
                  float winSizeH) override;
    void OpenNativeAd(const ui::RectTransform& rect, std::string_view place) override;

    bool IsSupportExit() const override { return settings_.supportExit; }
    void OpenExitGame() override;
    bool IsMoreGameBtn() const override { return settings_.moreGames; }
    void OpenMoreGame() override;

    void Login(int kind, std::function<void(bool success)> handler) override;
    void GetUserInfo(int kind, std::function<void(bool success, const std::string& userInfo)> handler) override;

    void TJCustomEvent(std::string_view eventId) override;
    void TJCustomEvent(std::string_view eventId, std::string_view label) override;
    void TJCustomEvent(std::string_view eventId, const std::map<std::string, std::string>& values) override;

    void ApplicationExit() override;
    bool CallFun(std::string_view name, const std::vector<std::string>& arguments) override;

    const LocalXrSettings& Settings() const { return settings_; }
    /// Null unless made with a script.
    LocalXrScript* Script() { return options_.script ? &*options_.script : nullptr; }
    /// Whether a card of that ad place or page is open.
    bool IsOpen(std::string_view place) const;
    /// The root of that card (empty when none is open or nothing is drawn), for tools and tests.
    Handle<Object> CardOf(std::string_view place) const;

    struct Card;  ///< An open card: defined in local_xr.cpp.

private:
    friend class LocalXrDriver;
    void Step();
    void LayerGone();
    void Later(std::function<void()> call);
    bool EnsureLayer();
    Card* Find(std::string_view place) const;
    Card* FindId(std::uint64_t id) const;
    Card& Open(std::string place, int kind, const char* templatePath);
    void Close(Card& card, bool result, bool callHandler);
    void CloseTopModal();
    void UpdateHold();
    void Wire(Card& card);
    void OpenPage(const char* page, const char* templatePath);
    void OpenBox(std::string_view place, float left, float bottom, float width, float height);
    void ReportAd(std::string_view call, std::string_view place);

    LocalXrOptions options_;
    AnalyticsLog& analytics_;
    LocalXrSettings settings_;
    std::vector<std::unique_ptr<Card>> cards_;
    struct Pending {
        std::uint64_t frame;
        std::function<void()> call;
    };
    std::vector<Pending> pending_;
    World* world_ = nullptr;  ///< The world the layer lives in, while it does.
    Handle<Object> layer_;
    bool signedIn_ = false;
    std::string userInfo_;  ///< The signed-in user's record; never logged.
    int promo_ = 0;         ///< Which house promotion the next card shows.
    std::uint64_t lastCardId_ = 0;
};

}  // namespace hearth::sdk
