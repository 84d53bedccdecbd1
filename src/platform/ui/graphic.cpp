/*
 * Hands a graphic's colour and raycast flag to the fields visitor, not tint.
 */
#include "platform/ui/graphic.h"

namespace hearth::ui {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

}  // namespace hearth::ui
