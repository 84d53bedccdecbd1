#pragma once
// A view that drags its content inside a viewport. Released, the content glides on (inertia) and slows by a rate
// per second; past its edge it either stops (clamped), stretches like rubber and springs back (elastic), or goes
// anywhere (unrestricted). Content smaller than the viewport stays inside it. All motion is on real time. The
// content is a child of the viewport, unrotated and unscaled.

#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_component.h"

namespace hearth::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public UiComponent,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// 0..1 per axis: 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0.f); }
    bool IsDragging() const { return dragging_; }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  ///< Empty: this element.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< Seconds to spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< Velocity kept after one second.
    float scrollSensitivity = 50.f;   ///< Units per wheel step.
    Event<Vec2> onValueChanged;

private:
    RectTransform& View() const;
    Rect ViewBounds() const;
    /// Bounds of the content in the viewport's space, widened to the viewport where smaller.
    Rect ContentBounds() const;
    /// What to add to the content's position, moved by delta, to bring it inside the viewport.
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);

    bool dragging_ = false;
    Vec2 pointerStart_{0.f};
    Vec2 contentStart_{0.f};
    Vec2 velocity_{0.f};
    Vec2 previous_{0.f};
    bool hasPrevious_ = false;
};

/// How far content overstretched by `overStretch` really moves: less and less, never past the view size.
float RubberDelta(float overStretch, float viewSize);

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::MovementType, Unrestricted, Elastic, Clamped);
