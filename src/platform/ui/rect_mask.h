#pragma once
// Clips everything below it to its rectangle on screen (the bounds of its corners), for drawing and for hits:
// what a scroll view shows through its viewport.

#include "platform/ui/ui_component.h"

namespace hearth::ui {

class RectMask final : public UiComponent {
public:
    void Describe(Fields& fields) override;
};

}  // namespace hearth::ui
