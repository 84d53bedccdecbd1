/*
 * Turns finger drags into motion of one held object. While enabled, the component follows
 * InputHandler's static drag events; they shift movePoint, Clamp keeps that point near the start,
 * and Update draws the object towards it each frame. SetMovableObject must come first, since
 * hasCurrentMovableObject gates the drag handlers and Update alike.
 */
#include "core/input/mover.h"

#include "core/camera/eye.h"
#include "core/input/input_handler.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(Mover);

void Mover::Describe(hearth::Fields& f) {
    f("startPosition", startPosition);
    f("boundingSphereRadius", boundingSphereRadius);
    f("speed", speed);
    f("moveSmooth", moveSmooth);
}

void Mover::Awake() {
    hearth::Vec3 start = startPosition ? startPosition->Position() : Owner().Position();
    plane = hearth::Plane::FromPointNormal(start, {0, 1, 0});
}

void Mover::OnEnable() {
    InputHandler::OnBeginDragEvent.Subscribe(this, &Mover::OnBeginDrag);
    InputHandler::OnDragEvent.Subscribe(this, &Mover::OnDrag);
    InputHandler::OnEndDragEvent.Subscribe(this, &Mover::OnEndDrag);
}

void Mover::OnDisable() {
    InputHandler::OnBeginDragEvent.Unsubscribe(this, &Mover::OnBeginDrag);
    InputHandler::OnDragEvent.Unsubscribe(this, &Mover::OnDrag);
    InputHandler::OnEndDragEvent.Unsubscribe(this, &Mover::OnEndDrag);
}

void Mover::SetMovableObject(hearth::Handle<hearth::Object> movableObject, bool moveToStartPoint) {
    currentMovableObject = movableObject;
    // Tweens left from the previous hold are killed before a new one starts, or they would go on
    // running beside it.
    scaleTweener.Kill();
    moveTweener.Kill();
    rotateTweener.Kill();
    movePoint = startPosition ? startPosition->Position() : Owner().Position();
    if (moveToStartPoint && movableObject) moveTweener = movableObject->Move(movePoint, 0.4f);
    hasCurrentMovableObject = true;
}

hearth::Handle<hearth::Object> Mover::UnsetMovableObject() {
    // Only the flag is cleared: the handle stays, so CurrentMovableObject still returns the
    // released object.
    hasCurrentMovableObject = false;
    return currentMovableObject;
}

void Mover::OnBeginDrag(const hearth::ui::PointerEvent& event) {
    if (!hasCurrentMovableObject) return;
    if (hearth::SceneCamera* camera = Eye::Instance().MainCamera()) {
        hearth::Ray ray = camera->ScreenPointToRay(event.position);
        float distance = 0.f;
        if (plane.Raycast(ray, distance)) pointerOffset = movePoint - ray.At(distance);
    }
    onStartMove();
}

void Mover::OnDrag(const hearth::ui::PointerEvent& event) {
    if (!hasCurrentMovableObject) return;
    deltaPos = {-event.delta.y, 0.f, event.delta.x};  // screen up is world -x, screen right world +z
    // With speed 1 and a 0.02 s frame, a 10-pixel drag to the right moves the point 0.2 along +z,
    // before clamping.
    movePoint += deltaPos * hearth::World::Current().Delta() * speed;
    Clamp();
    onMove();
}

void Mover::OnEndDrag(const hearth::ui::PointerEvent&) {
    if (!hasCurrentMovableObject) return;
    onStopMove();
}

void Mover::Clamp() {
    hearth::Vec3 start = startPosition ? startPosition->Position() : Owner().Position();
    hearth::Vec3 offset = movePoint - start;
    float length = glm::length(offset);
    // Scales the offset back onto the sphere, keeping its direction: with radius 1, an offset of
    // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The second test prevents a division by
    // zero should the radius be negative.
    if (length > boundingSphereRadius && length > 0.f) movePoint = start + offset * (boundingSphereRadius / length);
}

void Mover::Update() {
    if (!hasCurrentMovableObject || !currentMovableObject) return;
    // With moveSmooth 10, a 0.02 s frame covers a fifth of the remaining gap. Frames of 0.1 s or
    // longer give 1, landing on the point instead of overshooting it.
    float t = std::clamp(hearth::World::Current().Delta() * moveSmooth, 0.f, 1.f);
    currentMovableObject->SetPosition(glm::mix(currentMovableObject->Position(), movePoint, t));
}
