/*
 * Moves cameras by dragging, in two independent ways. RoomCameraMover gets pointer events from the
 * room screen's background, and its handlers only note a velocity and a flag; Update turns these
 * into movingPoint, HoldInZone brings that back into the border polygon, and the camera eases
 * toward it. While something else moves the camera, Update copies its position instead, so the
 * drag resumes from there. IdleCameraMover reads the input itself each frame and shifts its own
 * object.
 */
#include "world/idle/room_camera_mover.h"

#include "world/idle/room.h"

#include "ui/screens/room/screen_room.h"

#include "core/camera/eye.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/input/input_queue.h"
#include "platform/math/math.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(RoomCameraMover);
HEARTH_COMPONENT(IdleCameraMover);
// A tutorial cut off while it held the drag leaves no fixed room for the next run.
HEARTH_STATIC_RESET([] { RoomCameraMover::IsEnabled = true; });

void RoomCameraMover::Describe(hearth::Fields& f) {
    f("cameraPositionTransform", cameraPositionTransform);
    f("cameraTransform", cameraTransform);
    f("speed", speed);
    f("center", center);
    f("dragVelocity", dragVelocity);
    f("isDrag", isDrag);
    f("movingPoint", movingPoint);
    f("prevCameraPos", prevCameraPos);
    f("borderPointsParent", borderPointsParent);
    f("borderPoints", borderPoints);
    f("start1", start1);
    f("end1", end1);
}

void RoomCameraMover::Awake() {
    cameraTransform = Eye::Instance().OwnerHandle();
    if (cameraPositionTransform) movingPoint = prevCameraPos = cameraPositionTransform->Position();
    // The list is rebuilt from the children, whose order is the order of the polygon's corners:
    // HoldInZone joins neighbours with edges, so reordering them changes the zone.
    borderPoints.clear();
    if (borderPointsParent)
        for (const hearth::Handle<hearth::Object>& corner : borderPointsParent->Children())
            borderPoints.push_back(corner);
}

void RoomCameraMover::OnEnable() {
    ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>();
    Drager* relay = screen ? screen->BackgroundButton() : nullptr;
    if (!relay) return;
    // Kept so that OnDisable unsubscribes from the very object subscribed to here, without looking
    // up the screen again. With no screen it stays empty and OnDisable has nothing to undo.
    relay_ = relay;
    relay->OnDragEvent.Subscribe(this, &RoomCameraMover::OnDrag);
    relay->OnBeginDragEvent.Subscribe(this, &RoomCameraMover::OnBeginDrag);
    relay->OnEndDragEvent.Subscribe(this, &RoomCameraMover::OnEndDrag);
    relay->OnPointerDownEvent.Subscribe(this, &RoomCameraMover::OnPointerDown);
}

void RoomCameraMover::OnDisable() {
    if (Drager* relay = relay_.Get()) {
        relay->OnDragEvent.Unsubscribe(this, &RoomCameraMover::OnDrag);
        relay->OnBeginDragEvent.Unsubscribe(this, &RoomCameraMover::OnBeginDrag);
        relay->OnEndDragEvent.Unsubscribe(this, &RoomCameraMover::OnEndDrag);
        relay->OnPointerDownEvent.Unsubscribe(this, &RoomCameraMover::OnPointerDown);
    }
    relay_ = {};
}

void RoomCameraMover::OnDrag(const hearth::ui::PointerEvent& event) {
    // Screen up becomes depth on the floor: a delta of (10, 4) becomes (10, 0, 4), which the rig's
    // rotation then turns into world space. Each event replaces the velocity; it does not add to
    // it.
    hearth::Vec3 screen(event.delta.x, 0.f, event.delta.y);
    dragVelocity = cameraPositionTransform ? cameraPositionTransform->TransformDirection(screen) : screen;
}

void RoomCameraMover::OnBeginDrag(const hearth::ui::PointerEvent&) {
    isDrag = true;
    if (Room* room = Owner().Get<Room>()) room->CloseAllButtons();
}

// The velocity is left alone here; with the flag down, Update fades it out.
void RoomCameraMover::OnEndDrag(const hearth::ui::PointerEvent&) { isDrag = false; }

void RoomCameraMover::OnPointerDown(const hearth::ui::PointerEvent&) {
    if (Room* room = Owner().Get<Room>()) room->CloseAllButtons();
}

void RoomCameraMover::Update() {
    // While the rig glides to another view, or a tutorial holds the camera, the drag follows the rig: writing its own
    // point would make the glide jump, and would pull the camera back to where the finger left it afterwards.
    if (!IsEnabled || (cameraTransform && hearth::tween::IsTweening(hearth::TweenTarget(cameraTransform.Get())))) {
        if (cameraTransform) {
            movingPoint = prevCameraPos = cameraTransform->Position();
            if (cameraPositionTransform) cameraPositionTransform->SetPosition(movingPoint);
        }
        followedRig_ = true;
        return;
    }
    if (followedRig_ && cameraTransform) {
        // The glide's last step came after this frame's copy: start from where it ended.
        movingPoint = prevCameraPos = cameraTransform->Position();
        if (cameraPositionTransform) cameraPositionTransform->SetPosition(movingPoint);
    }
    followedRig_ = false;
    float dt = hearth::World::Current().Delta();
    if (!isDrag) dragVelocity = hearth::Lerp(dragVelocity, hearth::Vec3(0.f), dt * 5.f);
    dragVelocity *= speed * dt;
    // Subtracted because the camera moves against the finger, so that the room seems to move with
    // it.
    movingPoint -= dragVelocity;
    HoldInZone();
    if (!cameraPositionTransform) return;
    // The camera covers dt * 25 of the remaining gap, half of it at dt = 0.02, so it trails
    // movingPoint and glides to rest after the drag.
    hearth::Vec3 position = hearth::Lerp(cameraPositionTransform->Position(), movingPoint, dt * 25.f);
    cameraPositionTransform->SetPosition(position);
    if (cameraTransform) cameraTransform->SetPosition(position);
    prevCameraPos = movingPoint;
}

// Tests by counting crossings: a long ray runs from the point through the center and out the far
// side. For a square from -5 to 5 centered on 0, a point at x = 8 crosses the edges at 5 and -5,
// an even count, and moves to 5. A point at x = 2 crosses only -5 and stays. The ray must end
// outside the polygon for this to hold, hence its length.
void RoomCameraMover::HoldInZone() {
    start1 = movingPoint;
    hearth::Vec3 toCenter = center ? center->Position() - movingPoint : hearth::Vec3(0.f);
    float length = glm::length(toCenter);
    // A point exactly on the center, or no center at all, gives a ray of no length that crosses
    // nothing, so the point stays.
    hearth::Vec3 direction = length > 0.f ? toCenter / length : hearth::Vec3(0.f);
    end1 = start1 + direction * 10000.f;

    std::vector<hearth::Vec3> crossings;
    const std::size_t n = borderPoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        const hearth::Handle<hearth::Object>& a = borderPoints[i];
        const hearth::Handle<hearth::Object>& b = borderPoints[(i + 1) % n];
        // An empty corner drops both edges that meet in it, which leaves the outline open there.
        if (!a || !b) continue;
        hearth::Vec3 crossing;
        if (IsIntersected(start1, end1, a->Position(), b->Position(), crossing)) {
            // The ray may slope toward a center at another height; keeping the point's own height
            // makes the hold shift it only across the floor.
            crossing.y = movingPoint.y;
            crossings.push_back(crossing);
        }
    }
    // An even count means the point is outside: it goes to where the ray enters the area, the nearest crossing
    // (the first edge's on a tie).
    if (crossings.size() < 2 || crossings.size() % 2 != 0) return;
    hearth::Vec3 nearest = crossings.front();
    for (const hearth::Vec3& crossing : crossings)
        if (glm::distance(crossing, movingPoint) < glm::distance(nearest, movingPoint)) nearest = crossing;
    movingPoint = nearest;
}

// Works on x and z only. a and b tell on which side of the first line the ends of the second
// segment lie, p and q the reverse; a product of zero or more means no crossing, so merely
// touching does not count. With opposite signs p / (p - q) lies between 0 and 1. In (x, z), the
// segment (0, 0) to (4, 0) against (1, -1) to (1, 1) gives p = 2 and q = -6, so 2 / 8 of the way:
// (1, 0).
bool RoomCameraMover::IsIntersected(hearth::Vec3 s1, hearth::Vec3 e1, hearth::Vec3 s2, hearth::Vec3 e2,
                                    hearth::Vec3& out) {
    out = hearth::Vec3(0.f);
    hearth::Vec3 d1 = e1 - s1, d2 = e2 - s2;
    float c1 = s1.z * d1.x - s1.x * d1.z;
    float a = s2.z * d1.x - s2.x * d1.z - c1;
    float b = e2.z * d1.x - e2.x * d1.z - c1;
    if (a * b >= 0.f) return false;
    float c2 = d2.x * s2.z - s2.x * d2.z;
    float p = d2.x * s1.z - s1.x * d2.z - c2;
    float q = d2.x * e1.z - e1.x * d2.z - c2;
    if (p * q >= 0.f) return false;
    out = s1 + d1 * (p / (p - q));
    return true;
}

void IdleCameraMover::Describe(hearth::Fields& f) { f("_speed", _speed); }

void IdleCameraMover::Update() {
    const hearth::InputTick& input = hearth::input::ThisTick();
    float dt = hearth::World::Current().Delta();
    // A new press starts with no offset and no leftover speed, so the object does not jump from
    // the previous touch.
    if (input.pressed) {
        start_ = current_ = input.position;
        smoothing_ = hearth::Vec2(0.f);
        touched_ = true;
    }
    if (touched_) current_ = input.position;
    // The object moves by the offset between start_ and current_, and goes on after the release
    // until start_ has caught up.
    if (touched_ || start_ != current_) {
        hearth::Vec3 back = -hearth::kForward, left = -hearth::kRight;
        Owner().Translate((back * (current_.y - start_.y) + left * (current_.x - start_.x)) * dt * _speed, true);
        // Critically damped smoothing of the start toward the pointer, smooth time 0.2 s.
        const float smoothTime = 0.2f, omega = 2.f / smoothTime, x = omega * dt;
        // A rational approximation of exp(-x) that stays between 0 and 1 for any positive step: dt
        // = 0.02 gives x = 0.2 and a decay of about 0.819.
        const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
        hearth::Vec2 change = start_ - current_;
        hearth::Vec2 temp = (smoothing_ + omega * change) * dt;
        smoothing_ = (smoothing_ - omega * temp) * decay;
        start_ = current_ + (change + temp) * decay;
        // The test above compares for exact equality, so the last small remainder is snapped away
        // to end the glide.
        if (glm::length(start_ - current_) < 1e-4f) start_ = current_;
    }
    // Cleared last, so the frame of the release still takes in the pointer's final position.
    if (input.released) touched_ = false;
}

void IdleCameraMover::Deactivate() {
    // The loop runs over its own copy, so detaching a child cannot disturb it. The children are
    // detached before this object is destroyed, so that they do not go with it.
    std::vector<hearth::Handle<hearth::Object>> children = Owner().Children();
    for (const hearth::Handle<hearth::Object>& child : children)
        if (child) child->SetParent({}, true);
    hearth::Destroy(OwnerHandle());
}
