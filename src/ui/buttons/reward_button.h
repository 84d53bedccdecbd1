#pragma once
// The take button of a rewarded offer: it pulses and a shine sweeps across it until it is tapped. A tap runs the
// offer's action at once and shrinks the button away meanwhile.

#include "core/screens/custom_button.h"

#include "platform/scene/routine.h"
#include "platform/ui/rect_transform.h"

class RewardButton : public CustomButton {
public:
    void Describe(hearth::Fields& fields) override;
    void OnClick() override;
    /// Listens to the order bubble's start target while enabled.
    void OnEnable() override;
    void OnDisable() override;
    /// Shown, with its pulse and shine running.
    void Active() override;
    void ResetState() override;
    /// A tap without the pointer (the order bubble's way to take the offer); it stops every listener of the bubble.
    void Play();

    hearth::Handle<hearth::ui::RectTransform> blink;  ///< The shine strip.

private:
    bool Take();
    void StopLoops();
    hearth::Routine Shine();

    hearth::RoutineHandle pulse_;
    hearth::RoutineHandle shine_;
};

/// Two punches of the scale back to back, then a rest: 2.1 s a cycle, after half a second, for ever (real time).
hearth::Routine PulseLoop(hearth::Handle<hearth::Object> button);
