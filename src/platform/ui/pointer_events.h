#pragma once
// What a UI component implements to hear the pointer. An event goes to the nearest object at or above the one hit
// that has an enabled component implementing the handler, so a press on a button's label reaches the button.

#include "platform/input/input_queue.h"
#include "platform/math/types.h"
#include "platform/scene/handle.h"

#include <string_view>

namespace hearth::ui {

struct PointerEvent {
    Vec2 position{0.f};       ///< Screen units, y up.
    Vec2 delta{0.f};          ///< Movement since the previous tick (the previous drag step while dragging).
    Vec2 pressPosition{0.f};  ///< Where the pointer went down.
    Vec2 scrollDelta{0.f};
    Handle<Object> pressed;  ///< The object that took the press.
    Handle<Object> hit;      ///< What is under the pointer now, if anything (empty under the lock).
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Editing keys from the platform's keyboard, for the selected input field.
/// Editing keys come from the input layer.
using hearth::EditKey;

/// The selected object hears typed text and editing keys.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
};

}  // namespace hearth::ui
