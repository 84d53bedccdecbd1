#pragma once
// The offer of a reward for watching a video: a take button that starts the video, a loading indicator while none
// is available, and a decline button that appears only after a few seconds of real time. The offering screen
// starts the offer with the ad's place name and hears the outcome: declined, watched, or not watched.
//
//     mediator->ShowOffer(ZQ::AdNames::Video_ResultMultiReward);
//     mediator->callbackResult = [this](AdsMediator::ResultMediator result) { ... };
//
// This variant never polls (OnLoadOffer is never raised): with no video at the offer the take button stays hidden
// and the player may decline at once. Whatever happens at a tap, the player is never left without a button: a
// video that turns out not to be there counts as one not watched, and the decline is offered at once.

#include "ui/ads/offer_mediator.h"

class AdsMediator : public OfferMediator {
public:
    /// Real seconds before the decline button shows.
    static inline float TIME_SHOW_NO_TAHNKS = 3.f;

    /// Sets the buttons for the video's availability now; after a video that was not watched (isCloseAds) the
    /// decline is offered at once.
    void ResetState(bool isCloseAds) override;

private:
    void TakeOffer() override;
    float NoThanksDelaySeconds() const override { return TIME_SHOW_NO_TAHNKS; }
};
