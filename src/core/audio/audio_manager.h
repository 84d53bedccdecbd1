#pragma once
// The one audio manager of the run: the table of sound effects, pools of sources that effects play on, the music,
// and the game's sound switch. The first manager to wake is kept across scene loads; a later one removes itself.
// Sound off mutes the listener: effects still start and run their course unheard, so nothing bursts out when the
// sound comes back.

#include "core/audio/sound_effect.h"
#include "core/audio/sounds.h"

#include "platform/graphics/scene_camera.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/sound_asset.h"

#include <memory>
#include <utility>
#include <vector>

namespace Brevano {

class AudioManager : public hearth::Component {
public:
    /// The live manager, or null when none woke (tools, most tests).
    static AudioManager* Instance();
    /// Plays a slot of the table with multiplier 1 and no source, when there is a manager and the slot is set.
    static void PlaySfx(Sounds::Slot Sounds::* slot);

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    /// A pooled 2D source that plays nothing, made when all are busy, now recorded as the effect's. Over the
    /// effect's limit with RestartOldest: the effect's oldest source instead, as it is.
    hearth::Handle<hearth::AudioSource> GetFreeAudioSource(const SoundEffect& effect);
    /// The same from the pool of 3D sources, each on its own child "Source" of the manager.
    hearth::Handle<hearth::AudioSource> GetFreeAudioSource3D(const SoundEffect& effect);
    /// The same from a second pool of 2D sources.
    hearth::Handle<hearth::AudioSource> GetFreeTimeAudioSource(const SoundEffect& effect);
    /// Fewer pooled copies of the effect play than its maxConcurrentSounds (always, for 0).
    bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
    /// The effect's first idle source, else its source farthest into its clip; none if it has none.
    hearth::Handle<hearth::AudioSource> GetOldestSource(const SoundEffect& effect) const;
    void StopAllSourcesOfEffect(const SoundEffect& effect);

    /// The game's sound switch: false mutes the listener, true brings it back.
    void OnSoundStateChanged(bool state);
    void OnMusicStateChanged(bool state);
    /// Fades the music out, changes to the clip after `duration` real seconds and fades it in; nothing when there
    /// is no music source or it already has the clip.
    void ChangeMusic(float duration, float fade, std::shared_ptr<hearth::SoundAsset> clip);
    void UpdateMusicVolume();
    float GetSoundVolume() const { return soundVolume; }
    bool IsMusicMuted() const;
    float FinalMusicVolume() const { return musicVolume * musicFadeVolume; }
    /// Forgets the pools and which effect each source played.
    void ClearReferences();
    /// A new scene: forgets the pools and sets up again as on waking.
    void OnSceneLoaded();

    hearth::Handle<hearth::AudioSource> music;  ///< Unset: the manager's own source.
    std::shared_ptr<Sounds> sfx;
    hearth::Handle<hearth::Object> sourcesGO;  ///< Holds the 2D sources: the child "AUDIO_SOURCES".
    std::vector<hearth::Handle<hearth::AudioSource>> audioSources;
    std::vector<hearth::Handle<hearth::AudioSource>> timeAudioSources;
    std::vector<hearth::Handle<hearth::AudioSource>> audioSources3D;
    /// The effect each pooled source last played, in the order the sources were first used. The effects are only
    /// compared, never reached through this list.
    std::vector<std::pair<hearth::Handle<hearth::AudioSource>, const SoundEffect*>> sourceEffectMap;
    hearth::TweenHandle stopMusicTween, startMusicTween;  ///< The music's fades.

    float soundVolume = 1.f;         ///< Factor of every effect's volume.
    float musicVolume = 1.f;         ///< 0 while the music is off.
    float defaultMusicVolume = 1.f;  ///< The music source's own volume, read at start.
    float musicFadeVolume = 1.f;
    hearth::Handle<hearth::SceneCamera> _cam;  ///< The main camera when the manager was enabled; it follows it.

private:
    using Pool = std::vector<hearth::Handle<hearth::AudioSource>>;
    hearth::Handle<hearth::AudioSource> FreeSource(Pool& pool, const SoundEffect& effect, bool spatial);
    void Remember(hearth::Handle<hearth::AudioSource> source, const SoundEffect& effect);
    bool IsTheInstance() const;
    void SetUp();
    hearth::TweenHandle FadeMusic(float to, float seconds);
    hearth::Routine SwapMusic(float duration, float fade, std::shared_ptr<hearth::SoundAsset> clip);
};

}  // namespace Brevano
