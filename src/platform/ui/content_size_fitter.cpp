/*
 * Measures the element's content on each fitted axis and stores the size delta that gives it that
 * size.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_element.h"

namespace hearth::ui {

HEARTH_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontalFit", horizontalFit);
    fields("verticalFit", verticalFit);
}

void ContentSizeFitter::Apply(Vec2 parentSize) {
    RectTransform& element = Element();
    Vec2 sizeDelta = element.SizeDelta();
    Vec2 span = parentSize * (element.AnchorMax() - element.AnchorMin());
    FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        LayoutSizes s = MeasureElement(element, axis);
        float want = modes[axis] == FitMode::MinSize ? s.min : s.preferred;
        // The anchors already span part of the parent. Stretched over a parent 1000 wide, content
        // wanting 300 gets a delta of -700. An unconstrained axis keeps its old delta.
        sizeDelta[axis] = want - span[axis];
        // The height of wrapped content is measured at the width just settled.
        if (axis == 0) element.rect_.width = want;
    }
    element.SetSizeDelta(sizeDelta);
}

}  // namespace hearth::ui
