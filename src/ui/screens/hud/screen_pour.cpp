/*
 * Shows a pouring stage's hint, finger and next button, and takes them away again. Show puts the
 * hint and finger back to invisible, switches the screen on, schedules the button's growth and
 * starts ShowTip, which fades the hint in. Hide shrinks the button and then switches the object
 * off, through a tween that a new Show cancels.
 */
#include "ui/screens/hud/screen_pour.h"

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(ScreenPour);

void ScreenPour::Describe(hearth::Fields& f) {
    f("holdtoPour", holdtoPour);
    f("finger", finger);
    f("Circle", Circle);
    f("nextButton", nextButton);
    f("salatAnchor", salatAnchor);
}

void ScreenPour::Show(bool) {
    showing_ = true;
    hideTween_.Kill();  // a hide on its way would switch the screen off under this showing
    if (holdtoPour) {
        hearth::tween::Kill(hearth::TweenTarget(holdtoPour));
        holdtoPour->color = hearth::Color(1.f, 1.f, 1.f, 0.f);
        // Words on the hint fade in with it.
        if (auto* group = holdtoPour->Owner().Get<hearth::ui::CanvasGroup>()) {
            hearth::tween::Kill(hearth::TweenTarget(group));
            group->alpha = 0.f;
        }
    }
    if (finger) {
        hearth::tween::Kill(finger);
        finger->SetLocalScale(0.f);
    }
    Owner().SetActive(true);
    if (nextButton) {
        // Hide's shrink and this growth act on the same scale, so the older one is stopped first.
        hearth::tween::Kill(nextButton->OwnerHandle());
        nextButton->Owner().Scale(1.f, 0.3f).Delay(1.5f);
    }
    StartRoutine(ShowTip());
}

hearth::Routine ScreenPour::ShowTip() {
    if (holdtoPour) {
        hearth::ui::FadeAlpha(*holdtoPour, 1.f, 0.4f);
        if (auto* group = holdtoPour->Owner().Get<hearth::ui::CanvasGroup>()) hearth::ui::FadeAlpha(*group, 1.f, 0.4f);
    }
    // The finger starts halfway through the hint's 0.4 s fade and is full size at 0.5 s.
    co_await hearth::Wait(0.2f);
    if (finger) finger->Scale(1.f, 0.3f);
}

void ScreenPour::Hide(bool) {
    showing_ = false;
    hideTween_.Kill();
    // The tween holds a handle to the object, checked at the end because the object may be gone by
    // then.
    hearth::Handle<hearth::Object> self = OwnerHandle();
    if (!nextButton) {
        Owner().SetActive(false);
        return;
    }
    hearth::tween::Kill(nextButton->OwnerHandle());
    hideTween_ = nextButton->Owner().Scale(0.f, 0.3f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}
