#pragma once
// The overlays that teach one gesture each: a group of canvas groups with a hand that shows the move. The stations
// show and hide them; the money-collect one is run by the customer rating at the level's end, and also eases game
// time to a stop while it teaches. Their fades run on game time.
//
//     UIScreens::Instance().GetElement<WidgetTutorialSoup>()->Show(false);

#include "core/screens/screen_element.h"

#include "platform/animation/animator.h"
#include "platform/motion/curve.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <vector>

/// What the six overlays share: fading their groups in on show and out on hide, then switching off.
class TutorialOverlay : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    /// Switches on and fades every group in over 0.5 s; a hide still under way is cancelled.
    void Show(bool immediately) override;
    /// At once switches off; otherwise fades every group out over 0.4 s and then switches off.
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    std::vector<hearth::Handle<hearth::ui::CanvasGroup>> _canvasGroups;
    hearth::Handle<hearth::ui::RectTransform> _touchOnFinger;

protected:
    void FadeIn();
    /// Fades out; `then` runs once every group has faded (at once when there are none).
    void FadeOut(std::function<void()> then);
    void SwitchOff();
    bool showing_ = false;

private:
    hearth::TweenHandle hiding_;
};

/// The overlays with a hand animation, and the two flags the money-collect one drives.
class AnimatedTutorialOverlay : public TutorialOverlay {
public:
    void Describe(hearth::Fields& fields) override;
    bool IsInHideProcess() const { return _isInHideProcess; }
    bool IsReadyToSwipe() const { return _isReadyToSwipe; }

    hearth::Handle<hearth::Animator> _handAnimator;
    bool _isInHideProcess = false;
    bool _isReadyToSwipe = false;
};

/// Tap the fish: the finger pulses while it shows.
class WidgetTutorialFishCutting : public TutorialOverlay {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsInHideProcess() const { return _isInHideProcess; }
    bool IsReadyToSwipe() const { return _isReadyToSwipe; }

    bool _isInHideProcess = false;
    bool _isReadyToSwipe = false;

private:
    hearth::TweenHandle fingerPulse_;
};

/// Hold to squeeze the noodles; showing it marks the noodle tip as seen (saved with the record's next save).
class WidgetTutorialNoodles : public AnimatedTutorialOverlay {
public:
    void Show(bool immediately) override;
};

/// Drag the food over the grater.
class WidgetTutorialRubbing : public TutorialOverlay {
public:
    void Describe(hearth::Fields& fields) override;

    hearth::Handle<hearth::Animator> _handAnimator;
};

/// Hold to pour the broth; showing it marks the soup tip as seen.
class WidgetTutorialSoup : public AnimatedTutorialOverlay {
public:
    void Show(bool immediately) override;
};

/// Flick the noodle box's flaps shut; showing it marks the box tip as seen.
class WidgetTutorialWokOpen : public AnimatedTutorialOverlay {
public:
    void Show(bool immediately) override;
};

/// Swipe the emojis for their coins: time eases to a stop, the hand visits the emojis one by one, and hiding lets
/// time run again.
class WidgetTutorialMoneyCollect : public AnimatedTutorialOverlay {
public:
    /// Set to 1 whenever the overlay shows.
    static constexpr const char* SHOWN_KEY = "MoneyTutorial";

    void Describe(hearth::Fields& fields) override;
    /// Holds the ease of time while a dialog holds game time.
    void Update() override;
    /// Fades in and eases game time from where it is to 0 over `_timeScalingDuration` real seconds.
    void Show(bool immediately) override;
    /// At once: off, and full speed. Otherwise fades out while time eases back to 1 over half the duration.
    void Hide(bool immediately) override;
    /// Once time has stopped, the hand visits the emojis in turn, for as long as the overlay shows.
    void MoveHand(std::vector<hearth::Handle<hearth::ui::RectTransform>> emojis);

    hearth::Curve _timeCurve;  ///< Easing of the time ramps.
    hearth::Handle<hearth::ui::RectTransform> _handToSliceTransform;
    float _timeScalingDuration = 1.f;  ///< Real seconds.
    std::vector<hearth::Handle<hearth::ui::RectTransform>> _emojis;

private:
    /// Eases game time to `target`, marking the overlay as in its hide process meanwhile.
    void ChangeTimeScale(float target, float seconds, std::function<void()> then);
    hearth::Routine WaitThenMoveHand();
    hearth::Routine HandLoop();
    /// The emoji at or after `index` (in turn) that still exists, or none.
    hearth::ui::RectTransform* EmojiFrom(std::size_t& index) const;
    void StopHand();

    hearth::TweenHandle timeTween_;
    hearth::TweenHandle handTween_;
    hearth::RoutineHandle waitRoutine_;
    hearth::RoutineHandle handRoutine_;
};
