/*
 * Hands out audio sources to effects, runs the music and applies the sound switch. A request takes
 * a quiet source from one of three pools or makes one, and records which effect it serves; that
 * record is what the concurrency limit, the search for the oldest source and stopping an effect
 * all read. The music's volume is the product of a switch level and a fade factor, so each can
 * change without losing the other. Awake must settle which manager is the instance before the
 * other callbacks act, as they check it.
 */
#include "core/audio/audio_manager.h"

#include "core/saves/player_data.h"

#include "platform/base/statics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <cmath>

namespace Brevano {

HEARTH_COMPONENT_NAMED(AudioManager, "Brevano.AudioManager");

namespace {
hearth::Handle<AudioManager> gInstance;
HEARTH_STATIC_RESET([] { gInstance = {}; });

/// Frames the output mixes per update: short enough that a tap is heard with the touch.
constexpr int kDspBufferSamples = 512;
}  // namespace

AudioManager* AudioManager::Instance() { return gInstance.Get(); }

// Takes a pointer to member, so a caller can name a slot without having a manager or a table at
// hand.
void AudioManager::PlaySfx(Sounds::Slot Sounds::* slot) {
    AudioManager* manager = Instance();
    if (!manager || !manager->sfx) return;
    if (const Sounds::Slot& effect = (*manager->sfx).*slot) effect->Play(1.f, {});
}

void AudioManager::Describe(hearth::Fields& f) {
    f("music", music);
    f("sfx", sfx);
    f("soundVolume", soundVolume);
    f("musicVolume", musicVolume);
}

bool AudioManager::IsTheInstance() const { return gInstance.Get() == this; }

// A duplicate leaves before SetUp, so it neither makes a source holder nor reinitialises the
// output.
void AudioManager::Awake() {
    if (gInstance && !IsTheInstance()) {
        hearth::World::Current().Destroy(OwnerHandle());
        return;
    }
    gInstance = this;
    hearth::World::Current().KeepAcrossLoads(OwnerHandle());
    SetUp();
}

// Runs on waking and again after each scene load; looking for the child first keeps the second run
// from adding another holder.
void AudioManager::SetUp() {
    sourcesGO = Owner().Find("AUDIO_SOURCES");
    if (!sourcesGO) sourcesGO = hearth::World::Current().Create("AUDIO_SOURCES", OwnerHandle());
    if (hearth::AudioOutput* output = hearth::sound::Output()) output->Reinitialise(kDspBufferSamples);
}

void AudioManager::OnEnable() {
    if (IsTheInstance()) _cam = hearth::SceneCamera::Main();
}

void AudioManager::Start() {
    if (!IsTheInstance()) return;
    if (!music) music = Get<hearth::AudioSource>();
    if (hearth::AudioSource* source = music.Get()) {
        defaultMusicVolume = source->volume;
        // A level of 0 means the music is off and is kept; another level more than 0.01 away gives
        // way to the source's own volume. With a source at 0.4, a level of 1 becomes 0.4 and 0
        // stays 0.
        if (musicVolume > 0.f && std::fabs(musicVolume - defaultMusicVolume) > 0.01f) musicVolume = defaultMusicVolume;
        source->SetVolume(FinalMusicVolume());
        source->Play();
    }
    if (hearth::AudioOutput* output = hearth::sound::Output())
        output->SetMuted(!PlayerData::Instance().settings.Value().isSoundEnable);
}

void AudioManager::LateUpdate() {
    if (IsTheInstance() && _cam) Owner().SetPosition(_cam->Position());
}

hearth::Handle<hearth::AudioSource> AudioManager::GetFreeAudioSource(const SoundEffect& effect) {
    return FreeSource(audioSources, effect, false);
}

hearth::Handle<hearth::AudioSource> AudioManager::GetFreeAudioSource3D(const SoundEffect& effect) {
    return FreeSource(audioSources3D, effect, true);
}

hearth::Handle<hearth::AudioSource> AudioManager::GetFreeTimeAudioSource(const SoundEffect& effect) {
    return FreeSource(timeAudioSources, effect, false);
}

// Serves the three public getters, which differ only in pool and in whether the source is spatial.
hearth::Handle<hearth::AudioSource> AudioManager::FreeSource(Pool& pool, const SoundEffect& effect, bool spatial) {
    // At the limit at least one source of the effect is playing, so this always finds one. It
    // comes back still playing and needs no new record, being listed under this effect already.
    if (effect.concurrentLimit == SoundEffect::ConcurrentLimit::RestartOldest && !IsBelowConcurrentLimit(effect))
        return GetOldestSource(effect);
    hearth::Handle<hearth::AudioSource> found;
    for (const hearth::Handle<hearth::AudioSource>& source : pool) {
        if (source && !source->IsPlaying()) {
            found = source;
            break;
        }
    }
    if (!found) {
        // Pools only grow: every source stays for the scene, to be reused once it is quiet.
        hearth::World& world = hearth::World::Current();
        if (spatial) {
            // A 3D source gets an object of its own because each needs its own position; the 2D
            // sources share one object.
            hearth::AudioSource& made = world.Create("Source", OwnerHandle())->Add<hearth::AudioSource>();
            made.spatial = true;
            found = &made;
        } else {
            if (!sourcesGO) sourcesGO = world.Create("AUDIO_SOURCES", OwnerHandle());
            found = &sourcesGO->Add<hearth::AudioSource>();
        }
        pool.push_back(found);
    }
    found->volume = soundVolume;
    Remember(found, effect);
    return found;
}

// Overwrites the entry of a known source, so each source is listed once and stops counting for the
// effect it played before.
void AudioManager::Remember(hearth::Handle<hearth::AudioSource> source, const SoundEffect& effect) {
    for (auto& [known, played] : sourceEffectMap) {
        if (known == source) {
            played = &effect;
            return;
        }
    }
    sourceEffectMap.emplace_back(source, &effect);
}

// Counts over the sources of all pools and stops at the limit: with a maximum of 2, the second
// playing source gives false.
bool AudioManager::IsBelowConcurrentLimit(const SoundEffect& effect) const {
    if (effect.maxConcurrentSounds == 0) return true;
    int playing = 0;
    for (const auto& [source, played] : sourceEffectMap) {
        if (played != &effect || !source || !source->IsPlaying()) continue;
        if (++playing >= effect.maxConcurrentSounds) return false;
    }
    return true;
}

hearth::Handle<hearth::AudioSource> AudioManager::GetOldestSource(const SoundEffect& effect) const {
    hearth::Handle<hearth::AudioSource> oldest;
    // Below any real position, so a source still at 0 can be chosen.
    double farthest = -1.0;
    for (const auto& [source, played] : sourceEffectMap) {
        if (played != &effect || !source) continue;
        if (!source->IsPlaying()) return source;
        if (double at = source->Time(); at > farthest) {
            farthest = at;
            oldest = source;
        }
    }
    return oldest;
}

void AudioManager::StopAllSourcesOfEffect(const SoundEffect& effect) {
    for (const auto& [source, played] : sourceEffectMap)
        if (played == &effect && source && source->IsPlaying()) source->Stop();
}

void AudioManager::OnSoundStateChanged(bool state) {
    if (hearth::AudioOutput* output = hearth::sound::Output()) output->SetMuted(!state);
}

// Changes only the switch level; a fade under way keeps its own factor.
void AudioManager::OnMusicStateChanged(bool state) {
    musicVolume = state ? defaultMusicVolume : 0.f;
    UpdateMusicVolume();
}

void AudioManager::UpdateMusicVolume() {
    if (hearth::AudioSource* source = music.Get()) source->SetVolume(FinalMusicVolume());
}

// Looks at the switch level alone, so music faded to silence does not count as muted.
bool AudioManager::IsMusicMuted() const { return std::fabs(musicVolume) < 1e-6f; }

// Starts from the current factor, so a new fade continues where the last one stood. The callbacks
// hold a handle rather than a bare pointer and check it at each step, since the tween may outlast
// the manager. With a level of 0.6, a factor of 0.5 gives 0.3.
hearth::TweenHandle AudioManager::FadeMusic(float to, float seconds) {
    hearth::Handle<AudioManager> self = this;
    return hearth::tween::To<float>(
        self, [self] { return self ? self->musicFadeVolume : 0.f; },
        [self](const float& value) {
            if (!self) return;
            self->musicFadeVolume = value;
            self->UpdateMusicVolume();
        },
        to, seconds);
}

void AudioManager::ChangeMusic(float duration, float fade, std::shared_ptr<hearth::SoundAsset> clip) {
    hearth::AudioSource* source = music.Get();
    if (!source || source->sound == clip) return;
    stopMusicTween = FadeMusic(0.f, fade);
    // Starts together with the fade-out, so `duration` counts from this call and not from the end
    // of the fade.
    StartRoutine(SwapMusic(duration, fade, std::move(clip)));
}

hearth::Routine AudioManager::SwapMusic(float duration, float fade, std::shared_ptr<hearth::SoundAsset> clip) {
    co_await hearth::WaitRealtime(duration);
    // Fetched again because the source may have gone during the wait. The clip is a by-value
    // parameter, so the routine keeps it alive until then.
    hearth::AudioSource* source = music.Get();
    if (!source) co_return;
    source->sound = std::move(clip);
    startMusicTween = FadeMusic(1.f, fade);
    source->Play();
}

// Only empties the lists; no source is stopped or destroyed here.
void AudioManager::ClearReferences() {
    audioSources.clear();
    timeAudioSources.clear();
    audioSources3D.clear();
    sourceEffectMap.clear();
}

void AudioManager::OnSceneLoaded() {
    ClearReferences();
    SetUp();
}

}  // namespace Brevano
