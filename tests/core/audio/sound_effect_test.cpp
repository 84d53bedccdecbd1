// Sound effects on the audio manager's pools: which clip each start takes, what refuses a start, how the pools are
// reused, the music, and the sound switch.

#include "core/audio/sound_effect.h"
#include "core/audio/animation_sound.h"
#include "core/audio/audio_manager.h"
#include "core/saves/player_data.h"

#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include "platform/animation/listeners.h"
#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/sound/sound_asset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using hearth::AudioSource;
using hearth::Handle;
using Limit = SoundEffect::ConcurrentLimit;

// Plays effects through a real AudioManager in a small world and looks at the sources it hands
// out: their clip, settings, count and place. A test starts with StartManager(), builds an effect
// with Effect(), and moves time with Seconds(), which advances the world and the silent output
// together. Sources are judged by ClipIndex() and Playing(), the latter reading the manager's own
// map from source to effect. StartManager() has to come before Playing(), which uses the manager
// pointer it sets.
class SoundEffectTest : public ::testing::Test {
protected:
    // Attack, decay and release add 0.03 s to each hold: 0.27 + 0.03 = 0.3 s for "a", 0.37 + 0.03
    // = 0.4 s for "b", 0.47 + 0.03 = 0.5 s for "c". The tests choose their waits by these lengths.
    void SetUp() override {
        // Three clips of 0.3, 0.4 and 0.5 s.
        for (int i = 0; i < 3; ++i)
            std::ofstream(root_ / (std::string(1, char('a' + i)) + ".json"))
                << R"({"type": "Sound", "recipe": {"layers": [{"wave": "sine", "envelope":
                     {"attack": 0.01, "decay": 0.01, "sustain": 1, "release": 0.01, "hold": )"
                << 0.27 + 0.1 * i << "}}]}}";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        hearth::sound::SetOutput(&output_);
    }
    /// Starts the run's manager; on a given object, it is woken there.
    void StartManager(Handle<hearth::Object> object = {}) {
        if (!object) object = world.Create("Audio");
        // A manager already on the object is kept, so a test can set up the object with its music
        // before waking it. The activation matters only for objects created inactive.
        manager = object->Get<Brevano::AudioManager>();
        if (!manager) manager = &object->Add<Brevano::AudioManager>();
        object->SetActive(true);
        world.Tick();
    }
    void TearDown() override {
        hearth::sound::SetOutput(nullptr);
        content_.reset();
    }
    // Takes clips "a", "b" and "c" in that order, so an index in the effect tells the letter.
    // SetUp writes three files, hence clipCount must not exceed 3.
    std::shared_ptr<SoundEffect> Effect(int clipCount, SoundEffect::Mode mode = SoundEffect::Mode::Random) {
        auto effect = std::make_shared<SoundEffect>();
        effect->SetAssetPath("effects/test_effect");
        effect->mode = mode;
        for (int i = 0; i < clipCount; ++i)
            effect->clips.push_back(content_->Load<hearth::SoundAsset>(std::string(1, char('a' + i))));
        return effect;
    }
    /// The clip a source plays, by its index in the effect; -1 for none.
    static int ClipIndex(const SoundEffect& effect, Handle<AudioSource> source) {
        if (!source) return -1;
        // Compares asset pointers, not contents; a source with a sound from outside the effect
        // also gives -1.
        for (std::size_t i = 0; i < effect.clips.size(); ++i)
            if (effect.clips[i] == source->sound) return static_cast<int>(i);
        return -1;
    }
    int Playing(const SoundEffect& effect) const {
        int count = 0;
        // Both conditions are needed: the map tells which effect a source was given, IsPlaying
        // whether it is still sounding.
        for (const auto& [source, played] : manager->sourceEffectMap) count += played == &effect && source->IsPlaying();
        return count;
    }
    /// Frames as the engine runs them: the world's, then the sound output's.
    void Seconds(float seconds) {
        // Rounds to whole frames at 60 a second: 0.06 s is 3.6 frames and runs as 4, about 0.067
        // s. The output gets the real delta, so clips run on even when the world's time scale is
        // 0.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
            world.Tick();
            output_.Update(world.RealDelta());
        }
    }

    hearth::AudioOutput output_{hearth::OutputOptions{.silent = true}};
    hearth::World world;
    Brevano::AudioManager* manager = nullptr;
    hearth::test::TempDir root_;
    hearth::test::LogRecorder log_;
    std::unique_ptr<hearth::Content> content_;
};

TEST_F(SoundEffectTest, TheSequenceStaysOnItsLastClipAndStartsOverAfterAQuietSpellOfRealTime) {
    StartManager();
    auto effect = Effect(3, SoundEffect::Mode::SequentialAutoReset);
    effect->sequentialResetTime = 1.f;
    effect->maxConcurrentSounds = 0;
    world.SetTimeScale(0.f);  // the reset runs on real time
    struct Start {
        float after;  ///< Real seconds since the start before.
        int clip;
    };
    // The quiet spell counts from the latest start. The fifth start comes 1.5 s after the first
    // but 0.9 s after the fourth, under the 1 s reset, so it stays on clip 2; the next one, 1.05 s
    // later, goes back to 0.
    const std::vector<Start> starts = {{0.f, 0}, {0.2f, 1}, {0.2f, 2}, {0.2f, 2}, {0.9f, 2}, {1.05f, 0}, {0.1f, 1}};
    for (const Start& start : starts) {
        Seconds(start.after);
        EXPECT_EQ(ClipIndex(*effect, effect->Play(1.f, {})), start.clip) << "after " << start.after << " s";
    }
}

TEST_F(SoundEffectTest, RandomChoicesNeverRepeatWhenAskedNotTo) {
    StartManager();
    struct Case {
        SoundEffect::Mode mode;
        int clips;
        bool repeatsAllowed;
    };
    // With a single clip, RandomNonLast has no other choice and must repeat it instead of refusing
    // or searching on.
    for (Case c : {Case{SoundEffect::Mode::Random, 3, true}, Case{SoundEffect::Mode::RandomNonLast, 3, false},
                   Case{SoundEffect::Mode::RandomNonLast, 1, true}}) {
        auto effect = Effect(c.clips, c.mode);
        effect->maxConcurrentSounds = 0;
        std::vector<int> seen(3, 0);
        int repeats = 0, last = -1;
        // Sixty draws make chance failures negligible: with even odds over three clips, plain
        // Random would show no repeat with a probability of (2/3)^59, about 4 in 10^11.
        for (int i = 0; i < 60; ++i) {
            int clip = ClipIndex(*effect, effect->Play(1.f, {}));
            // Must stop the test here, since a clip of -1 would index far outside the vector on
            // the next line.
            ASSERT_GE(clip, 0);
            ++seen[static_cast<std::size_t>(clip)];
            repeats += clip == last;
            last = clip;
        }
        for (int i = 0; i < c.clips; ++i) EXPECT_GT(seen[static_cast<std::size_t>(i)], 0);
        EXPECT_EQ(repeats > 0, c.repeatsAllowed) << hearth::EnumName(c.mode) << " of " << c.clips;
        effect->StopAll();
    }
}

TEST_F(SoundEffectTest, AStartWithinTheLeastDelayOfRealTimeIsRefused) {
    StartManager();
    auto effect = Effect(1);
    effect->minDelay = 0.25f;
    effect->maxConcurrentSounds = 0;
    // Puts distance between the start of the run and the first Play, so the least delay cannot be
    // what refuses it.
    Seconds(0.5f);
    EXPECT_TRUE(effect->Play(1.f, {}));
    world.SetTimeScale(0.f);
    Seconds(0.1f);
    EXPECT_FALSE(effect->Play(1.f, {}));
    Seconds(0.1f);
    EXPECT_FALSE(effect->Play(1.f, {}));  // the refused start did not move the delay on
    // Runs 4 frames, which brings the time since the accepted start to about 0.267 s, past the
    // 0.25 s delay. Had the refusal at 0.2 s reset the count, only 0.067 s would have gone by and
    // the next start would fail.
    Seconds(0.06f);
    EXPECT_TRUE(effect->Play(1.f, {}));
    Seconds(0.1f);
    // The 3D path shares the delay with Play: 0.1 s after the last start it is refused, and before
    // any source is made for it.
    effect->Play3D({0, 0, 5}, 1.f, {});
    EXPECT_TRUE(manager->audioSources3D.empty());
}

TEST_F(SoundEffectTest, ConcurrencyLimits) {
    StartManager();
    struct Case {
        Limit limit;
        int max;
        int playingAfterThird;
        bool thirdStarts;
    };
    // A limit of None ignores the maximum, and a maximum of 0 means no limit even under DontPlay;
    // in both cases all three copies play.
    for (Case c : {Case{Limit::DontPlay, 2, 2, false}, Case{Limit::RestartOldest, 2, 2, true},
                   Case{Limit::None, 2, 3, true}, Case{Limit::DontPlay, 0, 3, true}}) {
        SCOPED_TRACE(std::string(hearth::EnumName(c.limit)) + " of " + std::to_string(c.max));
        auto effect = Effect(3, SoundEffect::Mode::SequentialAutoReset);
        effect->concurrentLimit = c.limit;
        effect->maxConcurrentSounds = c.max;
        Handle<AudioSource> first = effect->Play(1.f, {});
        // The waits leave the first copy 0.15 s into its 0.3 s clip and the second 0.05 s into its
        // 0.4 s one when the third is asked for. Both still sound, so a maximum of 2 is full, and
        // the first is clearly the older.
        Seconds(0.1f);
        Handle<AudioSource> second = effect->Play(1.f, {});
        Seconds(0.05f);
        Handle<AudioSource> third = effect->Play(1.f, {});
        EXPECT_EQ(static_cast<bool>(third), c.thirdStarts);
        EXPECT_EQ(Playing(*effect), c.playingAfterThird);
        if (c.limit == Limit::RestartOldest) {
            EXPECT_EQ(third, first);  // the copy farthest into its clip starts over, with the new clip
            EXPECT_EQ(ClipIndex(*effect, third), 2);
            EXPECT_LT(third->Time(), 0.01);
            EXPECT_TRUE(second->IsPlaying());
        }
        effect->StopAll();
        EXPECT_EQ(Playing(*effect), 0);
        Seconds(1.5f);  // the next case starts its sequence afresh
    }
}

TEST_F(SoundEffectTest, PooledSourcesAreReusedOnceQuietAndGivenSourcesAreNotCounted) {
    StartManager();
    auto effect = Effect(1);
    effect->maxConcurrentSounds = 0;
    Handle<AudioSource> first = effect->Play(1.f, {});
    // No time has passed, so the first source is still busy and the pool has to grow.
    Handle<AudioSource> second = effect->Play(1.f, {});
    EXPECT_NE(first, second);
    EXPECT_EQ(manager->audioSources.size(), 2u);
    // Flat sources are components side by side on one shared object. The spatial ones below each
    // get an object of their own, as each needs its own position.
    EXPECT_EQ(&first->Owner(), manager->sourcesGO.Get());
    EXPECT_EQ(manager->sourcesGO->Name(), "AUDIO_SOURCES");
    Seconds(0.4f);  // both ended
    EXPECT_EQ(effect->Play(1.f, {}), first);
    EXPECT_EQ(manager->audioSources.size(), 2u);

    effect->Play3D({2, 0, 4}, 1.f, {});
    effect->Play3D({-2, 0, 4}, 1.f, {});
    ASSERT_EQ(manager->audioSources3D.size(), 2u);
    AudioSource& placed = *manager->audioSources3D[1];
    EXPECT_TRUE(placed.spatial);
    EXPECT_EQ(placed.Owner().Name(), "Source");
    EXPECT_EQ(placed.Owner().Parent(), &manager->Owner());
    EXPECT_FLOAT_EQ(placed.Owner().Position().x, -2.f);
    EXPECT_EQ(placed.rolloff, hearth::Rolloff::Linear);
    EXPECT_FLOAT_EQ(placed.maxDistance, 500.f);

    // A source the caller gives plays the effect but is neither pooled nor counted toward its limit.
    auto limited = Effect(1);
    limited->concurrentLimit = Limit::DontPlay;
    Handle<AudioSource> own = &world.Create("Own")->Add<AudioSource>();
    EXPECT_EQ(limited->Play(1.f, own), own);
    EXPECT_TRUE(own->IsPlaying());
    // The effect's default maximum lets one pooled copy play. The caller's source has not used up
    // that place, so this start passes and the next is refused.
    EXPECT_TRUE(limited->Play(1.f, {}));
    EXPECT_FALSE(limited->Play(1.f, {}));

    manager->ClearReferences();
    EXPECT_TRUE(manager->audioSources.empty());
    EXPECT_TRUE(manager->sourceEffectMap.empty());
}

TEST_F(SoundEffectTest, AnEffectWithoutClipsSaysSoAndPlaysNothing) {
    StartManager();
    auto effect = Effect(0, SoundEffect::Mode::SequentialAutoReset);
    EXPECT_FALSE(effect->Play(1.f, {}));
    // An index into an empty list has no last clip to fall back on, so the emptiness has to be
    // noticed before the index is limited.
    EXPECT_FALSE(effect->Play(2, 1.f, {}));
    effect->Play3D({0, 0, 1}, 1.f, {});
    // One warning for each of the three ways to start. The name printed is the last part of the
    // asset path set in Effect().
    EXPECT_EQ(
        log_.Count(hearth::log::Level::Warning, "Trying to play sound effect test_effect, but no clips are assigned"),
        3);
    EXPECT_TRUE(manager->audioSources.empty());
    EXPECT_TRUE(manager->audioSources3D.empty());
}

TEST_F(SoundEffectTest, APlaySetsTheSourceUpFromTheEffect) {
    StartManager();
    auto effect = Effect(2);
    effect->volume = 0.5f;
    manager->soundVolume = 0.8f;
    effect->mixerAttach = "UI";
    effect->looping = true;
    effect->priority = 12;
    effect->pitch = 7.f;  // clamped
    effect->playDelayed = true;
    effect->playDelayedSlider = {0.2f, 0.3f};
    Handle<AudioSource> source = effect->Play(5, 0.5f, {});  // past the last clip: the last
    ASSERT_TRUE(source);
    EXPECT_EQ(ClipIndex(*effect, source), 1);
    // The three volumes multiply: 0.5 of the effect, 0.5 of the call and 0.8 of the manager make
    // 0.2.
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    EXPECT_EQ(source->group, "UI");
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->priority, 12);
    EXPECT_FLOAT_EQ(source->pitch.x, 3.f);
    EXPECT_GE(source->delay, 0.2f);
    EXPECT_LE(source->delay, 0.3f);

    effect->pitchRange = true;
    effect->pitchSlider = {0.9f, 1.1f};
    effect->playDelayed = false;
    source = effect->Play(1.f, {});
    // The source's pitch is a pair of bounds. The effect draws one value from its slider and
    // writes it to both, which leaves the source nothing to vary.
    EXPECT_EQ(source->pitch.x, source->pitch.y);
    EXPECT_GE(source->pitch.x, 0.9f);
    EXPECT_LE(source->pitch.x, 1.1f);
    EXPECT_EQ(source->delay, 0.f);
}

TEST_F(SoundEffectTest, SoundOffMutesTheListenerWhileEffectsStillRunTheirCourse) {
    // Set before the manager wakes, because the mute checked next comes from the saved setting and
    // not from a state change.
    PlayerData::Instance().settings.Value().isSoundEnable = false;
    StartManager();
    EXPECT_TRUE(output_.Muted());
    auto effect = Effect(1);
    Handle<AudioSource> played = effect->Play(1.f, {});
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->IsPlaying());
    // Outlasts the 0.3 s clip, so a muted source that still ran its course has ended by now.
    Seconds(0.35f);
    EXPECT_FALSE(played->IsPlaying());  // finished unheard, not held back
    manager->OnSoundStateChanged(true);
    EXPECT_FALSE(output_.Muted());
    manager->OnSoundStateChanged(false);
    EXPECT_TRUE(output_.Muted());

    Handle<hearth::Object> second = world.Create("Audio 2");
    second->Add<Brevano::AudioManager>();
    Seconds(0.1f);
    EXPECT_FALSE(second);  // one manager for the run
    EXPECT_EQ(Brevano::AudioManager::Instance(), manager);
}

TEST_F(SoundEffectTest, TheMusicStartsAtItsOwnVolumeAndChangesWithAFade) {
    // Created inactive so that sound, loop and volume are in place before the manager wakes and
    // takes the source's volume as its default.
    Handle<hearth::Object> object = world.CreateInactive("Audio");
    AudioSource& source = object->Add<AudioSource>();
    source.sound = content_->Load<hearth::SoundAsset>("a");
    source.loop = true;
    source.volume = 0.6f;
    object->Add<Brevano::AudioManager>();
    StartManager(object);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(manager->defaultMusicVolume, 0.6f);
    EXPECT_FLOAT_EQ(manager->musicVolume, 0.6f);
    EXPECT_FALSE(output_.Muted());
    manager->OnMusicStateChanged(false);
    EXPECT_TRUE(manager->IsMusicMuted());
    // Muting zeroes the source but not the remembered volume, which is how switching the music on
    // again finds 0.6.
    EXPECT_FLOAT_EQ(source.volume, 0.f);
    manager->OnMusicStateChanged(true);
    EXPECT_FLOAT_EQ(source.volume, 0.6f);

    auto first = source.sound;
    auto next = content_->Load<hearth::SoundAsset>("b");
    // The checks fall at about 0.25, 0.58 and 0.83 s after this call: first nearly silent with the
    // old clip still set, then the new clip playing, then back at 0.6. The swap must happen in the
    // quiet part, or the change would be heard as a cut.
    manager->ChangeMusic(0.5f, 0.2f, next);
    Seconds(0.25f);
    EXPECT_LT(manager->FinalMusicVolume(), 0.01f);
    EXPECT_EQ(source.sound, first);
    Seconds(0.33f);
    EXPECT_EQ(source.sound, next);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.25f);
    EXPECT_NEAR(manager->FinalMusicVolume(), 0.6f, 1e-4f);
    EXPECT_NEAR(source.volume, 0.6f, 1e-4f);
}

TEST_F(SoundEffectTest, TheManagerFollowsTheMainCameraAndItsWorldSoundsMoveAlong) {
    Handle<hearth::Object> camera = world.Create("Camera");
    camera->Add<hearth::SceneCamera>();
    camera->SetPosition({0, 5, -6});
    StartManager();
    EXPECT_EQ(manager->Owner().Position(), hearth::Vec3(0, 5, -6));
    auto effect = Effect(1);
    effect->Play3D({1, 0, 0}, 1.f, {});
    // Moves the camera by 10 along z. The manager's object follows on the tick and carries its
    // child sources with it, so the sound placed at (1, 0, 0) ends at (1, 0, 10).
    camera->SetPosition({0, 5, 4});
    world.Tick();
    EXPECT_EQ(manager->audioSources3D[0]->Position(), hearth::Vec3(1, 0, 10));  // keeps its offset from the camera
}

TEST_F(SoundEffectTest, AnimationEventsPlayEffectsByPath) {
    StartManager();
    // No limit on copies here, because three have to sound at once below.
    std::ofstream(root_ / "knock.json") << R"({"type": "SoundEffect", "clips": ["a"], "maxConcurrentSounds": 0})";
    std::ofstream(root_ / "pair.json") << R"({"type": "SoundGroup", "soundEffects": ["knock"], "volume": 0.5})";
    auto knock = content_->Load<SoundEffect>("knock");
    ASSERT_TRUE(knock);
    AnimationSound& sounds = world.Create("Animated")->Add<AnimationSound>();
    sounds.OnAnimationEvent({.name = "PlaySoundEffect", .argument = "knock"});
    sounds.OnAnimationEvent({.name = "PlaySoundGroup", .argument = "pair"});
    sounds.OnAnimationEvent({.name = "PlaySoundEffect3D", .argument = "knock"});
    sounds.OnAnimationEvent({.name = "Footstep", .argument = "knock"});
    // The plain effect, the one inside the group and the 3D one make three; the event name
    // "Footstep" starts nothing. The group's copy counts because its path leads to the same loaded
    // object as knock, and Playing() compares addresses.
    EXPECT_EQ(Playing(*knock), 3);
    EXPECT_EQ(manager->audioSources3D.size(), 1u);
    // Null effects and groups are ignored, so the count below stays at three.
    sounds.PlaySoundEffect(nullptr);
    sounds.PlaySoundGroup3D(nullptr);
    EXPECT_EQ(Playing(*knock), 3);
}

}  // namespace
