#pragma once
// The slicing orders' start-level button: a knife's line runs across it, and its two halves drift apart while the
// level starts. Both halves return to where they were recorded each time the button is enabled.

#include "ui/buttons/start_level_button.h"

#include "platform/math/types.h"
#include "platform/motion/curve.h"
#include "platform/ui/image.h"

class SliceButton : public StartLevelButton {
public:
    void Describe(hearth::Fields& fields) override;
    /// Records where the halves rest.
    void Awake() override;

    hearth::Handle<hearth::ui::Image> fxLine;  ///< The cut line, a horizontal fill.
    hearth::Handle<hearth::ui::RectTransform> fxBoubles;
    hearth::Handle<hearth::ui::RectTransform> topImage;
    hearth::Handle<hearth::ui::RectTransform> bottomImage;
    hearth::Curve animCurve;  ///< Easing of the halves' drift.
    hearth::Vec3 topButtonPartStartPos{0.f};
    hearth::Quat topButtonPartStartRot{1.f, 0.f, 0.f, 0.f};

protected:
    void ResetLook() override;
    hearth::Routine Animate() override;
    Sounds::Slot Sounds::* StartSound() const override { return &Sounds::startSlice; }

private:
    void Drift(hearth::ui::RectTransform& half, hearth::Vec2 by, float degrees);

    // The bottom half is put back as well, so that every start cuts the same button.
    hearth::Vec3 bottomButtonPartStartPos{0.f};
    hearth::Quat bottomButtonPartStartRot{1.f, 0.f, 0.f, 0.f};
};
