/*
 * Turns an animator state's progress into calls on the knife rig: a BeginSlice state reports on
 * entry, the other two types report once the state has played past kThrough.
 */
#include "stations/slicing/roll_cutting/roll_knife_events.h"

#include "stations/slicing/roll_cutting/player_knife.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

HEARTH_RECORD(RollKnifeEvents);

namespace {
PlayerKnife* KnifeOf(hearth::Animator& animator) { return animator.Owner().GetInParent<PlayerKnife>(true); }
}  // namespace

void RollKnifeEvents::Describe(hearth::Fields& f) {
    f("typeEvent", typeEvent);
    f("isSendExitEvent", isSendExitEvent);
}

void RollKnifeEvents::OnStateEnter(hearth::Animator& animator, const hearth::AnimatorStateInfo&) {
    isSendExitEvent = false;
    if (typeEvent != TypeEvent::BeginSlice) return;
    if (PlayerKnife* knife = KnifeOf(animator)) knife->OnBeginSlice();
}

void RollKnifeEvents::OnStateUpdate(hearth::Animator& animator, const hearth::AnimatorStateInfo& state) {
    if (isSendExitEvent || state.normalizedTime <= kThrough || typeEvent == TypeEvent::BeginSlice) return;
    // Set before the knife is looked up, so an entry with no PlayerKnife above the animator gives
    // up after one try rather than searching at every update.
    isSendExitEvent = true;
    PlayerKnife* knife = KnifeOf(animator);
    if (!knife) return;
    if (typeEvent == TypeEvent::EndSlice)
        knife->OnEndSlice();
    else
        knife->OnEnd();
}
