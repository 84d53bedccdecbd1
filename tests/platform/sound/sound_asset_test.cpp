/*
 * Loads sounds written as JSON recipes through Content and plays them through an AudioOutput,
 * either directly with sound::Play or by way of an AudioSource component. The fixture writes the
 * recipes into a temporary folder that serves as the content root, and a test loads them by file
 * name without the extension. Playing reaches the output through the shared pointer given to
 * sound::SetOutput, so that must be set first. Offline outputs hand back samples to measure, while
 * the silent one is moved along by Update to check playback time.
 */
#include "platform/content/content.h"
#include "platform/sound/sound_asset.h"
#include "platform/audio/sound_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace hearth;
namespace fs = std::filesystem;

namespace {

class SoundAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        root = fs::temp_directory_path() / ("sound-test-" + std::to_string(::getpid()));
        fs::create_directories(root);
        content = std::make_unique<Content>(root.string());
    }
    void TearDown() override {
        // The output pointer is shared between tests, and NothingPlaysWithoutAnOutput depends on
        // finding none.
        sound::SetOutput(nullptr);
        content.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    World world;
    fs::path root;
    std::unique_ptr<Content> content;
};

TEST_F(SoundAssetTest, ARecipeFromContentPlaysThroughTheOutput) {
    Write("knock.json", R"({"type": "Sound", "volume": 0.8, "group": "UI", "recipe": {
        "layers": [{"wave": "sine", "pitch": {"frequency": 440},
                    "envelope": {"attack": 0.002, "decay": 0.05, "sustain": 0, "release": 0.02}}]}})");
    auto knock = content->Load<SoundAsset>("knock");
    ASSERT_TRUE(knock);
    OutputOptions options;
    options.offline = true;
    AudioOutput output(options);
    sound::SetOutput(&output);
    SourceHandle played = sound::Play(*knock);
    EXPECT_TRUE(output.IsPlaying(played));
    EXPECT_NE(output.FindGroup("UI"), kNoGroup);
    auto samples = output.RenderOffline(2205);
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // The bound is far below the recipe's volume of 0.8: it asks whether there is sound, not how
    // loud it is.
    EXPECT_GT(peak, 0.05f);
}

TEST_F(SoundAssetTest, ABrokenRecipeNamesItsField) {
    // The misspelt key "envelop" is the point of this recipe. It must be refused with an error
    // that names it, not skipped.
    Write("bad.json", R"({"type": "Sound", "recipe": {"layers": [{"wave": "sine", "envelop": {}}]}})");
    EXPECT_FALSE(content->Load<SoundAsset>("bad"));
    auto errors = content->TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("envelop"), std::string::npos) << errors[0];
    Write("empty.json", R"({"type": "Sound", "recipe": {"layers": []}})");
    EXPECT_FALSE(content->Load<SoundAsset>("empty"));
}

TEST_F(SoundAssetTest, NothingPlaysWithoutAnOutput) {
    Write("knock.json", R"({"type": "Sound", "recipe": {"layers": [{"wave": "sine"}]}})");
    auto knock = content->Load<SoundAsset>("knock");
    ASSERT_TRUE(knock);
    EXPECT_FALSE(sound::Play(*knock));
}

}  // namespace

#include "platform/sound/audio_source.h"

namespace {

TEST_F(SoundAssetTest, AnAudioSourcePlaysWhenEnabledAndStopsItsLoopWhenDisabled) {
    Write("hum.json", R"({"type": "Sound", "recipe": {"layers": [{"wave": "sine",
        "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 1, "hold": 1, "release": 0.05}}]}})");
    Write("thing.json", R"({"type": "Template", "root": {"components": [
        {"type": "AudioSource", "sound": "hum", "playOnEnable": true, "loop": true, "pitch": [0.9, 1.1]}]}})");
    OutputOptions options;
    options.offline = true;
    AudioOutput output(options);
    sound::SetOutput(&output);
    // playOnEnable starts the sound during this call, so the output has to be in place before it.
    Handle<Object> thing = content->Instantiate("thing");
    ASSERT_TRUE(thing);
    AudioSource* source = thing->Get<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    thing->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundAssetTest, ASourcePlaysOneVoiceAtATimeAndTellsHowFarItIs) {
    Write("hum.json", R"({"type": "Sound", "volume": 0.5, "recipe": {"layers": [{"wave": "sine",
        "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 1, "hold": 1, "release": 0.05}}]}})");
    AudioOutput output(OutputOptions{.silent = true});
    sound::SetOutput(&output);
    Handle<Object> thing = world.Create("Thing");
    AudioSource& source = thing->Add<AudioSource>();
    source.sound = content->Load<SoundAsset>("hum");
    source.Play();
    for (int i = 0; i < 30; ++i) output.Update(1.f / 60.f);
    // 30 updates of 1/60 second make 0.5 seconds.
    EXPECT_NEAR(source.Time(), 0.5, 0.01);
    source.Play();  // starts over on the same voice: the first one ends
    EXPECT_EQ(output.PlayingCount(), 1);
    EXPECT_EQ(source.Time(), 0.0);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
}

TEST_F(SoundAssetTest, ChangingASourcesVolumeReachesTheVoiceThatPlays) {
    Write("hum.json", R"({"type": "Sound", "recipe": {"layers": [{"wave": "sine",
        "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 1, "hold": 1, "release": 0.05}}]}})");
    OutputOptions options;
    options.offline = true;
    AudioOutput output(options);
    sound::SetOutput(&output);
    Handle<Object> thing = world.Create("Thing");
    AudioSource& source = thing->Add<AudioSource>();
    source.sound = content->Load<SoundAsset>("hum");
    source.Play();
    // Measures the loudness after a change: the first block is thrown away, and the RMS is taken
    // over the next.
    auto level = [&] {
        output.RenderOffline(2205);  // the mixer glides to a new gain over one update
        return RmsOf(output.RenderOffline(4410));
    };
    float full = level();
    source.SetVolume(0.25f);
    // A ratio, so the recipe's own loudness cancels out and the volume set on the source remains.
    EXPECT_NEAR(level() / full, 0.25f, 0.02f);
}

}  // namespace
