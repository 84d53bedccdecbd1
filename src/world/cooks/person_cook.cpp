/*
 * Walks a cook back and forth along a path. Launch stores the path and the start distance and
 * starts Walks, which calls Step each frame until _distance passes the end being walked to, then
 * cooks if that end asks for it, turns about and waits. _distance and _isInverse carry the state
 * from frame to frame.
 */
#include "world/cooks/person_cook.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(PersonCook);

void PersonCook::Describe(hearth::Fields& fields) {
    fields("_animator", _animator);
    fields("_moveSpeed", _moveSpeed);
    fields("_cookTime", _cookTime);
}

void PersonCook::Launch(hearth::Handle<DistancePath> path, float startDistance, bool cookOnExit, bool cookOnStart) {
    _path = path;
    _distance = startDistance;
    _cookOnExit = cookOnExit;
    _cookOnStart = cookOnStart;
    _isInverse = false;
    _delayToMove = static_cast<float>(hearth::Rng().Range(4, 10));  // a whole 4 to 9
    SetWalk(false);
    // A second Launch must end the earlier routine, or two walks would both advance _distance.
    StopRoutine(walks_);
    walks_ = StartRoutine(Walks());
}

hearth::Routine PersonCook::Walks() {
    co_await hearth::Wait(_delayToMove);
    for (;;) {
        if (!_path) co_return;
        SetWalk(true);
        for (;;) {
            if (!_path) co_return;
            const float length = _path->Length();
            // On a path of length 0 this breaks at once in both directions; the wait further down,
            // at least 4 seconds, keeps the outer loop from spinning.
            if (_isInverse ? _distance <= 0.f : _distance >= length) break;
            Step(hearth::World::Current().Delta());
            co_await hearth::NextFrame();
        }
        // The last step drew the point before the end; stand on the end itself.
        if (!_path) co_return;
        Owner().SetPosition(_path->PointAtDistance(_isInverse ? 0.f : _path->Length()));
        if (_isInverse ? _cookOnStart : _cookOnExit) {
            Trigger("cook");
            co_await hearth::Wait(_cookTime);
            Trigger("cooked");
        }
        // Turned about at the end it reached: back from the far end, or from the start at 0.
        _isInverse = !_isInverse;
        if (!_path) co_return;
        // Drops the overshoot: on a path 10 long, a _distance of 10.02 becomes 10 before the way
        // back.
        _distance = _isInverse ? _path->Length() : 0.f;
        SetWalk(false);
        co_await hearth::Wait(_delayToMove);
    }
}

void PersonCook::Step(float dt) {
    const float length = _path->Length();
    const float at = std::clamp(_distance, 0.f, length);
    Owner().SetPosition(_path->PointAtDistance(at));
    hearth::Vec3 heading = _path->DirectionAtDistance(at);
    if (_isInverse) heading = -heading;
    heading.y = 0.f;
    // A vertical heading has no length left once y is cleared, and normalizing it would divide by
    // zero; the cook then keeps its facing.
    if (glm::length(heading) > 1e-5f) {
        const hearth::Quat facing = hearth::LookRotation(glm::normalize(heading));
        Owner().SetRotation(hearth::Slerp(Owner().Rotation(), facing, std::clamp(dt * _moveSpeed, 0.f, 1.f)));
    }
    _distance += (_isInverse ? -dt : dt) * _moveSpeed;
}

void PersonCook::SetWalk(bool walking) {
    if (_animator) _animator->SetBool("isWalk", walking);
}

void PersonCook::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}
