/*
 * Runs the steps that video offers share, leaving the look and the video request to the derived
 * ResetState and TakeOffer. A closed video is reported through callbackResult and then OnResult.
 * The decline button is brought up by one routine, whose handle lets a closing video or a new
 * delay stop it.
 */
#include "ui/ads/offer_mediator.h"

#include "ui/ads/ads_wraper.h"

#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

void OfferMediator::Describe(hearth::Fields& f) {
    f("key", key);
    f("progress", progress);
    f("available", available);
    f("takeOffer", takeOffer);
    f("noThanks", noThanks);
}

void OfferMediator::ShowOffer(std::string key) {
    this->key = std::move(key);
    AdsWraper::TrackRewardedOffer(this->key);
    ResetState(false);
}

void OfferMediator::Disable() {
    if (noThanks) noThanks->Owner().SetActive(false);
    if (takeOffer) takeOffer->Owner().SetActive(false);
    OnDisable();
}

void OfferMediator::WireTakeOffer() {
    // The handle is tested at the tap, since the button may outlive this widget.
    takeOffer->OnClickAction = [self = hearth::Handle<OfferMediator>(this)] {
        if (self) self->TakeOffer();
    };
}

void OfferMediator::HideNoThanks() {
    // A delay still running would show the decline over the video, and a decline then would end the offer twice.
    StopNoThanksDelay();
    if (noThanks) {
        noThanks->IsClickable(false);
        noThanks->Owner().SetActive(false);
    }
}

// Input is enabled before the outcome goes out, so a handler that blocks it again has the last
// word. An unwatched video resets the widget first, so handlers see it already set up anew.
void OfferMediator::OnCloseAds(bool played) {
    if (played) {
        HideNoThanks();
    } else {
        StopNoThanksDelay();
        ResetState(true);
    }
    UIScreens::Instance().IsInteractable(true);
    ResultMediator result = played ? ResultMediator::AdsDone : ResultMediator::AdsAbort;
    if (callbackResult) callbackResult(result);
    OnResult(result);
}

void OfferMediator::DeclineOffer() {
    // Both buttons go dead before any handler runs, so a further tap cannot report a second
    // outcome.
    if (takeOffer) takeOffer->IsClickable(false);
    if (noThanks) noThanks->IsClickable(false);
    OnDeclined();
    if (callbackResult) callbackResult(ResultMediator::NoThanks);
}

void OfferMediator::StopNoThanksDelay() { StopRoutine(noThanksDelay_); }

void OfferMediator::StartNoThanksDelay() {
    // Restarting drops the earlier wait, so the full delay counts from the latest call.
    StopNoThanksDelay();
    noThanksDelay_ = StartRoutine(ShowNoThanksDelay());
}

void OfferMediator::ArmNoThanks() {
    noThanks->IsClickable(true);
    noThanks->Owner().SetActive(true);
    noThanks->ResetState();
    noThanks->OnClickAction = [self = hearth::Handle<OfferMediator>(this)] {
        if (self) self->DeclineOffer();
    };
}

hearth::Routine OfferMediator::ShowNoThanksDelay() {
    // Needs noThanks to be set on entry; it is tested again after the wait because the button may
    // have gone meanwhile.
    noThanks->Owner().SetActive(false);
    noThanks->IsClickable(false);
    co_await hearth::WaitRealtime(NoThanksDelaySeconds());
    if (noThanks) ArmNoThanks();
}
