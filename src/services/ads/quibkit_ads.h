#pragma once
// The publisher SDK's rewarded and interstitial calls as this game answers them. The publisher shows no ads of its
// own here: a rewarded video goes through the channel's ad layer, and an interstitial shows nothing and is over at
// once. Game code that would ask the publisher SDK for an ad asks these.

#include <functional>
#include <string_view>

struct QuibKitAds {
    QuibKitAds() = delete;

    /// Whether the channel has the video, tested for the UI (a yes counts as a video shown).
    static bool isRewardedAvailable(std::string_view place);
    /// Shows the channel's video; onCloseCallback learns whether it was watched, and gets false at once when none
    /// is ready.
    static void showRewarded(std::string_view place, std::function<void(bool watched)> onCloseCallback);
    /// Shows nothing: runs onCloseCallback, when given, inside the call, and answers true.
    static bool showInterstitial(std::string_view place, std::function<void()> onCloseCallback = {});
};
