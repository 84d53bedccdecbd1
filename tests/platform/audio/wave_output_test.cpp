// Proves that sound really leaves the output: a child process plays through the mixer's file back end, and the
// file is measured here.

#include "platform/audio/audio_output.h"
#include "platform/audio/synth.h"

#include "signal.h"
#include "wav_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace hearth;

namespace {

constexpr const char* kChildVariable = "KEL_WAVE_CHILD";
constexpr float kToneSeconds = 0.3f;
constexpr float kToneHz = 440.0f;

}  // namespace

// Run only as the child of the test below, with the file back end chosen in its environment.
TEST(WaveOutput, DISABLED_Child) {
    if (!std::getenv(kChildVariable)) GTEST_SKIP();
    AudioOutput out;
    ASSERT_TRUE(out.HasDevice());
    SoundRecipe recipe;
    recipe.peak = 0.5f;
    SoundLayer layer;
    layer.pitch.frequency = kToneHz;
    layer.envelope = {
        .attack = 0.005f, .decay = 0.001f, .sustain = 1.0f, .hold = kToneSeconds - 0.015f, .release = 0.009f};
    recipe.layers.push_back(layer);
    ClipId clip = out.AddClip(RenderSound(recipe));
    SourceHandle tone = out.Play({.clip = clip});
    for (int i = 0; i < 300 && out.IsPlaying(tone); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out.Update(0.01f);
    }
    EXPECT_FALSE(out.IsPlaying(tone));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // let the tail reach the file
}

TEST(WaveOutput, PlayedSoundReachesTheFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("kel_wave_" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path wav = dir / "out.wav", config = dir / "mixer.conf";
    std::ofstream(config) << "[general]\nchannels=stereo\nfrequency=44100\n[wave]\nfile=" << wav.string() << "\n";

    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string command = "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + config.string() + "' " + kChildVariable + "=1 '" +
                          self + "' --gtest_also_run_disabled_tests --gtest_filter=WaveOutput.DISABLED_Child > '" +
                          (dir / "child.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir / "child.log").rdbuf();

    test::WavData data;
    std::string error;
    ASSERT_TRUE(test::ReadWav(wav.string(), data, &error)) << error;
    ASSERT_EQ(data.channels, 2);
    std::vector<float> left;
    for (std::size_t i = 0; i < data.samples.size(); i += 2) left.push_back(data.samples[i]);

    // The tone's frames: from the first to the last sample above a whisper.
    std::size_t first = left.size(), last = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (std::fabs(left[i]) > 0.01f) first = std::min(first, i), last = i;
    }
    ASSERT_LT(first, last) << "the file holds only silence";
    std::span<const float> tone = std::span<const float>(left).subspan(first, last - first + 1);
    double seconds = static_cast<double>(tone.size()) / data.sampleRate;
    EXPECT_NEAR(seconds, kToneSeconds, 0.02);
    // A 0.5 peak heard equally on both ears: between half and all of it on each, and a sine's RMS of that.
    float peak = PeakOf(tone);
    EXPECT_GT(peak, 0.25f);
    EXPECT_LT(peak, 0.55f);
    EXPECT_NEAR(RmsOf(tone) / peak, 1.0f / std::sqrt(2.0f), 0.03f);
    EXPECT_NEAR(test::ZeroCrossingFrequency(tone, data.sampleRate), kToneHz, 2.0);
    fs::remove_all(dir);
}
