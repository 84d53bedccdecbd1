/*
 * Switches stage HUDs on and off; the plain ones do so at once, using StageHud as it is.
 * ScreenFishCleaning adds a bar that grows in and shrinks away. Its barTween_ holds either
 * movement, so a new Show or Hide replaces the one under way.
 */
#include "ui/screens/hud/stage_hud.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(ScreenRollGameplay);
HEARTH_COMPONENT(ScreenSashimiGameplay);
HEARTH_COMPONENT(ScreenNigiriGameplay);
HEARTH_COMPONENT(ScreenNoodlesGameplay);
HEARTH_COMPONENT(ScreenFishCleaning);

void StageHud::Describe(hearth::Fields& f) {
    f("_progressBarTransform", _progressBarTransform);
    f("_keysTargetTransform", _keysTargetTransform);
    f("_closedDisplayKeyColor", _closedDisplayKeyColor);
}

void StageHud::Show(bool) { Owner().SetActive(true); }
void StageHud::Hide(bool) { Owner().SetActive(false); }

void ScreenFishCleaning::Describe(hearth::Fields& f) {
    // The base fields are described here too, or this screen would lose its anchors and key
    // colour.
    StageHud::Describe(f);
    f("progressBar", progressBar);
    f("progressBarFill", progressBarFill);
}

void ScreenFishCleaning::Show(bool) {
    showing_ = true;
    barTween_.Kill();  // a hide still shrinking the bar would switch the screen off under the new showing
    Owner().SetActive(true);
    // The bar starts empty at each showing, whatever amount the last one ended with.
    SetProgressBarFillAmount(0.f);
    if (progressBar) barTween_ = progressBar->Owner().Scale(1.f, 0.4f);
}

void ScreenFishCleaning::Hide(bool immediately) {
    showing_ = false;
    barTween_.Kill();
    // With no bar to shrink, a hide that is not immediate also switches the screen off at once.
    if (immediately || !progressBar) {
        Owner().SetActive(false);
        return;
    }
    hearth::Handle<hearth::Object> self = OwnerHandle();
    barTween_ = progressBar->Owner().Scale(0.f, 0.4f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void ScreenFishCleaning::SetProgressBarFillAmount(float amount) {
    if (progressBarFill) progressBarFill->fillAmount = amount;
}
