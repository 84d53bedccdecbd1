/*
 * Remembers the order's pose in Awake, moves it away after a delay, puts it back on request and
 * shows confetti for a while. Awake must have run before ResetPosition, which otherwise applies
 * the default pose.
 */
#include "core/level/level_order.h"

#include "core/camera/eye.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(LevelOrder);

void LevelOrder::Describe(hearth::Fields& f) {
    f("cameraTransform", cameraTransform);
    f("dishGiveFinalPosition", dishGiveFinalPosition);
    f("startDishPosition", startDishPosition);
    f("confetti", confetti);
}

void LevelOrder::Awake() {
    // Without a main camera cameraTransform keeps the value it had.
    if (hearth::SceneCamera* camera = Eye::Instance().MainCamera()) cameraTransform = camera->OwnerHandle();
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
}

void LevelOrder::ResetPosition() {
    Owner().SetPosition(startPosition);
    Owner().SetRotation(startRotation);
}

void LevelOrder::MoveOrderToFinish(float delay) {
    // The pose is taken now, not after the wait, so movement during the delay does not change the
    // end: called at x = 5, the order lands at x = 25 in a single step.
    StartRoutine(MoveAfter(delay, Owner().Position(), Owner().Rotation()));
}

hearth::Routine LevelOrder::MoveAfter(float delay, hearth::Vec3 from, hearth::Quat rotation) {
    co_await hearth::Wait(delay);
    Owner().SetPosition(from + hearth::Vec3(20.f, 0.f, 0.f));
    Owner().SetRotation(hearth::Euler({0.f, 90.f, 0.f}) * rotation);
}

hearth::Routine LevelOrder::GiveDishToCustomer() { co_await hearth::NextFrame(); }

void LevelOrder::PlayParticles() {
    if (!confetti || !cameraTransform) return;
    hearth::Handle<hearth::Object> made = confetti->Instantiate(cameraTransform);
    // The handle is tested when the delay ends, as the confetti may be gone by then.
    hearth::tween::DelayedCall(3.f, [made] {
        if (made) hearth::World::Current().Destroy(made);
    });
}
