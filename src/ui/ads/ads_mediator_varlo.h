#pragma once
// The offer widget of the swinging-multiplier order result. Unlike the default widget it keeps asking for a video
// (every 0.1 s of game time, turning its loading indicator a step each time) and, once one is there, swings the
// multiplier scale the video would apply. It asks for videos through the publisher's ad calls.

#include "ui/ads/ads_mediator.h"

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>

class WidgetBonusScale;

class AdsMediatorVarlo : public hearth::Component {
public:
    using ResultMediator = AdsMediator::ResultMediator;

    static inline float TIME_SHOW_NO_TAHNKS = 3.f;  ///< Real seconds before the decline button shows.
    /// Whether a request could leave the machine; the platform's answer unless a test hands in its own.
    static inline bool (*isInternetReachable)() = nullptr;

    void Describe(hearth::Fields& fields) override;
    void Update() override;

    void ShowOffer(std::string key);
    /// Hides both buttons; a decline delay that runs still ends by showing its button.
    void Disable();
    void SetKey(std::string key) { this->key = std::move(key); }
    void SetAction(std::function<void(ResultMediator)> action) { callbackResult = std::move(action); }
    /// Back to loading: the take button shown but dead until a video is found.
    void ResetState(bool isCloseAds);

    std::string key;
    hearth::Handle<hearth::Object> progress;
    hearth::Handle<hearth::Object> available;
    hearth::Handle<CustomButton> takeOffer;
    hearth::Handle<CustomButton> noThanks;
    hearth::Handle<WidgetBonusScale> bonusScale;
    bool isRewardedAvailable = false;
    bool isClickAvailable = false;
    std::function<void(ResultMediator)> callbackResult;
    float angle = 0.f;  ///< Degrees the loading indicator has turned.
    float time = 0.f;   ///< Game time of its last step.

    hearth::Event<> OnDisable;
    hearth::Event<> OnLoadOffer;  ///< A tap found no video.
    hearth::Event<> OnResetState;
    hearth::Event<ResultMediator> OnResult;

private:
    bool VideoAvailable() const;
    void TakeOffer();
    void DeclineOffer();
    void OnCloseAds(bool played);
    void StopNoThanksDelay();
    void ArmNoThanks();
    hearth::Routine ShowNoThanksDelay();

    hearth::RoutineHandle noThanksDelay_;
};
