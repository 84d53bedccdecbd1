#pragma once
// The HUD of the grating, decoration and salad stages: a hold-to-pour tip with its finger, the anchor of the salad
// stage's progress bar, and the next button whose action the running stage sets.

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

class ScreenPour : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    /// The next button shrinks away, then the screen goes; showing it again meanwhile keeps it.
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    CustomButton* NextButton() const { return nextButton.Get(); }
    hearth::ui::RectTransform* SalatAnchor() const { return salatAnchor.Get(); }

    hearth::Handle<hearth::ui::Image> holdtoPour;
    hearth::Handle<hearth::Object> finger;
    hearth::Handle<hearth::Object> Circle;
    hearth::Handle<CustomButton> nextButton;
    hearth::Handle<hearth::ui::RectTransform> salatAnchor;

private:
    hearth::Routine ShowTip();

    bool showing_ = false;
    hearth::TweenHandle hideTween_;
};
