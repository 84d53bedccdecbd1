/*
 * Routes each ad request either to QuibKitAds or, in a development run, to AdsScreen. The run's
 * kind is asked afresh on every call, while offer tracking goes to QuibKit in both cases.
 */
#include "ui/ads/ads_wraper.h"

#include "ui/ads/ads_screen.h"

#include "services/ads/quibkit_ads.h"

#include "platform/base/statics.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"

#include <string>

namespace {
// Otherwise only the simulated ad's callback sets the flag back, so a reset in mid-ad must restore
// it here.
HEARTH_STATIC_RESET([] { AdsWraper::isAvailableAds = true; });
}  // namespace

bool AdsWraper::IsDevelopmentRun() { return Xr::Backend() == nullptr; }

void AdsWraper::TrackRewardedOffer(std::string_view place) { QuibKit::trackRewardedOffer(place); }

bool AdsWraper::IsRewardedAvailable(std::string_view place) {
    if (IsDevelopmentRun()) return isAvailableAds;
    return QuibKitAds::isRewardedAvailable(place);
}

void AdsWraper::ShowRewarded(std::string_view place, std::function<void(bool)> onCloseCallback) {
    if (!IsDevelopmentRun()) {
        QuibKitAds::showRewarded(place, std::move(onCloseCallback));
        return;
    }
    isAvailableAds = false;
    // The place is copied because the ad outlives this call and the view may not.
    AdsScreen::Instance().Show(std::string(place), [onCloseCallback = std::move(onCloseCallback)](bool result) {
        if (onCloseCallback) onCloseCallback(result);
        isAvailableAds = true;
    });
}
