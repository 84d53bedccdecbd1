/*
 * Turns drags, wheel steps and elapsed time into new anchored positions for a content rectangle
 * inside a viewport. The drag handlers place the content from two points stored when the drag
 * begins, while LateUpdate measures velocity during the drag and spends it on the glide or the
 * spring after release. Offset, built on ContentBounds, gives the correction back to the edge,
 * which each movement type applies in its own way. Drag, wheel, LateUpdate and
 * SetNormalizedPosition all end in SetContentPosition, which keeps the axis locks and raises the
 * change event.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/math/math.h"
#include "platform/scene/world.h"

#include <cmath>

namespace hearth::ui {

HEARTH_COMPONENT(ScrollRect);

// The result keeps the sign of the stretch and approaches viewSize as it grows. In a view of 100,
// a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a stretch of 1000 about 84.6.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::abs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize * Sign(overStretch);
}

void ScrollRect::Describe(Fields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movementType", movementType);
    fields("elasticity", elasticity);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    fields("scrollSensitivity", scrollSensitivity);
}

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return Element();
}

Rect ScrollRect::ViewBounds() const { return View().LocalRect(); }

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    // With no content the bounds equal the view, so NormalizedPosition finds no room and reports
    // 0.
    if (!c) return ViewBounds();
    Rect view = ViewBounds();
    Vec2 pivot = c->Pivot();
    // The content's rectangle around where its pivot will be, in its parent (the viewport).
    Vec2 at = c->AnchoredPosition();
    // Its size as of now, not of the last layout pass, so that a content resized this frame is seen.
    Vec2 ownSize = c->SizeIn(view.Size());
    Rect own{-pivot.x * ownSize.x, -pivot.y * ownSize.y, ownSize.x, ownSize.y};
    // The anchored position counts from this point, picked between the two anchors by the pivot:
    // anchors 0 and 1 with pivot 0.5 give the middle of the view.
    Vec2 anchorRef = view.Min() + view.Size() * (c->AnchorMin() + (c->AnchorMax() - c->AnchorMin()) * pivot);
    Vec2 min = anchorRef + at + own.Min();
    Vec2 size = own.Size();
    for (int axis = 0; axis < 2; ++axis) {
        float missing = view.Size()[axis] - size[axis];
        // The missing size is shared out by the pivot. Content of 60 in a view of 100 gains 20 on
        // both sides with pivot 0.5, and all 40 below its minimum with pivot 1.
        if (missing > 0.f) {
            min[axis] -= missing * pivot[axis];
            size[axis] += missing;
        }
    }
    return {min.x, min.y, size.x, size.y};
}

// The delta is a move not yet made: callers pass the wanted position minus the current one. With a
// view of 0..100 and content at 0..300, a delta of 20 leaves a gap at the minimum and yields -20.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset(0.f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        float min = bounds.Min()[axis] + delta[axis];
        float max = bounds.Max()[axis] + delta[axis];
        // The bounds are at least as large as the view, so a gap can open at one end of an axis
        // but not at both.
        if (min > view.Min()[axis])
            offset[axis] = view.Min()[axis] - min;
        else if (max < view.Max()[axis])
            offset[axis] = view.Max()[axis] - max;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 now = c->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // LateUpdate comes here even when nothing moves; leaving early keeps listeners quiet while the
    // content rests.
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    RectTransform* c = content.Get();
    // From where the finger went down, so that the content stays under it through the drag threshold.
    if (!c || !View().ScreenToLocal(event.pressPosition, pointerStart_)) return;
    // Pressing and dragging content that still glides stops the glide.
    velocity_ = Vec2(0.f);
    contentStart_ = c->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* c = content.Get();
    Vec2 local;
    if (!dragging_ || !c || !View().ScreenToLocal(event.position, local)) return;
    // Computed from the start of the drag, not from the last event, so that edge corrections do
    // not pile up from one event to the next.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = Offset(position - c->AnchoredPosition());
    if (movementType == MovementType::Clamped) {
        position += offset;
    } else if (movementType == MovementType::Elastic) {
        // Adding the offset returns the content to the edge, and taking off its rubber share lets
        // it out again by less. Dragged 100 too far in a view of 100, the offset is -100 and the
        // content ends about 35.5 past the edge.
        Vec2 view = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.f) position[axis] += offset[axis] - RubberDelta(offset[axis], view[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEvent& event) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 delta = event.scrollDelta * scrollSensitivity;
    // A view that scrolls only sideways also obeys an ordinary vertical wheel, and uses the
    // sideways delta when there is no vertical one.
    if (vertical && !horizontal)
        delta = {0.f, -delta.y};
    else if (horizontal && !vertical)
        delta = {delta.y != 0.f ? -delta.y : delta.x, 0.f};
    else
        delta = {delta.x, -delta.y};
    Vec2 position = c->AnchoredPosition() + delta;
    // The wheel never stretches: it stops at the edge.
    if (movementType != MovementType::Unrestricted) position += Offset(position - c->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !View().IsLaidOut()) return;  // Nothing to measure against yet.
    float dt = World::Current().RealDelta();
    Vec2 position = c->AnchoredPosition();
    if (!dragging_) {
        // A zero delta asks how far the content is past its edge right now.
        Vec2 offset = Offset(Vec2(0.f));
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.f) {
                // A critically damped spring towards the edge, done in about `elasticity` seconds.
                float target = position[axis] + offset[axis];
                float omega = 2.f / std::max(elasticity, 1e-4f);
                float x = omega * dt;
                // A polynomial approximation of exp(-x). It stays within 0..1 for any frame
                // length, so a long frame cannot make the spring blow up.
                float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
                float change = position[axis] - target;
                float temp = (velocity_[axis] + omega * change) * dt;
                velocity_[axis] = (velocity_[axis] - omega * temp) * decay;
                float next = target + (change + temp) * decay;
                // The spring only approaches its target; snapping within half a unit ends the
                // motion.
                if (std::abs(next - target) < 0.5f) {
                    next = target;
                    velocity_[axis] = 0.f;
                }
                position[axis] = next;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // two frames of half a second keep about 0.367 each, together 0.135.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.f) velocity_[axis] = 0.f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(position - c->AnchoredPosition());
        SetContentPosition(position);
    } else if (inertia && hasPrevious_ && dt > 0.f) {
        // Velocity follows the content's real movement, rubber included. A frame of 0.02 s takes
        // over 20% of the difference, which evens out jitter; from 0.1 s on, the measured value
        // replaces the old one.
        Vec2 measured = (position - previous_) / dt;
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.f, dt * 10.f);
    }
    // Read back from the content, because SetContentPosition may have held a locked axis in place.
    previous_ = c->AnchoredPosition();
    hasPrevious_ = true;
}

// With a view of 0..100 and content at -50..250 the room is 200 and the result 50 / 200 = 0.25. An
// axis without room reports 0.
Vec2 ScrollRect::NormalizedPosition() const {
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vec2 out(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        float room = bounds.Size()[axis] - view.Size()[axis];
        out[axis] = room <= 0.f ? 0.f : (view.Min()[axis] - bounds.Min()[axis]) / room;
    }
    return out;
}

// Solves NormalizedPosition for the content's minimum edge and shifts the position by the
// difference. Input is not limited to 0..1 here; an axis without room keeps its place.
void ScrollRect::SetNormalizedPosition(Vec2 normalized) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room = bounds.Size()[axis] - view.Size()[axis];
        if (room <= 0.f) continue;
        float wantMin = view.Min()[axis] - normalized[axis] * room;
        position[axis] += wantMin - bounds.Min()[axis];
    }
    // Otherwise an earlier glide would carry the content away from the place just set.
    velocity_ = Vec2(0.f);
    SetContentPosition(position);
}

}  // namespace hearth::ui
