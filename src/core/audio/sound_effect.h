#pragma once
// A sound the game plays by name. An effect holds a few clips and chooses one each time (at random, at random but
// never the same twice, or in turn, starting over after a quiet spell); it refuses to start more often than its
// least delay of real time allows, and limits how many copies of itself sound at once. It plays on the sources the
// audio manager pools, or on a source the caller gives.
//
//     {"type": "SoundEffect", "clips": ["sounds/clips/pop_a", "sounds/clips/pop_b"], "mode": "RandomNonLast",
//      "minDelay": 0.05, "pitchRange": true, "pitchSlider": [0.95, 1.06], "mixerAttach": "UI"}

#include "platform/audio/audio_output.h"
#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/sound_asset.h"

#include <memory>
#include <string>
#include <vector>

/// How an effect is heard in the world when it is played at a place.
class SoundSettings3D : public hearth::Asset {
public:
    void Describe(hearth::Fields& fields) override;

    float dopplerLevel = 1.f;
    int spread = 0;  ///< Degrees.
    hearth::Rolloff volumeRolloff = hearth::Rolloff::Linear;
    float minDistance = 1.f;
    float maxDistance = 500.f;
};

class SoundEffect : public hearth::Asset {
public:
    enum class Mode { Random = 0, RandomNonLast = 1, SequentialAutoReset = 2 };
    /// What a start does once maxConcurrentSounds copies already play.
    enum class ConcurrentLimit { None = 0, DontPlay = 1, RestartOldest = 2 };

    void Describe(hearth::Fields& fields) override;
    /// A loaded effect has not played yet.
    bool OnLoaded(hearth::ReadContext& context) override;

    /// Chooses a clip and plays it in 2D; the source that plays, or none when nothing started (no clips, too soon
    /// after the last start, or over the limit).
    hearth::Handle<hearth::AudioSource> Play(float volumeMultiplier = 1.f,
                                             hearth::Handle<hearth::AudioSource> definedSource = {});
    /// Plays the clip at an index (past the last is the last).
    hearth::Handle<hearth::AudioSource> Play(int index, float volumeMultiplier,
                                             hearth::Handle<hearth::AudioSource> definedSource);
    /// Chooses a clip and plays it at a world position, always with linear roll-off.
    void Play3D(hearth::Vec3 position, float volumeMultiplier = 1.f,
                hearth::Handle<hearth::AudioSource> definedSource = {});
    /// Stops every pooled copy of this effect that plays.
    void StopAll();

    float volume = 1.f;
    float minDelay = 0.f;  ///< Least real seconds between two starts.
    ConcurrentLimit concurrentLimit = ConcurrentLimit::None;
    int maxConcurrentSounds = 1;      ///< 0 never limits.
    float sequentialResetTime = 1.f;  ///< Real seconds without a start after which the turn starts over.
    Mode mode = Mode::Random;
    std::vector<std::shared_ptr<hearth::SoundAsset>> clips;
    std::string mixerAttach;  ///< Mixer group; empty takes each clip's own.
    bool looping = false;     ///< 2D play only.
    bool pitchRange = false;  ///< Pitch drawn from pitchSlider instead of the fixed pitch.
    float pitch = 1.f;        ///< Clamped to -3..3 (the output plays no slower than 0.05).
    hearth::Vec2 pitchSlider{1.f, 1.f};
    bool playDelayed = false;                  ///< Starts after a delay drawn from playDelayedSlider.
    hearth::Vec2 playDelayedSlider{1.f, 1.f};  ///< Seconds.
    int priority = 0;                          ///< 0 most important .. 256 least.
    std::shared_ptr<SoundSettings3D> soundSettings3D;

    // Run time, kept on the shared asset for the whole run.
    int lastIndex = -1;          ///< The clip last started.
    double nextResetTime = 0.0;  ///< Real time at which the turn starts over.
    double lastPlayTime = 0.0;   ///< Real time of the last accepted start.

private:
    int ChooseClip();
    float ChoosePitch() const;
    float ChooseDelay() const;
    bool TooSoon(double now) const { return now < lastPlayTime + minDelay; }
    bool HasClips() const;
};

/// Effects played together, at one volume.
class SoundGroup : public hearth::Asset {
public:
    void Describe(hearth::Fields& fields) override;
    void Play();
    void Play3D(hearth::Vec3 position);

    std::vector<std::shared_ptr<SoundEffect>> soundEffects;
    float volume = 1.f;
};

HEARTH_ENUM_NAMES(SoundEffect::Mode, Random, RandomNonLast, SequentialAutoReset);
HEARTH_ENUM_NAMES(SoundEffect::ConcurrentLimit, None, DontPlay, RestartOldest);
