/*
 * Starts sound effects: a start passes the minimum delay and the concurrency limit, picks a clip,
 * takes the caller's source or one from the audio manager's pool, and writes all its settings
 * before playing. The effect asset itself holds the running state, the last play time, last clip
 * and sequence reset time, so everyone who plays it shares them. Groups start each of their
 * effects through the same path. Without a manager, an effect can still play on a source the
 * caller supplies, but the limit is not checked.
 */
#include "core/audio/sound_effect.h"

#include "core/audio/audio_manager.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <filesystem>

HEARTH_ASSET(SoundSettings3D);
HEARTH_ASSET(SoundEffect);
HEARTH_ASSET(SoundGroup);

void SoundSettings3D::Describe(hearth::Fields& f) {
    f("dopplerLevel", dopplerLevel);
    f("spread", spread);
    f("volumeRolloff", volumeRolloff);
    f("minDistance", minDistance);
    f("maxDistance", maxDistance);
}

void SoundEffect::Describe(hearth::Fields& f) {
    f("volume", volume);
    f("minDelay", minDelay);
    f("concurrentLimit", concurrentLimit);
    f("maxConcurrentSounds", maxConcurrentSounds);
    f("sequentialResetTime", sequentialResetTime);
    f("mode", mode);
    f("clips", clips);
    f("mixerAttach", mixerAttach);
    f("looping", looping);
    f("pitchRange", pitchRange);
    f("pitch", pitch);
    f("pitchSlider", pitchSlider);
    f("playDelayed", playDelayed);
    f("playDelayedSlider", playDelayedSlider);
    f("priority", priority);
    f("soundSettings3D", soundSettings3D);
}

bool SoundEffect::OnLoaded(hearth::ReadContext&) {
    lastPlayTime = 0.0;
    return true;
}

// Every start checks this first, because ChooseClip has no valid index to give for an empty list.
bool SoundEffect::HasClips() const {
    if (!clips.empty()) return true;
    hearth::log::Warning("Trying to play sound effect {}, but no clips are assigned",
                         std::filesystem::path(AssetPath()).stem().string());
    return false;
}

// Play3D uses the result as an index without clamping, so it must stay within 0 and count - 1. The
// callers store it in lastIndex, which the next choice builds on.
int SoundEffect::ChooseClip() {
    const int count = static_cast<int>(clips.size());
    int index = hearth::Rng().Range(0, count);
    switch (mode) {
        // Draws again until the clip differs from the last one. With a single clip that could
        // never end, hence the test of count.
        case Mode::RandomNonLast:
            while (count > 1 && index == lastIndex) index = hearth::Rng().Range(0, count);
            break;
        // Each choice pushes the reset time on, so the sequence restarts only after a pause. With
        // three clips and a reset time of 1 second, plays at 0, 0.5, 1 and 1.5 seconds give 0, 1,
        // 2 and 2; one at 2.5 or later gives 0 again.
        case Mode::SequentialAutoReset: {
            const double now = hearth::time::RealNow();
            if (now >= nextResetTime) {
                lastIndex = -1;
                index = 0;
            } else {
                index = lastIndex + 1;
            }
            index = std::min(index, count - 1);  // stays on the last clip rather than wrapping
            nextResetTime = now + sequentialResetTime;
            break;
        }
        case Mode::Random:
            break;
    }
    return index;
}

// Only the fixed pitch is clamped to -3 to 3; a drawn one is used as the range gives it.
float SoundEffect::ChoosePitch() const {
    return pitchRange ? hearth::Rng().Range(pitchSlider.x, pitchSlider.y) : std::clamp(pitch, -3.f, 3.f);
}

float SoundEffect::ChooseDelay() const {
    return playDelayed ? hearth::Rng().Range(playDelayedSlider.x, playDelayedSlider.y) : 0.f;
}

hearth::Handle<hearth::AudioSource> SoundEffect::Play(float volumeMultiplier,
                                                      hearth::Handle<hearth::AudioSource> definedSource) {
    if (!HasClips()) return {};
    return Play(ChooseClip(), volumeMultiplier, definedSource);
}

hearth::Handle<hearth::AudioSource> SoundEffect::Play(int index, float volumeMultiplier,
                                                      hearth::Handle<hearth::AudioSource> definedSource) {
    if (!HasClips()) return {};
    // An index out of range takes the nearest clip: with three clips, 7 becomes 2 and -1 becomes
    // 0.
    index = std::clamp(index, 0, static_cast<int>(clips.size()) - 1);
    const double now = hearth::time::RealNow();
    if (TooSoon(now)) return {};
    lastPlayTime = now;  // a start refused by the limit below still counts for the delay
    Brevano::AudioManager* manager = Brevano::AudioManager::Instance();
    if (concurrentLimit == ConcurrentLimit::DontPlay && manager && !manager->IsBelowConcurrentLimit(*this)) return {};
    // Stored only after both refusals, so a refused start does not become the last clip played.
    lastIndex = index;

    hearth::Handle<hearth::AudioSource> source = definedSource;
    if (!source) {
        if (!manager) return {};
        source = manager->GetFreeAudioSource(*this);
        if (!source) return {};
        source->Owner().SetLocalPosition(hearth::Vec3(0.f));
    }
    hearth::AudioSource& s = *source;
    s.priority = priority;
    s.sound = clips[static_cast<std::size_t>(index)];
    // Replaces the volume the pool gave the source. An effect at 0.8, a manager at 0.5 and a
    // multiplier of 1 give 0.4.
    s.volume = volume * (manager ? manager->GetSoundVolume() : 1.f) * volumeMultiplier;
    s.group = mixerAttach;
    s.loop = looping;
    const float chosenPitch = ChoosePitch();
    // Both ends are equal because the random choice has already been made.
    s.pitch = {chosenPitch, chosenPitch};
    s.delay = ChooseDelay();
    s.Play();
    return source;
}

// Unlike Play, it chooses the clip after the checks and records the time after the limit, so a
// start refused by the limit leaves the delay and the sequence untouched.
void SoundEffect::Play3D(hearth::Vec3 position, float volumeMultiplier,
                         hearth::Handle<hearth::AudioSource> definedSource) {
    if (!HasClips()) return;
    const double now = hearth::time::RealNow();
    Brevano::AudioManager* manager = Brevano::AudioManager::Instance();
    if (TooSoon(now)) return;
    if (concurrentLimit == ConcurrentLimit::DontPlay && manager && !manager->IsBelowConcurrentLimit(*this)) return;
    lastPlayTime = now;
    const int index = ChooseClip();
    lastIndex = index;

    hearth::Handle<hearth::AudioSource> source = definedSource;
    if (!source && manager) source = manager->GetFreeAudioSource3D(*this);
    // Reached with no source when the caller gave none and there is no manager; the time and the
    // clip are already recorded by then.
    if (!source) return;
    hearth::AudioSource& s = *source;
    s.priority = priority;
    s.Owner().SetPosition(position);
    s.sound = clips[static_cast<std::size_t>(index)];
    s.volume = volume * (manager ? manager->GetSoundVolume() : 1.f) * volumeMultiplier;
    const float chosenPitch = ChoosePitch();
    s.pitch = {chosenPitch, chosenPitch};
    // A named object, so the reference below stays valid to the end of the function when the
    // effect has no 3D settings.
    const SoundSettings3D defaults;
    const SoundSettings3D& settings = soundSettings3D ? *soundSettings3D : defaults;
    s.dopplerLevel = settings.dopplerLevel;
    s.spread = static_cast<float>(settings.spread);
    s.minDistance = settings.minDistance;
    s.maxDistance = settings.maxDistance;
    // Every effect in the world fades evenly with distance, whatever roll-off its settings name.
    s.rolloff = hearth::Rolloff::Linear;
    s.group = mixerAttach;
    s.delay = ChooseDelay();
    s.Play();
}

// Reaches only sources the manager has recorded for this effect; one supplied by a caller from
// outside the pools plays on.
void SoundEffect::StopAll() {
    if (Brevano::AudioManager* manager = Brevano::AudioManager::Instance()) manager->StopAllSourcesOfEffect(*this);
}

void SoundGroup::Describe(hearth::Fields& f) {
    f("soundEffects", soundEffects);
    f("volume", volume);
}

// Starts all the effects at once, with the group's volume as multiplier. Each applies its own
// delay and limit, so some may stay silent while the others play.
void SoundGroup::Play() {
    for (const std::shared_ptr<SoundEffect>& effect : soundEffects)
        if (effect) effect->Play(volume, {});
}

void SoundGroup::Play3D(hearth::Vec3 position) {
    for (const std::shared_ptr<SoundEffect>& effect : soundEffects)
        if (effect) effect->Play3D(position, volume, {});
}
