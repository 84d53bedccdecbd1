#pragma once
// What both video-offer widgets share: the take and decline buttons, the loading indicator, the decline that shows
// only after a few seconds of real time, and the outcome reported once the video has closed. Each widget decides
// for itself when a video counts as there and what a tap on the take button does.

#include "core/screens/custom_button.h"

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>

class OfferMediator : public hearth::Component {
public:
    enum class ResultMediator { NoThanks = 0, AdsDone = 1, AdsAbort = 2 };

    void Describe(hearth::Fields& fields) override;

    /// Reports the offer and sets the widget up afresh for it.
    void ShowOffer(std::string key);
    /// Hides both buttons; a decline delay that runs still ends by showing its button.
    void Disable();
    void SetKey(std::string key) { this->key = std::move(key); }
    void SetAction(std::function<void(ResultMediator)> action) { callbackResult = std::move(action); }
    virtual void ResetState(bool isCloseAds) = 0;

    std::string key;
    hearth::Handle<hearth::Object> progress;   ///< The loading indicator.
    hearth::Handle<hearth::Object> available;  ///< Shown while a video is available.
    hearth::Handle<CustomButton> takeOffer;
    hearth::Handle<CustomButton> noThanks;  ///< None: the offer cannot be declined.
    bool isRewardedAvailable = false;
    bool isClickAvailable = false;
    std::function<void(ResultMediator)> callbackResult;

    hearth::Event<> OnDisable;
    hearth::Event<> OnLoadOffer;  ///< A tap found no video (only a widget that keeps asking for one).
    hearth::Event<> OnResetState;
    hearth::Event<ResultMediator> OnResult;

protected:
    virtual void TakeOffer() = 0;
    /// Real seconds before the decline button shows.
    virtual float NoThanksDelaySeconds() const = 0;
    /// Called at a decline, before the outcome is reported.
    virtual void OnDeclined() {}

    /// Points the take button's tap at TakeOffer.
    void WireTakeOffer();
    /// The decline hidden and dead, with any delay that would show it stopped.
    void HideNoThanks();
    void OnCloseAds(bool played);
    void StopNoThanksDelay();
    void StartNoThanksDelay();
    void ArmNoThanks();

private:
    void DeclineOffer();
    hearth::Routine ShowNoThanksDelay();

    hearth::RoutineHandle noThanksDelay_;
};
