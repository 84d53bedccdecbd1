#pragma once
// The offer widget of the swinging-multiplier order result. Unlike the default widget it keeps asking for a video
// (every 0.1 s of game time, turning its loading indicator a step each time) and, once one is there, swings the
// multiplier scale the video would apply. It asks for videos through the publisher's ad calls.

#include "ui/ads/offer_mediator.h"

class WidgetBonusScale;

class AdsMediatorVarlo : public OfferMediator {
public:
    static inline float TIME_SHOW_NO_TAHNKS = 3.f;  ///< Real seconds before the decline button shows.
    /// Whether a request could leave the machine; the platform's answer unless a test hands in its own.
    static inline bool (*isInternetReachable)() = nullptr;

    void Describe(hearth::Fields& fields) override;
    void Update() override;

    /// Back to loading: the take button shown but dead until a video is found.
    void ResetState(bool isCloseAds) override;

    hearth::Handle<WidgetBonusScale> bonusScale;
    float angle = 0.f;  ///< Degrees the loading indicator has turned.
    float time = 0.f;   ///< Game time of its last step.

private:
    bool VideoAvailable() const;
    void TakeOffer() override;
    float NoThanksDelaySeconds() const override { return TIME_SHOW_NO_TAHNKS; }
    void OnDeclined() override;
};
