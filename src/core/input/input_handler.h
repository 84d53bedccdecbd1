#pragma once
// The one full-screen catcher of the finger: it turns the UI's pointer callbacks into static events that any
// component may follow. Stations never read the pointer themselves. Subscribers unsubscribe when disabled (a
// subscription owned by a component also ends with it).

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer_events.h"

class InputHandler : public hearth::Component,
                     public hearth::ui::PointerDownHandler,
                     public hearth::ui::PointerUpHandler,
                     public hearth::ui::DragHandler,
                     public hearth::ui::BeginDragHandler,
                     public hearth::ui::EndDragHandler,
                     public hearth::ui::PointerClickHandler {
public:
    using PointerEvent = hearth::ui::PointerEvent;

    /// True when the finger goes down on the catcher, false when it comes up.
    static inline hearth::Event<bool> OnDive;
    static inline hearth::Event<const PointerEvent&> OnBeginDragEvent;
    static inline hearth::Event<const PointerEvent&> OnDragEvent;
    static inline hearth::Event<const PointerEvent&> OnEndDragEvent;
    /// Down and up without a drag.
    static inline hearth::Event<const PointerEvent&> OnClickEvent;

    void OnPointerDown(const PointerEvent&) override { OnDive(true); }
    void OnPointerUp(const PointerEvent&) override { OnDive(false); }
    void OnDrag(const PointerEvent& event) override { OnDragEvent(event); }
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClickEvent(event); }
};
