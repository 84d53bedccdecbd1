/*
 * Runs the plate choice screen: its first-time tip, its touch callbacks and its next button. Show
 * resets the button and finger to scale 0 and starts the tip routine while the saved flag is
 * unset. StopHoldTutorial ends that routine and saves the flag. SetNextButtonAs sets the button's
 * look and stores its action, which a tap runs directly or, for a video offer, the offer's result
 * does. Hide shrinks the button before the screen goes, and hideTween_ lets a new Show cancel
 * that.
 */
#include "ui/screens/hud/screen_plate_switch.h"

#include "core/saves/game_data.h"
#include "core/saves/player_data.h"

#include "platform/animation/animation_system.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(ScreenPlateSwitch);

namespace {
void SetShown(const hearth::Handle<hearth::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void ScreenPlateSwitch::Describe(hearth::Fields& f) {
    f("adsMediator", adsMediator);
    f("holdtoPour", holdtoPour);
    f("finger", finger);
    f("Circle", Circle);
    f("nextButton", nextButton);
    f("_tapTutorial", _tapTutorial);
    f("_holdTutorial", _holdTutorial);
    f("_holdFinger", _holdFinger);
    f("_activeButton", _activeButton);
    f("_inactiveButton", _inactiveButton);
}

void ScreenPlateSwitch::Show(bool) {
    showing_ = true;
    hideTween_.Kill();  // a hide on its way would switch the screen off under this showing
    // The key is read before it is set: the first showing finds false and turns the hint on, and
    // later ones find true and turn it off.
    if (holdtoPour) holdtoPour->Owner().SetActive(!ZQ::GameData::GetBool(kHintShownKey));
    ZQ::GameData::SetBool(kHintShownKey, true);
    if (nextButton) {
        // A growth left from an earlier showing, perhaps still in its 1.5 s delay, would bring the
        // button back after this reset.
        hearth::tween::Kill(nextButton->OwnerHandle());
        nextButton->Owner().SetLocalScale(0.f);
    }
    if (finger) {
        hearth::tween::Kill(finger);
        finger->SetLocalScale(0.f);
    }
    _isTutorialHided = false;
    Owner().SetActive(true);
    if (!PlayerData::Instance().tutorials.Value().isShowedSwitchPlate)
        holdTutorialRoutine_ = StartRoutine(ShowTapTutorial());
}

hearth::Routine ScreenPlateSwitch::ShowTapTutorial() {
    if (_holdTutorial) _holdTutorial->Owner().SetActive(false);
    if (holdtoPour) {
        if (auto* animation = holdtoPour->Owner().Get<hearth::Animated>()) animation->SetEnabled(true);
        if (auto* group = holdtoPour->Owner().Get<hearth::ui::CanvasGroup>()) hearth::ui::FadeAlpha(*group, 1.f, 0.2f);
    }
    // The wait is as long as the hint's fade, so the finger starts to grow when the hint is fully
    // visible.
    co_await hearth::Wait(0.2f);
    if (finger) finger->Scale(1.f, 0.3f);
}

void ScreenPlateSwitch::Hide(bool) {
    // IsShowing answers false from here on, although the object stays active until the button has
    // shrunk.
    showing_ = false;
    hideTween_.Kill();
    hearth::Handle<ScreenPlateSwitch> self(this);
    // Shared by both ways out: called at once without a button, or after the 0.3 s shrink with
    // one. The handle is checked because the screen may be gone by then.
    auto finish = [self] {
        if (!self) return;
        self->_isNextButtonShowed = false;
        self->_isTutorialHided = false;
        self->Owner().SetActive(false);
    };
    if (!nextButton) {
        finish();
        return;
    }
    hearth::tween::Kill(nextButton->OwnerHandle());
    hideTween_ = nextButton->Owner().Scale(0.f, 0.3f).OnComplete(finish);
}

void ScreenPlateSwitch::OnScreenTapHandler() {
    if (OnScreenTapped) OnScreenTapped();
}

void ScreenPlateSwitch::OnScreenUpHander() {
    if (OnScreenUp) OnScreenUp();
}

void ScreenPlateSwitch::ShowHoldToPlayTutorial() {
    if (_isTapTutorialFinished && !_isInHoldTutorial) _isInHoldTutorial = true;
}

void ScreenPlateSwitch::StopHoldTutorial() {
    // The routine may still be in its wait and would grow the finger after the tip has ended.
    StopRoutine(holdTutorialRoutine_);
    hearth::Handle<ScreenPlateSwitch> self(this);
    // The saved flag is written when the fade is over, or at once with no overlay to fade. From
    // then on Show no longer starts the tip routine.
    auto done = [self] {
        if (!self) return;
        PlayerData& player = PlayerData::Instance();
        player.tutorials.Value().isShowedSwitchPlate = true;
        player.tutorials.Save();
        if (self->_holdTutorial) self->_holdTutorial->Owner().SetActive(false);
        self->ShowNextButton(false);
    };
    if (!_holdTutorial) {
        done();
        return;
    }
    hearth::tween::Kill(hearth::TweenTarget(_holdTutorial));
    hearth::ui::FadeAlpha(*_holdTutorial, 0.f, 0.3f).OnComplete(done);
}

void ScreenPlateSwitch::ShowNextButton(bool ignoreBools) {
    if (!ignoreBools && (_isNextButtonShowed || !_isTutorialHided || !_isTapTutorialFinished)) return;
    _isNextButtonShowed = true;
    // Show left the button at scale 0, so after the delay it grows from nothing to full size in
    // 0.3 s.
    if (nextButton) nextButton->Owner().Scale(1.f, 0.3f).Delay(1.5f);
}

// Clears the previous offer first, then sets the look, then the action. It can be called again for
// each plate, as every call replaces what the last one set.
void ScreenPlateSwitch::SetNextButtonAs(TypeButton type, const std::string&, std::function<void()> onClick) {
    if (adsMediator) {
        adsMediator->Disable();
        adsMediator->callbackResult = nullptr;  // a late answer of an earlier offer must not choose this plate
        adsMediator->Owner().SetActive(type == TypeButton::Ads);
    }
    SetShown(_inactiveButton, type == TypeButton::Inactive);
    SetShown(_activeButton, type == TypeButton::Active);
    // Kept as a member because a video's result comes later, when this call's parameter no longer
    // exists.
    nextAction_ = std::move(onClick);
    if (!nextButton) return;
    // An Ads button stays clickable, since its tap is what asks for the video.
    nextButton->IsClickable(type != TypeButton::Inactive);
    if (type != TypeButton::Ads) {
        nextButton->OnClickAction = nextAction_;
        return;
    }
    hearth::Handle<ScreenPlateSwitch> self(this);
    // A reward plate is chosen by the video alone: a tap on the button asks for it, as its offer's take does.
    nextButton->OnClickAction = [self] {
        if (self && self->adsMediator && self->adsMediator->takeOffer) self->adsMediator->takeOffer->OnClick();
    };
    if (adsMediator) {
        adsMediator->ShowOffer(kPlateAdPlace);
        adsMediator->callbackResult = [self](AdsMediator::ResultMediator result) {
            if (self) self->OnOfferResult(result);
        };
    }
}

void ScreenPlateSwitch::OnOfferResult(AdsMediator::ResultMediator result) {
    // With Ads, nextAction_ runs from here and not from the button's tap.
    if (result != AdsMediator::ResultMediator::AdsDone) return;  // declined or not watched: the plate stays unchosen
    if (nextAction_) nextAction_();
}
