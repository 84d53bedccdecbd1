/*
 * Turns the fields of a scene component into one play request and keeps the handle of the
 * resulting voice. Stop, the queries, volume changes and position updates all go through that
 * handle to the current output, which is looked up each time because there may be none.
 */
#include "platform/sound/audio_source.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace hearth {

// The handle of the running voice is left out: it is run-time state, not content.
void AudioSource::Describe(Fields& f) {
    f("sound", sound);
    f("volume", volume);
    f("pitch", pitch);
    f("delay", delay);
    f("loop", loop);
    f("playOnEnable", playOnEnable);
    f("priority", priority);
    f("group", group);
    f("spatial", spatial);
    f("minDistance", minDistance);
    f("maxDistance", maxDistance);
    f("rolloff", rolloff);
    f("dopplerLevel", dopplerLevel);
    f("spread", spread);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Only a loop is cut off, as it would never end by itself; a one-shot sound is left to ring out.
void AudioSource::OnDisable() {
    if (loop) Stop();
}

// Stopping comes first, so a source whose sound was taken away still ends its old voice.
void AudioSource::Play() {
    Stop();
    if (!sound) return;
    SoundPlay how;
    how.volume = volume;
    // Sorting the pair lets content give it in either order: {1.2, 0.8} draws between 0.8 and 1.2.
    how.pitch = Rng().Range(std::min(pitch.x, pitch.y), std::max(pitch.x, pitch.y));
    how.delay = delay;
    how.loop = loop;
    how.priority = priority;
    how.group = group;
    if (spatial) {
        Spatial where;
        where.position = Position();
        where.minDistance = minDistance;
        where.maxDistance = maxDistance;
        where.rolloff = rolloff;
        where.dopplerLevel = dopplerLevel;
        where.spread = spread;
        how.spatial = where;
    }
    playing_ = sound::Play(*sound, how);
}

void AudioSource::Stop() {
    if (AudioOutput* output = sound::Output()) output->Stop(playing_);
    playing_ = {};
}

// The handle stays set after a sound ends by itself, so the output has to be asked.
bool AudioSource::IsPlaying() const {
    AudioOutput* output = sound::Output();
    return output && output->IsPlaying(playing_);
}

double AudioSource::Time() const {
    AudioOutput* output = sound::Output();
    return output ? output->PlaybackSeconds(playing_) : 0.0;
}

// Uses the same product as sound::Play: an asset at 0.5 and a source at 0.8 give 0.4.
void AudioSource::SetVolume(float value) {
    volume = value;
    if (AudioOutput* output = sound::Output(); output && sound) output->SetVolume(playing_, sound->volume * volume);
}

void AudioSource::LateUpdate() {
    // A 3D sound follows its object.
    if (spatial && playing_)
        if (AudioOutput* output = sound::Output()) output->SetPosition(playing_, Position());
}

HEARTH_COMPONENT(AudioSource);

}  // namespace hearth
