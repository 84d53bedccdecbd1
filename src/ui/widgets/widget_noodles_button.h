#pragma once
// The noodle machine's next button: it grows in a moment after the widget shows, so that the player first sees the
// noodles land, and shrinks away before the widget switches off. Showing again while it shrinks keeps it on.

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

class WidgetNoodlesButton : public hearth::Component, public IScreenElement {
public:
    static constexpr float kGrowDelay = 1.5f;
    static constexpr float kScaleSeconds = 0.3f;

    void Describe(hearth::Fields& fields) override;

    /// Both ignore `immediately`.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf() && !leaving_; }

    CustomButton* NextButton() const { return nextButton.Get(); }

    hearth::Handle<CustomButton> nextButton;

private:
    hearth::TweenHandle scale_;
    bool leaving_ = false;
};
