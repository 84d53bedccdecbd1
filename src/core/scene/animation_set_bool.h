#pragma once
// A state behaviour that clears an animator bool when its state is entered, so that a one-off state does not start
// again.
//
//     "Jump": {"clip": "anims/jump", "behaviours": [{"type": "AnimationSetBool", "m_boolName": "isJump"}]}

#include "platform/animation/listeners.h"

#include <string>

class AnimationSetBool : public hearth::StateBehaviour {
public:
    void Describe(hearth::Fields& fields) override { fields("m_boolName", m_boolName); }
    void OnStateEnter(hearth::Animator& animator, const hearth::AnimatorStateInfo& state) override;

    std::string m_boolName;  ///< The animator's bool parameter.
};
