#pragma once
// A sound on a scene object: plays when enabled (or when asked), in 2D or from the object's place in the world.

#include "platform/scene/component.h"
#include "platform/sound/sound_asset.h"

namespace hearth {

class AudioSource : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::shared_ptr<SoundAsset> sound;
    float volume = 1.f;
    Vec2 pitch{1.f, 1.f};  ///< A random pitch between the two, each play.
    float delay = 0.f;     ///< Seconds.
    bool loop = false;
    bool playOnEnable = false;
    int priority = 128;    ///< 0 most important .. 256 least, when the sources run out.
    std::string group;     ///< Mixer group; empty takes the sound's.
    bool spatial = false;  ///< Heard from the object's position.
    float minDistance = 1.f;
    float maxDistance = 30.f;
    Rolloff rolloff = Rolloff::Linear;
    float dopplerLevel = 1.f;
    float spread = 0.f;  ///< Degrees.

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    SourceHandle playing_;
};

}  // namespace hearth
