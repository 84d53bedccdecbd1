#include "ui/ads/ads_mediator.h"

#include "ui/ads/ads_wraper.h"

#include "services/ads/ad.h"

#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(AdsMediator);

namespace {
void SetShown(const hearth::Handle<hearth::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void AdsMediator::Describe(hearth::Fields& f) {
    f("key", key);
    f("progress", progress);
    f("available", available);
    f("takeOffer", takeOffer);
    f("noThanks", noThanks);
}

void AdsMediator::ShowOffer(std::string key) {
    this->key = std::move(key);
    AdsWraper::TrackRewardedOffer(this->key);
    ResetState(false);
}

void AdsMediator::Disable() {
    if (noThanks) noThanks->Owner().SetActive(false);
    if (takeOffer) takeOffer->Owner().SetActive(false);
    OnDisable();
}

void AdsMediator::ResetState(bool isCloseAds) {
    isClickAvailable = true;
    isRewardedAvailable = ZQ::AD::IsVideoReady(key, true);
    SetShown(available, isRewardedAvailable);
    SetShown(progress, !isRewardedAvailable);
    if (takeOffer) {
        takeOffer->ResetState();
        takeOffer->IsClickable(isRewardedAvailable);
        takeOffer->OnClickAction = [self = hearth::Handle<AdsMediator>(this)] {
            if (self) self->TakeOffer();
        };
        takeOffer->Owner().SetActive(isRewardedAvailable);
    }
    if (noThanks) {
        if (isCloseAds) {
            ArmNoThanks();
        } else {
            StopNoThanksDelay();
            if (takeOffer && takeOffer->Owner().ActiveSelf())
                noThanksDelay_ = StartRoutine(ShowNoThanksDelay());
            else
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
    // A delay still running would show the decline over the video, and a decline then would end the offer twice.
    StopNoThanksDelay();
    if (noThanks) {
        noThanks->IsClickable(false);
        noThanks->Owner().SetActive(false);
    }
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

void AdsMediator::OnCloseAds(bool played) {
    StopNoThanksDelay();
    if (!played) {
        ResetState(true);
    } else if (noThanks) {
        noThanks->IsClickable(false);
        noThanks->Owner().SetActive(false);
    }
    UIScreens::Instance().IsInteractable(true);
    ResultMediator result = played ? ResultMediator::AdsDone : ResultMediator::AdsAbort;
    if (callbackResult) callbackResult(result);
    OnResult(result);
}

void AdsMediator::DeclineOffer() {
    if (takeOffer) takeOffer->IsClickable(false);
    if (noThanks) noThanks->IsClickable(false);
    if (callbackResult) callbackResult(ResultMediator::NoThanks);
}

void AdsMediator::StopNoThanksDelay() { StopRoutine(noThanksDelay_); }

void AdsMediator::ArmNoThanks() {
    noThanks->IsClickable(true);
    noThanks->Owner().SetActive(true);
    noThanks->ResetState();
    noThanks->OnClickAction = [self = hearth::Handle<AdsMediator>(this)] {
        if (self) self->DeclineOffer();
    };
}

hearth::Routine AdsMediator::ShowNoThanksDelay() {
    noThanks->Owner().SetActive(false);
    noThanks->IsClickable(false);
    co_await hearth::WaitRealtime(TIME_SHOW_NO_TAHNKS);
    if (noThanks) ArmNoThanks();
}
