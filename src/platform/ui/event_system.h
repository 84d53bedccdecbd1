#pragma once
// Turns the pointer state that the input layer feeds once per tick into UI events. The pointer is a finger:
//  - enter fires when it goes down on an element and when it slides onto one; exit when it slides off or lifts;
//  - motion is summed into at most one drag event per tick, however often the device reported;
//  - a press and its release arrive on different ticks: a release fed in the tick of its press waits for the next;
//  - on release: up (to the pressed element), then click (when it lifts over the element it pressed and has not
//    moved beyond the drag threshold), then drop and end drag, then exit;
//  - moving beyond the drag threshold begins a drag and cancels the click;
//  - the lock stops hit testing for new presses, hovering and clicks, while up and drag still reach the pressed
//    element;
//  - losing the window's focus releases the pointer: up, end drag, exit, and no click.
// Handlers run as the frame loop runs component code: an error ends that handler only.

#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_events.h"

#include <string>
#include <vector>

namespace hearth::ui {

class UiSystem;

/// One tick of pointer input, in screen units.
struct PointerFrame {
    Vec2 position{0.f};     ///< Where the pointer is at the end of the tick: all of the tick's motion at once.
    bool pressed = false;   ///< Went down this tick.
    bool released = false;  ///< Went up this tick.
    Vec2 scroll{0.f};
    bool back = false;       ///< The back key.
    bool focusLost = false;  ///< The window lost focus.
};

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    /// Every tick, in the input stage, also when nothing happened (a held-back release goes out then).
    void Feed(const PointerFrame& frame);
    /// Typed text and editing keys for the selected object.
    void FeedText(std::string_view utf8);
    void FeedKey(EditKey key);

    /// The global lock: while on, the pointer hits nothing new.
    void SetLocked(bool locked) { locked_ = locked; }
    bool Locked() const { return locked_; }
    /// Screen units the pointer must move from its press before a drag begins.
    float dragThreshold = 20.f;

    /// The topmost object whose graphic takes hits at a point, as last drawn; ignores the lock.
    Handle<Object> HitAt(Vec2 screen) const;
    /// For 3D input: whether the pointer is on a UI element (and so not on the world).
    bool IsPointerOverUi() const { return static_cast<bool>(HitAt(position_)); }
    bool PointerDown() const { return down_; }
    Vec2 PointerPosition() const { return position_; }
    bool Dragging() const { return dragging_; }
    /// The element that took the current press (empty when none, or the press hit nothing).
    Handle<Object> Pressed() const { return pressTarget_; }

    /// The object that hears keyboard input; selecting another deselects the last.
    void Select(Handle<Object> object);
    Handle<Object> Selected() const { return selected_; }

    /// Raised when the back key is fed.
    Event<> onBack;

private:
    void Press(Vec2 position);
    void Release(bool allowClick);
    void Move(Vec2 position);
    void UpdateHover(Handle<Object> hit);
    PointerEvent MakeEvent() const;

    UiSystem& ui_;
    bool locked_ = false;
    bool down_ = false;
    bool releaseQueued_ = false;
    bool dragging_ = false;
    bool clickable_ = false;
    Vec2 position_{0.f};
    Vec2 pressPosition_{0.f};
    Vec2 delta_{0.f};
    Vec2 scroll_{0.f};
    Handle<Object> pressTarget_;
    Handle<Object> hit_;  // Under the pointer now.
    Handle<Object> upTarget_, clickTarget_, dragTarget_;
    std::vector<Handle<Object>> hovered_;  // The hit and its ancestors, leaf first.
    Handle<Object> selected_;
};

}  // namespace hearth::ui
