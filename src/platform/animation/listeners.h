#pragma once
// What animation tells the components on the animated object. A component takes part by also deriving from one of
// these interfaces; calls come after the frame's pose is written, in the order they happened.

#include "platform/scene/fields.h"

#include <string_view>

namespace hearth {

class Animator;
class Clip;

struct AnimationEvent {
    std::string_view name;
    std::string_view argument;
    float number = 0.f;          ///< The argument when it is a number.
    const Clip* clip = nullptr;  ///< Null for an event of a graph state.
    std::string_view state;      ///< The graph state that raised it; empty from a clip player.
};

/// Receives the events of clips and graph states played on its object.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo {
    std::string_view name;
    int layer = 0;
    /// Whole passes plus the fraction of this one: 2.25 is a quarter into the third loop. A state that does not
    /// loop keeps counting past 1 while it holds its last pose.
    float normalizedTime = 0.f;
    float length = 0.f;  ///< Seconds of one pass at speed 1.
    bool loop = false;
};

/// State callbacks of the animators on its object. Entered when a transition towards the state begins; updated
/// every step while the state plays (fading out included); exited when it stops playing. A state that fades into
/// itself exits as it enters again, and only the new pass is updated.
class AnimatorStateListener {
public:
    virtual ~AnimatorStateListener() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};

/// The same callbacks, written into a graph state as {"type": "Name", ...fields}; every animator that plays the
/// graph gets its own copy. Registered with HEARTH_RECORD.
class StateBehaviour : public Record, public AnimatorStateListener {};

}  // namespace hearth
