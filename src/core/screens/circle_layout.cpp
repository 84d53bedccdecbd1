/*
 * Places the laid-out children at equal angles, centred on the start angle, and keeps handles to
 * them in placing order, which is the reverse of their order in the tree.
 */
#include "core/screens/circle_layout.h"

#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(CircleLayout);

void CircleLayout::Describe(hearth::Fields& f) {
    LayoutGroup::Describe(f);
    f("radius", radius);
    f("offset", offset);
    f("startPosOffset", startPosOffset);
}

void CircleLayout::Arrange() {
    std::vector<hearth::ui::RectTransform*> children = LaidOutChildren();
    std::reverse(children.begin(), children.end());
    childs.assign(children.begin(), children.end());
    // Three children 20 degrees apart start at -20, so with a start of 90 they stand at 70, 90 and
    // 110. The size is made signed before the subtraction, so an empty list gives -1 and not a
    // huge number.
    float angle = -offset * static_cast<float>(static_cast<int>(children.size()) - 1) / 2.f;
    for (hearth::ui::RectTransform* child : children) {
        float theta = (angle + startPosOffset) * 3.14159265358979f / 180.f;
        child->SetAnchoredPosition({std::cos(theta) * radius, std::sin(theta) * radius});
        angle += offset;
    }
}
