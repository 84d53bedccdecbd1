/*
 * Forwards rewarded calls to ZQ::AD and answers interstitial calls on the spot.
 */
#include "services/ads/quibkit_ads.h"

#include "services/ads/ad.h"

bool QuibKitAds::isRewardedAvailable(std::string_view place) { return ZQ::AD::IsVideoReady(place, true); }

void QuibKitAds::showRewarded(std::string_view place, std::function<void(bool)> onCloseCallback) {
    // Captures a copy, because the original callback is moved into the call below and only one of
    // the two runs.
    auto onNotReady = [onCloseCallback] {
        if (onCloseCallback) onCloseCallback(false);
    };
    ZQ::AD::ReadyThenOpenVideo(place, std::move(onCloseCallback), std::move(onNotReady));
}

bool QuibKitAds::showInterstitial(std::string_view, std::function<void()> onCloseCallback) {
    if (onCloseCallback) onCloseCallback();
    return true;
}
