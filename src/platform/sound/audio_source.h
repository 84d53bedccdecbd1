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

    /// Starts the sound from its beginning, ending what the source was playing: a source plays one voice at a time.
    void Play();
    void Stop();
    /// True from Play until the sound ends (a delayed start counts as playing).
    bool IsPlaying() const;
    /// Seconds into the sound being played; 0 when none plays or it waits for its delay.
    double Time() const;
    /// Changes the volume, also of the sound playing now.
    void SetVolume(float value);

private:
    SourceHandle playing_;
};

}  // namespace hearth
