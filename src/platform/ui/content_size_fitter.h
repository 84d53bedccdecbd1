#pragma once
// Sizes its element to its content (its layout group's, its label's or its image's sizes), per axis. The width
// is settled before the height, so wrapped text grows downwards.

#include "platform/scene/fields.h"
#include "platform/ui/ui_component.h"

namespace hearth::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    /// Sets the element's size delta for a parent of the given size; the layout pass calls it.
    void Apply(Vec2 parentSize);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

protected:
    bool AffectsLayout() const override { return true; }
};

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::FitMode, Unconstrained, MinSize, PreferredSize);
