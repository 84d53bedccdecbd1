#pragma once
// The plate choice: the whole screen takes the taps that drop the next plate, a tip shows how on a player's first
// plate choice, and the next button takes one of three looks: greyed, go, or a video offer for a reward plate,
// whose action then runs only once the video was watched.

#include "ui/ads/ads_mediator.h"

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <string>

class ScreenPlateSwitch : public hearth::Component,
                          public IScreenElement,
                          public hearth::ui::PointerDownHandler,
                          public hearth::ui::PointerUpHandler {
public:
    enum class TypeButton { Inactive = 0, Active = 1, Ads = 2 };
    static constexpr const char* kPlateAdPlace = "dj_vozu";
    static constexpr const char* kHintShownKey = "haveShow_SwitchPlate";

    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    /// The screen's own touch area: a press anywhere that no button takes.
    void OnPointerDown(const hearth::ui::PointerEvent&) override { OnScreenTapHandler(); }
    void OnPointerUp(const hearth::ui::PointerEvent&) override { OnScreenUpHander(); }
    void OnScreenTapHandler();
    void OnScreenUpHander();

    void FinishTutorilTap() { _isTapTutorialFinished = true; }
    void ShowHoldToPlayTutorial();
    /// Ends the tip for good and offers the next button.
    void StopHoldTutorial();
    /// Grows the next button in after 1.5 s: forced, or once the tips are done.
    void ShowNextButton(bool ignoreBools);
    /// The next button's look and action. `key` is not used: a reward plate's video is always the plate offer.
    void SetNextButtonAs(TypeButton type, const std::string& key, std::function<void()> onClick);

    AdsMediator* GetAdsMediator() const { return adsMediator.Get(); }
    CustomButton* NextButton() const { return nextButton.Get(); }

    std::function<void()> OnScreenTapped;
    std::function<void()> OnScreenUp;
    std::function<void()> OnScreenDrag;  ///< Never raised.

    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<hearth::ui::Image> holdtoPour;
    hearth::Handle<hearth::Object> finger;
    hearth::Handle<hearth::Object> Circle;
    hearth::Handle<CustomButton> nextButton;
    hearth::Handle<hearth::ui::CanvasGroup> _tapTutorial;
    hearth::Handle<hearth::ui::CanvasGroup> _holdTutorial;
    hearth::Handle<hearth::ui::RectTransform> _holdFinger;
    hearth::Handle<hearth::Object> _activeButton;
    hearth::Handle<hearth::Object> _inactiveButton;
    bool _isNextButtonShowed = false;
    bool _isTutorialHided = false;
    bool _isInHoldTutorial = false;
    bool _isTapTutorialFinished = false;

private:
    hearth::Routine ShowTapTutorial();
    void OnOfferResult(AdsMediator::ResultMediator result);

    bool showing_ = false;
    std::function<void()> nextAction_;
    hearth::RoutineHandle holdTutorialRoutine_;
    hearth::TweenHandle hideTween_;
};

HEARTH_ENUM_NAMES(ScreenPlateSwitch::TypeButton, Inactive, Active, Ads);
