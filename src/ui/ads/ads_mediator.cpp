/*
 * Sets the offer's buttons from a single check of the video's availability, then on a tap locks
 * input, requests the video and passes its outcome to OnCloseAds.
 */
#include "ui/ads/ads_mediator.h"

#include "services/ads/ad.h"

#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(AdsMediator);

namespace {
void SetShown(const hearth::Handle<hearth::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void AdsMediator::ResetState(bool isCloseAds) {
    isClickAvailable = true;
    isRewardedAvailable = ZQ::AD::IsVideoReady(key, true);
    SetShown(available, isRewardedAvailable);
    SetShown(progress, !isRewardedAvailable);
    if (takeOffer) {
        takeOffer->ResetState();
        takeOffer->IsClickable(isRewardedAvailable);
        WireTakeOffer();
        takeOffer->Owner().SetActive(isRewardedAvailable);
    }
    // The decline is delayed only while the take button is showing. With no video there is nothing
    // else to tap, so any running delay is stopped and the decline is offered at once.
    if (noThanks) {
        if (isCloseAds) {
            ArmNoThanks();
        } else if (takeOffer && takeOffer->Owner().ActiveSelf()) {
            StartNoThanksDelay();
        } else {
            StopNoThanksDelay();
            ArmNoThanks();
        }
    }
    OnResetState();
    UIScreens::Instance().IsInteractable(true);
}

void AdsMediator::TakeOffer() {
    if (!isRewardedAvailable || !isClickAvailable) return;
    UIScreens::Instance().IsInteractable(false);
    isClickAvailable = false;
    if (takeOffer) takeOffer->IsClickable(false);
    // The decline goes before the video is asked for: a video that is not there answers at once, and that answer
    // offers the decline again.
    HideNoThanks();
    // The answer may come after this widget is gone; the handle then tests empty and the answer is
    // dropped.
    hearth::Handle<AdsMediator> self(this);
    ZQ::AD::ReadyThenOpenVideo(
        key,
        [self](bool played) {
            if (self) self->OnCloseAds(played);
        },
        [self] {
            if (self) self->OnCloseAds(false);
        });
}
