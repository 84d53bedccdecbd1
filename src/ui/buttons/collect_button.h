#pragma once
// The idle room's collect button: it shows the money waiting as "+N" and pulses while it is shown. Whether it may
// pay is the caller's flag; the button never reads it.

#include "core/screens/custom_button.h"

#include "platform/scene/routine.h"
#include "platform/ui/label.h"

class CollectButton : public CustomButton {
public:
    void Describe(hearth::Fields& fields) override;

    /// "+N", the count cut toward zero.
    void SetMoneyCount(float count);
    /// Shown, popping in, and pulsing.
    void Show();
    /// Shrinks away in 0.4 s, then switched off.
    void Hide();

    bool IsInteractible() const { return _isInteractible; }
    void IsInteractible(bool interactible) { _isInteractible = interactible; }

    hearth::Handle<hearth::ui::Label> moneyCount;

private:
    bool _isInteractible = true;
    hearth::RoutineHandle pulse_;
};
