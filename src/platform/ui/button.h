#pragma once
// A control that does something when tapped: onClick fires on a click (the pointer lifted over the button it
// pressed, without dragging) while it is interactable.

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace hearth::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// As a tap would, if interactable.
    void Click();

    Event<> onClick;
};

}  // namespace hearth::ui
