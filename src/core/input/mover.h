#pragma once
// Lets the finger drag a held object (the noodle machine, the kettle) over a level plane, inside a sphere around its
// start point; the object glides after the point it is drawn to.

#include "platform/math/shapes.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_events.h"

class Mover : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Holds the object: it is drawn to the start point, at once gliding there in 0.4 s when asked.
    void SetMovableObject(hearth::Handle<hearth::Object> movableObject, bool moveToStartPoint);
    /// Lets go and returns the object.
    hearth::Handle<hearth::Object> UnsetMovableObject();
    hearth::Handle<hearth::Object> CurrentMovableObject() const { return currentMovableObject; }

    hearth::Handle<hearth::Object> startPosition;
    float boundingSphereRadius = 1.f;
    float speed = 1.f;        ///< Move-point speed per pixel of drag per second.
    float moveSmooth = 10.f;  ///< How fast the object follows the point, per second.
    hearth::Handle<hearth::Object> currentMovableObject;
    hearth::Plane plane;
    hearth::Vec3 movePoint{0.f};
    hearth::Vec3 pointerOffset{0.f};
    bool hasCurrentMovableObject = false;
    hearth::TweenHandle rotateTweener, moveTweener, scaleTweener;
    hearth::Event<> onStartMove, onMove, onStopMove;
    hearth::Vec2 pos{0.f};
    hearth::Vec3 deltaPos{0.f};

private:
    void OnBeginDrag(const hearth::ui::PointerEvent& event);
    void OnDrag(const hearth::ui::PointerEvent& event);
    void OnEndDrag(const hearth::ui::PointerEvent& event);
    void Clamp();
};
