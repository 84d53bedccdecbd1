/*
 * Registers a component without fields; an element finds it through GetMask.
 */
#include "platform/ui/rect_mask.h"

#include "platform/scene/fields.h"

namespace hearth::ui {

HEARTH_COMPONENT(RectMask);

void RectMask::Describe(Fields& fields) {}

}  // namespace hearth::ui
