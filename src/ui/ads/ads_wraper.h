#pragma once
// The offer widgets' way to the ads and the offer analytics. A development run with no channel SDK behind it plays
// a simulated ad of its own (AdsScreen) in place of a real one.

#include <functional>
#include <string_view>

struct AdsWraper {
    AdsWraper() = delete;

    /// The simulated availability of a development run: false while its simulated ad plays.
    static inline bool isAvailableAds = true;

    /// A development run: no channel SDK is installed.
    static bool IsDevelopmentRun();

    static void TrackRewardedOffer(std::string_view place);
    static bool IsRewardedAvailable(std::string_view place);
    /// onCloseCallback learns whether the video was watched to its reward.
    static void ShowRewarded(std::string_view place, std::function<void(bool watched)> onCloseCallback);
};
