#pragma once
// A background cook in the kitchen behind the order table: waits a few seconds, walks its path to the far end,
// cooks there if its way says so, waits, walks back, maybe cooks at the start, and so on for as long as it exists.
// Pure scenery: nothing reads it.

#include "core/paths/distance_path.h"

#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

class PersonCook : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    /// Starts the walks from `startDistance` along `path`; the wait before each walk is drawn here, once.
    void Launch(hearth::Handle<DistancePath> path, float startDistance, bool cookOnExit, bool cookOnStart);

    hearth::Handle<hearth::Animator> _animator;  ///< Its graph has the bool "isWalk" and the triggers "cook", "cooked".
    float _moveSpeed = 1.f;                      ///< Path units a second.
    float _cookTime = 3.f;                       ///< Seconds at the stove.

    float _delayToMove = 0.f;
    float _distance = 0.f;
    hearth::Handle<DistancePath> _path;
    bool _isInverse = false, _cookOnExit = false, _cookOnStart = false;

private:
    hearth::Routine Walks();
    /// One frame's step: put on the path, turned toward the way it walks, then moved on.
    void Step(float dt);
    void SetWalk(bool walking);
    void Trigger(const char* name);

    hearth::RoutineHandle walks_;
};
