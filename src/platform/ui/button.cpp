/*
 * Routes pointer clicks and direct Click calls through one check of active and interactable state
 * before onClick fires.
 */
#include "platform/ui/button.h"

namespace hearth::ui {

HEARTH_COMPONENT(Button);

void Button::Describe(Fields& fields) { Selectable::Describe(fields); }

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick();
}

}  // namespace hearth::ui
