#pragma once
// A drag relay of its own for one UI area (the idle room's camera swipes), with a switch for the whole game that
// stops drags while a tutorial holds the view. A press always goes through.

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer_events.h"

class Drager : public hearth::Component,
               public hearth::ui::DragHandler,
               public hearth::ui::BeginDragHandler,
               public hearth::ui::EndDragHandler,
               public hearth::ui::PointerDownHandler {
public:
    using PointerEvent = hearth::ui::PointerEvent;

    static inline bool dragable = true;
    hearth::Event<const PointerEvent&> OnBeginDragEvent;
    hearth::Event<const PointerEvent&> OnDragEvent;
    hearth::Event<const PointerEvent&> OnEndDragEvent;
    hearth::Event<const PointerEvent&> OnPointerDownEvent;

    void OnDrag(const PointerEvent& event) override {
        if (dragable) OnDragEvent(event);
    }
    void OnBeginDrag(const PointerEvent& event) override {
        if (dragable) OnBeginDragEvent(event);
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (dragable) OnEndDragEvent(event);
    }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent(event); }
};
