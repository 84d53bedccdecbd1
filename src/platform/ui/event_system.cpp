/*
 * Keeps the state of one pointer between ticks and turns each fed frame into handler calls. Press
 * hit-tests once and fixes the targets for up, click and drag; Move updates hover and drags;
 * Release sends the closing events and clears the targets. Targets are found by walking up from
 * the hit object and held as handles that are resolved again at each send, so one that is gone is
 * skipped. Keyboard input follows the selected object instead, which outlasts the press.
 */
#include "platform/ui/event_system.h"

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace hearth::ui {

namespace {

// A disabled component counts as no handler, so a search goes on to the ancestors.
template <class H>
H* HandlerOn(Component& c) {
    if (c.IsDestroyed() || !c.IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<H*>(&c);
}

/// The nearest object at or above `from` with an enabled component implementing H.
template <class... H>
Handle<Object> FindHandler(Handle<Object> from) {
    // With several handler types, one match of any of them is enough: a drag target may implement
    // only one of the three drag handlers.
    for (Object* o = from.Get(); o; o = o->Parent().Get())
        for (const auto& c : o->Components())
            if ((HandlerOn<H>(*c) || ...)) return o->Self();
    return {};
}

/// Calls every enabled H on the object, in component order.
template <class H, class F>
void Send(World& world, Handle<Object> target, const char* what, F&& call) {
    Object* o = target.Get();
    if (!o) return;
    std::vector<Component*> receivers;  // A handler may add or remove components.
    for (const auto& c : o->Components())
        if (HandlerOn<H>(*c)) receivers.push_back(c.get());
    // Tested again just before its call, as an earlier receiver may have disabled this one.
    for (Component* c : receivers)
        if (H* h = HandlerOn<H>(*c)) world.Guarded(what, c, [&] { call(*h); });
}

}  // namespace

Handle<Object> EventSystem::HitAt(Vec2 screen) const {
    const auto& layers = ui_.HitLayers();
    // Layers and nodes are stored in drawing order, so walking both backwards meets the topmost
    // first.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        Canvas* canvas = layer->canvas.Get();
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->ReceivesPointer()) continue;
        for (auto node = layer->nodes.rbegin(); node != layer->nodes.rend(); ++node) {
            RectTransform* element = node->element.Get();
            if (!element || !element->Owner().ActiveInHierarchy()) continue;
            if (node->clipped && !node->clip.Contains(screen)) continue;
            const Mat4& m = node->localToScreen;
            // Inverts the 2 x 2 part of the matrix. With scale 2 and origin (100, 50), screen
            // point (120, 60) gives d = (20, 10), det = 4 and local (10, 5).
            float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
            if (std::abs(det) < 1e-12f) continue;  // Scaled to nothing: never hit.
            Vec2 d = screen - Vec2(m[3]);
            Vec2 local{(d.x * m[1][1] - d.y * m[1][0]) / det, (d.y * m[0][0] - d.x * m[0][1]) / det};
            if (element->LocalRect().Contains(local)) return element->OwnerHandle();
        }
    }
    return {};
}

PointerEvent EventSystem::MakeEvent() const {
    PointerEvent e;
    e.position = position_;
    e.delta = delta_;
    e.pressPosition = pressPosition_;
    e.scrollDelta = scroll_;
    e.pressed = pressTarget_;
    e.hit = hit_;
    e.dragging = dragging_;
    return e;
}

void EventSystem::Feed(const PointerFrame& frame) {
    scroll_ = frame.scroll;
    if (frame.focusLost) {
        releaseQueued_ = false;
        // Runs before the position changes, so the closing events carry the last place known
        // before the loss. The frame's pressed and released flags are ignored here.
        if (down_) Release(false);
        position_ = frame.position;
    } else {
        // A release held back from the tick of its press goes first, where the pointer lifted.
        if (releaseQueued_) {
            releaseQueued_ = false;
            // Comes before this frame's motion is taken in, so travel after a quick tap cannot
            // turn it into a drag.
            Release(true);
        }
        // Pressed and released together mean two things: with the pointer down, it lifted and came
        // down again; with it up, it tapped, and the release is held back.
        if (down_) {
            Move(frame.position);
            if (frame.released) {
                Release(true);
                if (frame.pressed) Press(frame.position);
            }
        } else {
            delta_ = frame.position - position_;
            position_ = frame.position;
            if (frame.pressed) {
                Press(frame.position);
                releaseQueued_ = frame.released;
            }
        }
    }
    if (frame.scroll != Vec2(0.f) && !locked_) {
        // Scrolling needs no press, and a release in this tick has emptied the hit, so it is
        // tested afresh.
        hit_ = HitAt(position_);
        PointerEvent e = MakeEvent();
        Send<ScrollHandler>(ui_.GetWorld(), FindHandler<ScrollHandler>(hit_), "OnScroll",
                            [&](ScrollHandler& h) { h.OnScroll(e); });
    }
    if (frame.back) onBack();
}

void EventSystem::Press(Vec2 position) {
    World& world = ui_.GetWorld();
    down_ = true;
    dragging_ = false;
    clickable_ = true;
    position_ = pressPosition_ = position;
    delta_ = Vec2(0.f);
    // A press under the lock is still tracked, but with empty targets: unlocking before the lift
    // brings no up, click or drag.
    Handle<Object> hit = locked_ ? Handle<Object>() : HitAt(position);
    hit_ = hit;
    Handle<Object> downTarget = FindHandler<PointerDownHandler>(hit);
    upTarget_ = FindHandler<PointerUpHandler>(hit);
    clickTarget_ = FindHandler<PointerClickHandler>(hit);
    dragTarget_ = FindHandler<BeginDragHandler, DragHandler, EndDragHandler>(hit);
    // For reporting only. An element that handles nothing but drags is not named as pressed.
    pressTarget_ = downTarget ? downTarget : clickTarget_ ? clickTarget_ : upTarget_;
    // Before the down event, so enter handlers run first.
    UpdateHover(hit);
    // A press with no text handler at or above it clears the selection; under the lock the
    // selection stays.
    if (!locked_) Select(FindHandler<TextInputHandler>(hit));
    PointerEvent e = MakeEvent();
    Send<PointerDownHandler>(world, downTarget, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(Vec2 position) {
    World& world = ui_.GetWorld();
    delta_ = position - position_;
    position_ = position;
    if (!locked_) {
        hit_ = HitAt(position);
        UpdateHover(hit_);
    } else {
        hit_ = {};
    }
    bool began = false;
    // Measured from the press, not summed along the path. At threshold 20, moving by (12, 16) is
    // exactly 20 and still a click; (12, 17) begins a drag.
    if (!dragging_ && glm::length(position_ - pressPosition_) > dragThreshold) {
        dragging_ = true;
        clickable_ = false;
        began = true;
        PointerEvent e = MakeEvent();
        Send<BeginDragHandler>(world, dragTarget_, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    // The tick that begins a drag also sends its first OnDrag, whose delta is that tick's motion,
    // not the whole way from the press.
    if (dragging_ && (began || delta_ != Vec2(0.f))) {
        PointerEvent e = MakeEvent();
        Send<DragHandler>(world, dragTarget_, "OnDrag", [&](DragHandler& h) { h.OnDrag(e); });
    }
}

void EventSystem::Release(bool allowClick) {
    World& world = ui_.GetWorld();
    // An empty hit rules out both the click and the drop.
    hit_ = locked_ || !allowClick ? Handle<Object>() : HitAt(position_);
    // Built before the state is cleared, so the up, click, drop and end drag handlers all see the
    // press as it was.
    PointerEvent e = MakeEvent();
    Send<PointerUpHandler>(world, upTarget_, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // Compares the handling objects, not the hit ones: pressing a button's label and lifting over
    // its icon still clicks.
    if (allowClick && clickable_ && clickTarget_ && hit_ && FindHandler<PointerClickHandler>(hit_) == clickTarget_)
        Send<PointerClickHandler>(world, clickTarget_, "OnPointerClick",
                                  [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (dragging_) {
        if (hit_)
            Send<DropHandler>(world, FindHandler<DropHandler>(hit_), "OnDrop", [&](DropHandler& h) { h.OnDrop(e); });
        Send<EndDragHandler>(world, dragTarget_, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(e); });
    }
    down_ = false;
    dragging_ = false;
    clickable_ = false;
    // The targets are cleared only after this, so exit events still name the pressed element.
    UpdateHover({});  // A lifted finger hovers nothing.
    hit_ = {};
    pressTarget_ = upTarget_ = clickTarget_ = dragTarget_ = {};
}

void EventSystem::UpdateHover(Handle<Object> hit) {
    std::vector<Handle<Object>> chain;
    for (Object* o = hit.Get(); o; o = o->Parent().Get()) chain.push_back(o->Self());
    // Ancestors shared by both chains get no event: sliding from A to B inside one panel sends
    // exit to A and enter to B, nothing to the panel.
    if (chain == hovered_) return;
    World& world = ui_.GetWorld();
    std::vector<Handle<Object>> left = hovered_;
    // Stored before any handler runs, while the loops use local copies, so a handler that changes
    // the hover does not disturb them.
    hovered_ = chain;
    PointerEvent e = MakeEvent();
    for (const Handle<Object>& o : left)
        if (std::find(chain.begin(), chain.end(), o) == chain.end())
            Send<PointerExitHandler>(world, o, "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    // Enters run from the root down, exits above from the leaf up.
    for (auto o = chain.rbegin(); o != chain.rend(); ++o)
        if (std::find(left.begin(), left.end(), *o) == left.end())
            Send<PointerEnterHandler>(world, *o, "OnPointerEnter",
                                      [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Select(Handle<Object> object) {
    if (object == selected_) return;
    World& world = ui_.GetWorld();
    Handle<Object> old = selected_;
    // Set before either call, so OnDeselect already sees the new selection. An empty handle just
    // deselects.
    selected_ = object;
    Send<TextInputHandler>(world, old, "OnDeselect", [](TextInputHandler& h) { h.OnDeselect(); });
    Send<TextInputHandler>(world, object, "OnSelect", [](TextInputHandler& h) { h.OnSelect(); });
}

void EventSystem::FeedText(std::string_view utf8) {
    // With nothing selected the handle resolves to no object and the text is dropped; keys behave
    // alike.
    Send<TextInputHandler>(ui_.GetWorld(), selected_, "OnTextInput", [&](TextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::FeedKey(EditKey key) {
    Send<TextInputHandler>(ui_.GetWorld(), selected_, "OnEditKey", [&](TextInputHandler& h) { h.OnEditKey(key); });
}

}  // namespace hearth::ui
