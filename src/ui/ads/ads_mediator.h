#pragma once
// The offer of a reward for watching a video: a take button that starts the video, a loading indicator while none
// is available, and a decline button that appears only after a few seconds of real time. The offering screen
// starts the offer with the ad's place name and hears the outcome: declined, watched, or not watched.
//
//     mediator->ShowOffer(ZQ::AdNames::Video_ResultMultiReward);
//     mediator->callbackResult = [this](AdsMediator::ResultMediator result) { ... };
//
// This variant never polls: with no video at the offer the take button stays hidden and the player may decline at
// once. Whatever happens at a tap, the player is never left without a button: a video that turns out not to be
// there counts as one not watched, and the decline is offered at once.

#include "core/screens/custom_button.h"

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>

class AdsMediator : public hearth::Component {
public:
    enum class ResultMediator { NoThanks = 0, AdsDone = 1, AdsAbort = 2 };

    /// Real seconds before the decline button shows.
    static inline float TIME_SHOW_NO_TAHNKS = 3.f;

    void Describe(hearth::Fields& fields) override;

    /// Reports the offer and sets the widget up afresh for it.
    void ShowOffer(std::string key);
    /// Hides both buttons; a decline delay that runs still ends by showing its button.
    void Disable();
    void SetKey(std::string key) { this->key = std::move(key); }
    void SetAction(std::function<void(ResultMediator)> action) { callbackResult = std::move(action); }

    /// Sets the buttons for the video's availability now; after a video that was not watched (isCloseAds) the
    /// decline is offered at once.
    void ResetState(bool isCloseAds);

    std::string key;
    hearth::Handle<hearth::Object> progress;   ///< The loading indicator.
    hearth::Handle<hearth::Object> available;  ///< Shown while a video is available.
    hearth::Handle<CustomButton> takeOffer;
    hearth::Handle<CustomButton> noThanks;  ///< None: the offer cannot be declined.
    bool isRewardedAvailable = false;
    bool isClickAvailable = false;
    std::function<void(ResultMediator)> callbackResult;

    hearth::Event<> OnDisable;
    hearth::Event<> OnLoadOffer;  ///< Never raised by this variant.
    hearth::Event<> OnResetState;
    hearth::Event<ResultMediator> OnResult;

private:
    void TakeOffer();
    void DeclineOffer();
    void OnCloseAds(bool played);
    void StopNoThanksDelay();
    void ArmNoThanks();
    hearth::Routine ShowNoThanksDelay();

    hearth::RoutineHandle noThanksDelay_;
};
