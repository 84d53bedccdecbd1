/*
 * Runs the offer as a loop between loading and ready. ResetState puts it in loading, Update polls
 * until a video is found and then enables the take button and launches the scale, and TakeOffer
 * either shows the video or falls back to loading. The flag isRewardedAvailable holds the state:
 * while it is false, Update keeps polling.
 */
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
// Statics outlive a single run, so the replacement check is cleared back to the platform's answer
// on reset.
HEARTH_STATIC_RESET([] { AdsMediatorVarlo::isInternetReachable = nullptr; });

void SetShown(const hearth::Handle<hearth::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void AdsMediatorVarlo::Describe(hearth::Fields& f) {
    OfferMediator::Describe(f);
    f("bonusScale", bonusScale);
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
        WireTakeOffer();
    }
    if (noThanks) {
        if (isCloseAds)
            ArmNoThanks();
        else
            StartNoThanksDelay();
    }
    OnResetState();
    UIScreens::Instance().IsInteractable(true);
}

bool AdsMediatorVarlo::VideoAvailable() const {
    bool reachable = isInternetReachable ? isInternetReachable() : hearth::app::InternetReachable();
    return reachable && AdsWraper::IsRewardedAvailable(key);
}

void AdsMediatorVarlo::Update() {
    // Polling ends once a video is found and resumes only when ResetState or a failed TakeOffer
    // clears the flag.
    if (key.empty() || isRewardedAvailable) return;
    if (progress) progress->SetLocalRotation(hearth::Euler({0.f, 0.f, -angle}));
    float now = static_cast<float>(hearth::World::Current().Now());
    // The rotation is set on every update but the angle grows only once per poll, so eight polls
    // of 45 degrees make a full turn.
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
    // Asked again at the tap, because a video found earlier may have gone since. Clearing
    // isRewardedAvailable sets Update polling again, and input is unlocked because the offer goes
    // on.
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
    // A video is there but the button is not armed, as after an earlier tap, so the lock taken
    // above is released and nothing else changes.
    if (!isClickAvailable) {
        UIScreens::Instance().IsInteractable(true);
        return;
    }
    isClickAvailable = false;
    if (takeOffer) takeOffer->IsClickable(false);
    // As in the default widget, the decline goes before the video is asked for: one that is gone by now answers
    // at once, and that answer offers the decline again.
    HideNoThanks();
    // The scale is stopped before the video is requested, so it no longer swings while the video
    // plays.
    if (bonusScale) bonusScale->Stop();
    hearth::Handle<AdsMediatorVarlo> self(this);
    AdsWraper::ShowRewarded(key, [self](bool played) {
        if (self) self->OnCloseAds(played);
    });
}

void AdsMediatorVarlo::OnDeclined() {
    if (bonusScale) bonusScale->Hide(false);
}
