#pragma once
// Something an element draws. Graphics are also what the pointer hits: a graphic whose raycastTarget is set takes
// hits inside its rectangle even when fully transparent (an invisible image is a fine touch area).

#include "platform/scene/fields.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui_component.h"

namespace hearth::ui {

class Graphic : public UiComponent {
public:
    void Describe(Fields& fields) override;

    Color color{1.f};
    bool raycastTarget = true;
    /// Multiplies the colour; transitions (a button's press tint) write it. Not part of content.
    Color tint{1.f};

    Color DrawColor() const { return color * tint; }
    /// Commands for a rectangle in the element's own space.
    virtual void Emit(DrawBuilder& out, const Rect& rect) = 0;
    /// Whether what this graphic measures changed since it was last asked (a label's text); the layout pass asks
    /// once a frame, so that content writing fields directly still relays out.
    virtual bool PollLayoutChange() { return false; }
};

}  // namespace hearth::ui
