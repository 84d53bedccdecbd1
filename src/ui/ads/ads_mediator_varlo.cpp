#include "ui/ads/ads_mediator_varlo.h"

#include "ui/ads/ads_wraper.h"
#include "ui/widgets/widget_bonus_scale.h"

#include "core/screens/ui_screens.h"

#include "platform/app/application.h"
#include "platform/base/statics.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(AdsMediatorVarlo);

namespace {
HEARTH_STATIC_RESET([] { AdsMediatorVarlo::isInternetReachable = nullptr; });

void SetShown(const hearth::Handle<hearth::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void AdsMediatorVarlo::Describe(hearth::Fields& f) {
    f("key", key);
    f("progress", progress);
    f("available", available);
    f("takeOffer", takeOffer);
    f("noThanks", noThanks);
    f("bonusScale", bonusScale);
}

void AdsMediatorVarlo::ShowOffer(std::string key) {
    this->key = std::move(key);
    AdsWraper::TrackRewardedOffer(this->key);
    ResetState(false);
}

void AdsMediatorVarlo::Disable() {
    if (noThanks) noThanks->Owner().SetActive(false);
    if (takeOffer) takeOffer->Owner().SetActive(false);
    OnDisable();
}

void AdsMediatorVarlo::ResetState(bool isCloseAds) {
    isRewardedAvailable = false;
    isClickAvailable = false;
    SetShown(available, false);
    SetShown(progress, true);
    if (takeOffer) {
        takeOffer->Owner().SetActive(true);
        takeOffer->ResetState();
        takeOffer->IsClickable(false);
        takeOffer->OnClickAction = [self = hearth::Handle<AdsMediatorVarlo>(this)] {
            if (self) self->TakeOffer();
        };
    }
    if (noThanks) {
        if (isCloseAds) {
            ArmNoThanks();
        } else {
            StopNoThanksDelay();
            noThanksDelay_ = StartRoutine(ShowNoThanksDelay());
        }
    }
    OnResetState();
    UIScreens::Instance().IsInteractable(true);
}

bool AdsMediatorVarlo::VideoAvailable() const {
    bool reachable = isInternetReachable ? isInternetReachable() : hearth::app::InternetReachable();
    return reachable && AdsWraper::IsRewardedAvailable(key);
}

void AdsMediatorVarlo::Update() {
    if (key.empty() || isRewardedAvailable) return;
    if (progress) progress->SetLocalRotation(hearth::Euler({0.f, 0.f, -angle}));
    float now = static_cast<float>(hearth::World::Current().Now());
    if (now - time <= 0.1f) return;
    angle += 45.f;
    time = now;
    if (VideoAvailable()) {
        if (takeOffer) takeOffer->IsClickable(true);
        isRewardedAvailable = true;
        isClickAvailable = true;
        SetShown(available, true);
        SetShown(progress, false);
        if (bonusScale) {
            bonusScale->Show(false);
            bonusScale->Launch();
        }
    } else if (bonusScale) {
        bonusScale->Hide(true);
    }
}

void AdsMediatorVarlo::TakeOffer() {
    UIScreens::Instance().IsInteractable(false);
    if (!VideoAvailable()) {
        isRewardedAvailable = false;
        isClickAvailable = false;
        SetShown(available, false);
        SetShown(progress, true);
        if (takeOffer) {
            takeOffer->ResetState();
            takeOffer->IsClickable(false);
        }
        UIScreens::Instance().IsInteractable(true);
        OnLoadOffer();
        return;
    }
    if (!isClickAvailable) {
        UIScreens::Instance().IsInteractable(true);
        return;
    }
    isClickAvailable = false;
    if (takeOffer) takeOffer->IsClickable(false);
    // As in the default widget, the decline goes before the video is asked for: one that is gone by now answers
    // at once, and that answer offers the decline again.
    // A delay still running would show the decline over the video, and a decline then would end the offer twice.
    StopNoThanksDelay();
    if (noThanks) {
        noThanks->IsClickable(false);
        noThanks->Owner().SetActive(false);
    }
    if (bonusScale) bonusScale->Stop();
    hearth::Handle<AdsMediatorVarlo> self(this);
    AdsWraper::ShowRewarded(key, [self](bool played) {
        if (self) self->OnCloseAds(played);
    });
}

void AdsMediatorVarlo::OnCloseAds(bool played) {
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

void AdsMediatorVarlo::DeclineOffer() {
    if (takeOffer) takeOffer->IsClickable(false);
    if (noThanks) noThanks->IsClickable(false);
    if (bonusScale) bonusScale->Hide(false);
    if (callbackResult) callbackResult(ResultMediator::NoThanks);
}

void AdsMediatorVarlo::StopNoThanksDelay() { StopRoutine(noThanksDelay_); }

void AdsMediatorVarlo::ArmNoThanks() {
    noThanks->IsClickable(true);
    noThanks->Owner().SetActive(true);
    noThanks->ResetState();
    noThanks->OnClickAction = [self = hearth::Handle<AdsMediatorVarlo>(this)] {
        if (self) self->DeclineOffer();
    };
}

hearth::Routine AdsMediatorVarlo::ShowNoThanksDelay() {
    noThanks->Owner().SetActive(false);
    noThanks->IsClickable(false);
    co_await hearth::WaitRealtime(TIME_SHOW_NO_TAHNKS);
    if (noThanks) ArmNoThanks();
}
