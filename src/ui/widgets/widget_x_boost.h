#pragma once
// The rolling stage's speed meter: "x2", "x3", ... with a bar that fills toward the next step. A step up pops the
// meter and takes the step's colour; when a step is reached the bar drains to what is left over instead of
// jumping, so the player sees the step pass.

#include "ui/widgets/hud_slide.h"

#include "core/screens/screen_element.h"

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <vector>

class WidgetXBoost : public hearth::Component, public IScreenElement {
public:
    static constexpr float kAwayY = 200.f;
    static constexpr int kColourRepeats = 12;

    void Describe(hearth::Fields& fields) override;
    /// The colour list, repeated.
    void Awake() override;

    /// Slides in at step one with an empty bar (nothing on a bonus level that is not a roll). The last step seen is
    /// kept.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return slide_.Showing(Owner()); }

    /// The speed value, every frame: its whole part is the step, the rest the bar. Nothing while the meter is off.
    void SetProgressValue(float value);
    float ProgressFillAmount() const { return _progressFill ? _progressFill->fillAmount : 0.f; }
    float CurrentX() const { return _currentX; }
    bool IsInResetProcess() const { return _isInResetProcess; }

    std::vector<hearth::Color> _xColors;  ///< One per step.
    hearth::Handle<hearth::ui::Image> _progressFill;
    hearth::Handle<hearth::ui::Label> _xValue;
    hearth::Handle<hearth::ui::Label> _xTitle;
    hearth::Handle<hearth::ui::RectTransform> _xDisplayInfo;  ///< Pops on a step up.
    float _speedOfFillReset = 4.f;                            ///< Bar units per second.

private:
    void Paint(int index);
    hearth::Routine DrainTo(float target);

    std::vector<hearth::Color> _xAllColors;
    bool _isInResetProcess = false;
    float _currentX = 0.f;
    hearth::RoutineHandle reset_;
    HudSlide slide_;
};
