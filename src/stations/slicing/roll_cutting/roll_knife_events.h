#pragma once
// Placed on states of a roll knife's animator graph: tells the knife rig above the animator when a chop begins,
// when its blade is through (nine tenths into the state, once per entry) and when the knife has put itself away.
//
//     "Chop": {"clip": "clips/knives/knife_slice", "behaviours": [{"type": "RollKnifeEvents", "typeEvent":
//     "EndSlice"}]}

#include "platform/animation/listeners.h"
#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"

class RollKnifeEvents : public hearth::StateBehaviour {
public:
    enum class TypeEvent { BeginSlice = 0, EndSlice = 1, End = 2 };
    /// How far into its state a chop has cut through.
    static constexpr float kThrough = 0.9f;

    void Describe(hearth::Fields& fields) override;
    void OnStateEnter(hearth::Animator& animator, const hearth::AnimatorStateInfo& state) override;
    void OnStateUpdate(hearth::Animator& animator, const hearth::AnimatorStateInfo& state) override;
    void OnStateExit(hearth::Animator&, const hearth::AnimatorStateInfo&) override {}

    TypeEvent typeEvent = TypeEvent::EndSlice;
    bool isSendExitEvent = false;  ///< This entry has already called back past nine tenths.
};

HEARTH_ENUM_NAMES(RollKnifeEvents::TypeEvent, BeginSlice, EndSlice, End);
