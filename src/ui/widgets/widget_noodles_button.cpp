/*
 * Scales the next button in and out and switches the widget around it; one tween handle serves
 * both directions, so each call ends the other's motion.
 */
#include "ui/widgets/widget_noodles_button.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(WidgetNoodlesButton);

void WidgetNoodlesButton::Describe(hearth::Fields& f) { f("nextButton", nextButton); }

void WidgetNoodlesButton::Show(bool) {
    // A shrink still running would switch the widget off at its end.
    scale_.Kill();
    leaving_ = false;
    Owner().SetActive(true);
    if (nextButton) scale_ = nextButton->Owner().Scale(1.f, kScaleSeconds).Delay(kGrowDelay);
}

void WidgetNoodlesButton::Hide(bool) {
    scale_.Kill();
    hearth::Handle<hearth::Object> self = OwnerHandle();
    if (!nextButton) {
        Owner().SetActive(false);
        return;
    }
    leaving_ = true;
    scale_ = nextButton->Owner().Scale(0.f, kScaleSeconds).OnComplete([this, self] {
        leaving_ = false;
        if (self) self->SetActive(false);
    });
}
