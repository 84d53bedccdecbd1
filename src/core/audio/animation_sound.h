#pragma once
// Lets animation clips make sounds: an event named after one of the operations below, with the content path of a
// sound effect or group as its argument, plays it with multiplier 1 (the 3D forms at this object's place).
//
//     "events": [[0.4, "PlaySoundEffect", "sounds/effects/chopsticksPlace"]]

#include "core/audio/sound_effect.h"

#include "platform/animation/listeners.h"
#include "platform/scene/component.h"

#include <memory>

class AnimationSound : public hearth::Component, public hearth::AnimationEventListener {
public:
    void OnAnimationEvent(const hearth::AnimationEvent& event) override;

    // Each does nothing for an empty argument.
    void PlaySoundEffect(const std::shared_ptr<SoundEffect>& effect);
    void PlaySoundEffect3D(const std::shared_ptr<SoundEffect>& effect);
    void PlaySoundGroup(const std::shared_ptr<SoundGroup>& group);
    void PlaySoundGroup3D(const std::shared_ptr<SoundGroup>& group);
};
