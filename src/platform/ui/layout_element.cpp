/*
 * Settles an element's sizes on one axis. An enabled layout group speaks for the content ahead of
 * the graphic, and an enabled LayoutElement then replaces single values. Groups call this for
 * their children, so nested groups are measured recursively.
 */
#include "platform/ui/layout_element.h"

#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"

#include <algorithm>

namespace hearth::ui {

HEARTH_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("minSize", minSize);
    fields("preferredSize", preferredSize);
    fields("flexibleSize", flexibleSize);
}

LayoutSizes MeasureElement(RectTransform& element, int axis) {
    LayoutSizes sizes;
    LayoutContent* content = nullptr;
    if (LayoutGroup* group = element.GetLayoutGroup(); group && group->Enabled())
        content = group;
    else if (Graphic* graphic = element.GetGraphic(); graphic && graphic->Enabled())
        content = dynamic_cast<LayoutContent*>(graphic);
    if (content) content->ContentSize(axis, sizes.min, sizes.preferred);
    if (LayoutElement* e = element.GetLayoutElement(); e && e->Enabled()) {
        // Zero is a real override; only negatives defer to the content.
        if (e->minSize[axis] >= 0.f) sizes.min = e->minSize[axis];
        if (e->preferredSize[axis] >= 0.f) sizes.preferred = e->preferredSize[axis];
        if (e->flexibleSize[axis] >= 0.f) sizes.flexible = e->flexibleSize[axis];
    }
    // A minimum of 80 with a preferred size of 50 gives 80, so callers can rely on preferred being
    // no less than min.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

}  // namespace hearth::ui
