/*
 * Registers the behaviour and, on each entry to its state, sets the named bool to false.
 */
#include "core/scene/animation_set_bool.h"

#include "platform/animation/animator.h"

HEARTH_RECORD(AnimationSetBool);

void AnimationSetBool::OnStateEnter(hearth::Animator& animator, const hearth::AnimatorStateInfo& state) {
    animator.SetBool(m_boolName, false);
}
