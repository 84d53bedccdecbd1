#pragma once
// Sizes that layout groups and size fitters read. Each element has a minimum, a preferred and a flexible size per
// axis (0 = x, 1 = y): from its content (a layout group, a label's text, an image's sprite), overridden by a
// LayoutElement where one sets them.

#include "platform/scene/fields.h"
#include "platform/ui/ui_component.h"

namespace hearth::ui {

/// Content that has a size of its own. Preferred height may depend on the element's current width (wrapped text).
class LayoutContent {
public:
    virtual ~LayoutContent() = default;
    virtual void ContentSize(int axis, float& min, float& preferred) = 0;
};

struct LayoutSizes {
    float min = 0.f;
    float preferred = 0.f;
    float flexible = 0.f;
};

/// Overrides what the content says; a negative value leaves that size to the content.
class LayoutElement final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    bool ignoreLayout = false;  ///< Layout groups leave this element where it is.
    Vec2 minSize{-1.f};
    Vec2 preferredSize{-1.f};
    Vec2 flexibleSize{-1.f};  ///< Share of the space left over; above 0 lets the element grow.

protected:
    bool AffectsLayout() const override { return true; }
};

/// The sizes of an element on one axis.
LayoutSizes MeasureElement(RectTransform& element, int axis);

}  // namespace hearth::ui
