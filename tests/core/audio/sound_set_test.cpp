// The game's own sound set: a distinct effect in every slot of the table, and every clip short, unclipped and free
// of clicks at its edges, or, for loops, at its seam.

#include "core/audio/audio_manager.h"
#include "core/audio/sound_effect.h"
#include "core/audio/sounds.h"

#include "platform/audio/synth.h"
#include "platform/base/json_writer.h"
#include "platform/content/content.h"
#include "platform/content/json_records.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sound/sound_asset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

/// Whether a clip starts and ends at silence, or, looping, runs on from its end into its start with no step
/// larger than those inside it.
::testing::AssertionResult Clean(const hearth::SoundAsset& sound) {
    // Judges the rendered samples rather than the recipe, as clicks and peaks show only there.
    hearth::SoundClip clip = hearth::RenderSound(sound.Recipe());
    if (clip.samples.empty()) return ::testing::AssertionFailure() << "silent";
    const float peak = hearth::PeakOf(clip.samples);
    // The upper bound keeps room below full scale, the lower one catches a clip too faint to be of
    // use.
    if (peak > 0.9f || peak < 0.05f) return ::testing::AssertionFailure() << "peak " << peak;
    if (sound.Recipe().loopSeconds > 0.f) {
        // The largest step between neighbouring samples is the measure for the seam. If it is
        // 0.04, a jump of 0.03 from the last sample to the first passes as part of the wave, while
        // 0.05 would stand out as a click.
        float steepest = 0.f;
        for (std::size_t i = 1; i < clip.samples.size(); ++i)
            steepest = std::max(steepest, std::fabs(clip.samples[i] - clip.samples[i - 1]));
        float seam = std::fabs(clip.samples.front() - clip.samples.back());
        if (seam > steepest) return ::testing::AssertionFailure() << "a seam of " << seam;
    } else if (clip.samples.front() != 0.f || clip.samples.back() != 0.f) {
        return ::testing::AssertionFailure() << "a step at an edge";
    }
    return ::testing::AssertionSuccess();
}

TEST(SoundSet, EverySlotHasADistinctEffectOfShortCleanClips) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR);
    auto table = content.Load<Sounds>("sounds/sounds");
    ASSERT_TRUE(table);
    // Every slot by name with the path of its effect, as the table would be written back.
    std::vector<std::string> names;
    // Describe runs twice on the same table: this pass collects the slot names alone, the next
    // writes each slot's value. Comparing both shows whether a slot got lost on the way.
    hearth::Fields lister = hearth::Fields::Lister(names);
    table->Describe(lister);
    hearth::JsonWriter writer;
    // Describe writes only the fields, so the object around them has to be opened and closed by
    // hand.
    writer.BeginObject();
    hearth::Fields fields = hearth::Fields::Writer(writer);
    table->Describe(fields);
    writer.EndObject();
    std::map<std::string, std::string> slots;
    // The map takes strings only, so a slot written as anything but a path makes the reading fail.
    ASSERT_TRUE(hearth::FromJson(writer.Text(), slots)) << "a slot is empty: " << writer.Text();
    ASSERT_EQ(slots.size(), names.size());

    std::set<std::string> effects, clips;
    for (const auto& [slot, path] : slots) {
        SCOPED_TRACE(slot);
        ASSERT_FALSE(path.empty()) << "an empty slot";
        EXPECT_TRUE(effects.insert(path).second) << path << " fills two slots";
        auto effect = content.Load<SoundEffect>(path);
        ASSERT_TRUE(effect);
        ASSERT_FALSE(effect->clips.empty());
        for (const std::shared_ptr<hearth::SoundAsset>& clip : effect->clips) {
            ASSERT_TRUE(clip);
            SCOPED_TRACE(clip->AssetPath());
            // The set spans the whole table, so a clip listed twice within one effect fails here
            // as well.
            EXPECT_TRUE(clips.insert(clip->AssetPath()).second) << "shared with another slot";
            EXPECT_TRUE(Clean(*clip));
            EXPECT_LE(clip->Seconds(), 2.f);
            // Checked in both directions: a looping effect on a one-shot clip would repeat its
            // silent edges, and a loop in an effect that does not loop would break off.
            EXPECT_EQ(clip->Recipe().loopSeconds > 0.f, effect->looping) << "a loop plays looping, and only a loop";
        }
    }
    EXPECT_TRUE(content.TakeErrors().empty());
}

TEST(SoundSet, TheMusicLoopsWithoutASeam) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR);
    auto music = content.Load<hearth::SoundAsset>("sounds/music/calm_loop");
    ASSERT_TRUE(music);
    EXPECT_GT(music->Recipe().loopSeconds, 4.f);
    // The length checked above is over zero, so Clean takes its seam branch here and does not ask
    // for silent edges.
    EXPECT_TRUE(Clean(*music));
}

}  // namespace

namespace {

TEST(SoundSet, TheScenesManagerHoldsItsSourcesOnItsOwnChildAndPlaysTheMusic) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR);
    hearth::AudioOutput output(hearth::OutputOptions{.silent = true});
    // Comes before the scene object is made, so the output is there when the manager wakes and
    // starts the music.
    hearth::sound::SetOutput(&output);
    hearth::Handle<hearth::Object> audio = content.Instantiate("world/audio");
    ASSERT_TRUE(audio);
    world.Tick();
    Brevano::AudioManager* manager = Brevano::AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    int holders = 0;
    // Exactly one holder may exist: a second would mean that the manager made its own beside a
    // child the object already had.
    for (const hearth::Handle<hearth::Object>& child : audio->Children()) holders += child->Name() == "AUDIO_SOURCES";
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(manager->sourcesGO->Parent(), audio.Get());
    ASSERT_TRUE(manager->music);
    EXPECT_TRUE(manager->music->IsPlaying());
    EXPECT_TRUE(manager->sfx && manager->sfx->clickDown);
    hearth::sound::SetOutput(nullptr);
}

}  // namespace
