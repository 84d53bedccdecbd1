#include "platform/audio/audio_output.h"
#include "platform/audio/synth.h"
#include "platform/base/log.h"

#include "signal.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace hearth;
using hearth::test::ZeroCrossingFrequency;

namespace {

// The tests never reach a real sound device, even when run by hand.
const bool kNullDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

SoundClip Tone(float frequency, float seconds, float peak = 0.5f) {
    SoundRecipe recipe;
    recipe.peak = peak;
    SoundLayer layer;
    layer.pitch.frequency = frequency;
    layer.envelope = {.attack = 0.002f, .decay = 0.001f, .sustain = 1.0f, .hold = seconds - 0.01f, .release = 0.005f};
    recipe.layers.push_back(layer);
    return RenderSound(recipe);
}

struct LogCounter {
    int warnings = 0;
    std::string last;
    LogCounter() {
        log::SetListener(
            [](log::Level level, std::string_view message, void* self) {
                auto* counter = static_cast<LogCounter*>(self);
                if (level == log::Level::Warning) ++counter->warnings, counter->last = message;
            },
            this);
    }
    ~LogCounter() { log::SetListener(nullptr, nullptr); }
};

enum class Kind { Silent, NullDevice, Offline };

OutputOptions OptionsFor(Kind kind, int maxSources) {
    OutputOptions options;
    options.maxSources = maxSources;
    options.silent = kind == Kind::Silent;
    options.offline = kind == Kind::Offline;
    return options;
}

// Left and right channel levels of interleaved stereo.
std::pair<float, float> StereoRms(const std::vector<float>& stereo) {
    std::vector<float> left, right;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) left.push_back(stereo[i]), right.push_back(stereo[i + 1]);
    return {RmsOf(left), RmsOf(right)};
}

std::vector<float> Mono(const std::vector<float>& stereo) {
    std::vector<float> out;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) out.push_back(0.5f * (stereo[i] + stereo[i + 1]));
    return out;
}

// Advances an offline output by whole frames, as a game loop would, and returns what it mixed.
std::vector<float> Mix(AudioOutput& out, float seconds, float frame = 1.0f / 60.0f) {
    std::vector<float> all;
    for (float t = 0; t < seconds - 1e-6f; t += frame) {
        std::vector<float> chunk = out.RenderOffline(static_cast<int>(std::lround(frame * out.SampleRate())));
        all.insert(all.end(), chunk.begin(), chunk.end());
        out.Update(frame);
    }
    return all;
}

}  // namespace

TEST(AudioOutput, WithoutADeviceItPlaysSilentlyAndKeepsTime) {
    ASSERT_TRUE(kNullDriver);
    LogCounter logs;
    AudioOutput out(OutputOptions{.device = "no such device"});
    EXPECT_FALSE(out.HasDevice());
    EXPECT_EQ(logs.warnings, 1);
    EXPECT_NE(logs.last.find("silently"), std::string::npos) << logs.last;
    EXPECT_EQ(out.SampleRate(), 44100);
    EXPECT_TRUE(out.Reinitialise(512));
    EXPECT_EQ(out.BufferSamples(), 512);

    ClipId clip = out.AddClip(Tone(440, 0.5f));
    ASSERT_NE(clip, 0u);
    EXPECT_NEAR(out.ClipSeconds(clip), 0.5, 0.01);
    SourceHandle once = out.Play({.clip = clip, .pitch = 2.0f});
    SourceHandle looped = out.Play({.clip = clip, .delay = 0.1f, .loop = true});
    EXPECT_TRUE(out.IsPlaying(once));
    EXPECT_TRUE(out.IsPlaying(looped));
    EXPECT_EQ(out.ClipOf(once), clip);
    for (int i = 0; i < 6; ++i) out.Update(0.02f);
    EXPECT_NEAR(out.PlaybackSeconds(once), 0.24, 1e-3);    // twice the rate
    EXPECT_NEAR(out.PlaybackSeconds(looped), 0.02, 1e-3);  // started after its 0.1 s delay
    for (int i = 0; i < 10; ++i) out.Update(0.02f);
    EXPECT_FALSE(out.IsPlaying(once));  // 0.25 s of clip time has passed
    EXPECT_EQ(out.ClipOf(once), 0u);
    out.SetPaused(true);
    double held = out.PlaybackSeconds(looped);
    out.Update(0.5f);
    EXPECT_EQ(out.PlaybackSeconds(looped), held);
    out.SetPaused(false);
    for (int i = 0; i < 100; ++i) out.Update(0.02f);
    EXPECT_TRUE(out.IsPlaying(looped));
    EXPECT_LT(out.PlaybackSeconds(looped), 0.5);
    EXPECT_EQ(logs.warnings, 1);  // said once, not on every call
}

class PoolUnderPressure : public ::testing::TestWithParam<Kind> {};

TEST_P(PoolUnderPressure, LeastImportantThenOldestGivesWay) {
    AudioOutput out(OptionsFor(GetParam(), 4));
    ASSERT_EQ(out.HasDevice(), GetParam() != Kind::Silent);
    ClipId a = out.AddClip(Tone(300, 0.2f)), b = out.AddClip(Tone(500, 0.2f), SampleFormat::Pcm16);
    ASSERT_TRUE(a && b);
    SourceHandle low = out.Play({.clip = a, .loop = true, .priority = 200});
    SourceHandle first = out.Play({.clip = a, .loop = true});
    SourceHandle second = out.Play({.clip = b, .loop = true});
    SourceHandle third = out.Play({.clip = b, .loop = true});
    EXPECT_EQ(out.PlayingCount(), 4);

    // Full: a request of the same priority takes the least important source first...
    SourceHandle fourth = out.Play({.clip = a, .loop = true});
    ASSERT_TRUE(fourth);
    EXPECT_FALSE(out.IsPlaying(low));
    // ...then the oldest of equal priority.
    SourceHandle fifth = out.Play({.clip = b, .loop = true});
    ASSERT_TRUE(fifth);
    EXPECT_FALSE(out.IsPlaying(first));
    EXPECT_TRUE(out.IsPlaying(second));
    // A less important request is refused and disturbs nothing.
    EXPECT_FALSE(out.Play({.clip = a, .priority = 129}));
    EXPECT_EQ(out.PlayingCount(), 4);
    // An important one takes the oldest.
    SourceHandle urgent = out.Play({.clip = a, .priority = 0});
    EXPECT_TRUE(urgent);
    EXPECT_FALSE(out.IsPlaying(second));
    // The stolen handles stay dead even though their slots play again.
    EXPECT_EQ(out.ClipOf(low), 0u);
    out.Stop(low);
    EXPECT_TRUE(out.IsPlaying(fourth));

    EXPECT_EQ(out.ClipOf(third), b);
    out.StopClip(b);
    EXPECT_FALSE(out.IsPlaying(third));
    EXPECT_FALSE(out.IsPlaying(fifth));
    EXPECT_TRUE(out.IsPlaying(fourth));
    EXPECT_EQ(out.PlayingCount(), 2);
    out.StopAll();
    EXPECT_EQ(out.PlayingCount(), 0);
    EXPECT_FALSE(out.Play({.clip = 999}));

    // A removed clip stops its sources and can no longer be played.
    SourceHandle again = out.Play({.clip = a, .loop = true});
    out.RemoveClip(a);
    EXPECT_FALSE(out.IsPlaying(again));
    EXPECT_FALSE(out.Play({.clip = a}));
    EXPECT_TRUE(out.Play({.clip = b}));
}

TEST_P(PoolUnderPressure, AmongEqualsAOneShotGivesWayBeforeALoop) {
    AudioOutput out(OptionsFor(GetParam(), 3));
    ClipId a = out.AddClip(Tone(300, 0.2f));
    ASSERT_TRUE(a);
    SourceHandle music = out.Play({.clip = a, .loop = true, .priority = 0});
    SourceHandle tap = out.Play({.clip = a, .priority = 0});
    SourceHandle chime = out.Play({.clip = a, .priority = 0});
    ASSERT_TRUE(out.Play({.clip = a, .priority = 0}));
    EXPECT_TRUE(out.IsPlaying(music));  // the oldest, but a loop: it would never be started again
    EXPECT_FALSE(out.IsPlaying(tap));
    EXPECT_TRUE(out.IsPlaying(chime));
    out.StopAll();
}

TEST_P(PoolUnderPressure, FinishedSourcesAreFreedForReuse) {
    AudioOutput out(OptionsFor(GetParam(), 2));
    ClipId blip = out.AddClip(Tone(800, 0.05f));
    SourceHandle x = out.Play({.clip = blip, .priority = 0});
    SourceHandle y = out.Play({.clip = blip, .priority = 0});
    ASSERT_TRUE(x && y);
    // Offline time moves only as it renders; a device's moves by itself.
    for (int i = 0; i < 400 && out.PlayingCount() > 0; ++i) {
        if (GetParam() == Kind::Offline) out.RenderOffline(441);
        out.Update(0.01f);
        if (GetParam() == Kind::NullDevice) usleep(5000);
    }
    EXPECT_EQ(out.PlayingCount(), 0);
    // The least important request now finds a free source instead of being refused.
    EXPECT_TRUE(out.Play({.clip = blip, .priority = 256}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, PoolUnderPressure, ::testing::Values(Kind::Silent, Kind::NullDevice, Kind::Offline),
                         [](const auto& info) {
                             return std::string(info.param == Kind::Silent       ? "Silent"
                                                : info.param == Kind::NullDevice ? "NullDevice"
                                                                                 : "Offline");
                         });

TEST(AudioOutput, ReinitialisingKeepsWhatPlays) {
    AudioOutput out;
    ASSERT_TRUE(out.HasDevice());
    ClipId clip = out.AddClip(Tone(440, 0.2f));
    SourceHandle looped = out.Play({.clip = clip, .loop = true});
    EXPECT_TRUE(out.Reinitialise(512));
    EXPECT_GT(out.BufferSamples(), 0);
    EXPECT_TRUE(out.IsPlaying(looped));
    EXPECT_EQ(out.ClipOf(looped), clip);
    EXPECT_TRUE(out.Play({.clip = clip}));
}

TEST(AudioOutput, GroupsScaleAndMuteTheirSources) {
    AudioOutput out(OptionsFor(Kind::Offline, 8));
    ClipId clip = out.AddClip(Tone(440, 1.0f));
    MixerGroup sfx = out.AddGroup("Sfx");
    MixerGroup ui = out.AddGroup("UI", sfx);
    EXPECT_EQ(out.AddGroup("Sfx"), sfx);
    EXPECT_EQ(out.FindGroup("UI"), ui);
    EXPECT_EQ(out.FindGroup("Master"), kMasterGroup);
    EXPECT_EQ(out.FindGroup("Music"), kNoGroup);
    out.Play({.clip = clip, .loop = true, .group = ui});
    // The mixer glides to a new gain over one update; measure after it.
    auto level = [&] {
        Mix(out, 0.05f);
        return RmsOf(Mix(out, 0.2f));
    };
    float full = level();
    EXPECT_GT(full, 0.1f);  // a 0.5 peak tone, heard on both ears
    out.SetGroupVolume(sfx, 0.5f);
    EXPECT_NEAR(level() / full, 0.5f, 0.02f);
    out.SetGroupVolume(kMasterGroup, 0.5f);  // parents multiply
    EXPECT_NEAR(level() / full, 0.25f, 0.02f);
    out.SetGroupMuted(ui, true);
    EXPECT_LT(level(), 1e-4f);
    EXPECT_TRUE(out.GroupMuted(ui));
    out.SetGroupMuted(ui, false);
    EXPECT_NEAR(level() / full, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(out.GroupVolume(sfx), 0.5f);
}

TEST(AudioOutput, PauseHoldsEverythingAndDelaysWait) {
    AudioOutput out(OptionsFor(Kind::Offline, 8));
    ClipId clip = out.AddClip(Tone(440, 0.3f));
    SourceHandle now = out.Play({.clip = clip});
    Mix(out, 0.1f);
    out.SetPaused(true);
    SourceHandle during = out.Play({.clip = clip});  // asked for while paused: held silent
    SourceHandle delayed = out.Play({.clip = clip, .delay = 0.1f});
    EXPECT_LT(RmsOf(Mix(out, 0.5f)), 1e-4f);
    EXPECT_TRUE(out.IsPlaying(now));
    EXPECT_TRUE(out.IsPlaying(during));
    EXPECT_NEAR(out.PlaybackSeconds(now), 0.1, 0.02);
    EXPECT_EQ(out.PlaybackSeconds(delayed), 0.0);
    out.SetPaused(false);
    // Resumed: the first finishes its remaining 0.2 s, the held one plays whole, the delayed one starts 0.1 s late.
    EXPECT_GT(RmsOf(Mix(out, 0.15f)), 0.1f);
    EXPECT_TRUE(out.IsPlaying(now));
    Mix(out, 0.1f);
    EXPECT_FALSE(out.IsPlaying(now));
    EXPECT_TRUE(out.IsPlaying(during));
    EXPECT_TRUE(out.IsPlaying(delayed));
    Mix(out, 0.1f);
    EXPECT_FALSE(out.IsPlaying(during));
    EXPECT_TRUE(out.IsPlaying(delayed));
    Mix(out, 0.1f);
    EXPECT_FALSE(out.IsPlaying(delayed));
}

TEST(AudioOutput, MutingSilencesTheListenerWhileSoundsPlayOnAndEnd) {
    AudioOutput out(OptionsFor(Kind::Offline, 8));
    ClipId clip = out.AddClip(Tone(440, 0.3f));
    ClipId hum = out.AddClip(Tone(220, 0.5f));
    SourceHandle before = out.Play({.clip = clip});
    SourceHandle loop = out.Play({.clip = hum, .loop = true});
    Mix(out, 0.1f);
    out.SetMuted(true);
    EXPECT_TRUE(out.Muted());
    SourceHandle during = out.Play({.clip = clip});
    SourceHandle delayed = out.Play({.clip = clip, .delay = 0.1f});
    Mix(out, 0.05f);  // the mixer glides to the new gain over one update
    EXPECT_LT(RmsOf(Mix(out, 0.45f)), 1e-4f);
    // Every one-shot ran its course unheard; the loop went on.
    EXPECT_FALSE(out.IsPlaying(before));
    EXPECT_FALSE(out.IsPlaying(during));
    EXPECT_FALSE(out.IsPlaying(delayed));
    EXPECT_TRUE(out.IsPlaying(loop));
    out.Stop(loop);
    out.SetMuted(false);
    EXPECT_LT(RmsOf(Mix(out, 0.3f)), 1e-4f);  // nothing held back bursts out
    out.Play({.clip = clip});
    EXPECT_GT(RmsOf(Mix(out, 0.2f)), 0.1f);
}

TEST(AudioOutput, PitchAndDelayAreHeard) {
    AudioOutput out(OptionsFor(Kind::Offline, 8));
    ClipId clip = out.AddClip(Tone(440, 1.0f));
    out.Play({.clip = clip, .pitch = 1.5f, .delay = 0.2f});
    std::vector<float> mixed = Mono(Mix(out, 0.6f));
    std::span<const float> all(mixed);
    const std::size_t rate = static_cast<std::size_t>(out.SampleRate());
    EXPECT_LT(PeakOf(all.first(rate / 6)), 1e-4f);
    EXPECT_NEAR(ZeroCrossingFrequency(all.subspan(rate / 4, rate / 4), rate), 660.0, 3.0);
}

TEST(AudioOutput, SpaceIsLeftHandedAndDistanceRollsOff) {
    AudioOutput out(OptionsFor(Kind::Offline, 8));
    ClipId clip = out.AddClip(Tone(440, 1.0f));
    auto levels = [&](Spatial spatial) {
        SourceHandle s = out.Play({.clip = clip, .loop = true, .spatial = spatial});
        Mix(out, 0.05f);
        auto rms = StereoRms(Mix(out, 0.2f));
        out.Stop(s);
        Mix(out, 0.05f);
        return rms;
    };
    // +x is to the right of a listener looking down +z...
    auto [left, right] = levels({.position = {3, 0, 0}, .dopplerLevel = 0});
    EXPECT_GT(right, 2 * left);
    // A source spread all round is heard on both ears alike.
    auto [wideLeft, wideRight] = levels({.position = {3, 0, 0}, .dopplerLevel = 0, .spread = 360});
    EXPECT_NEAR(wideLeft / wideRight, 1.0f, 0.2f);
    // ...and to the left once the listener turns round.
    out.SetListener({0, 0, 0}, glm::angleAxis(glm::radians(180.0f), kUp));
    std::tie(left, right) = levels({.position = {3, 0, 0}, .dopplerLevel = 0});
    EXPECT_GT(left, 2 * right);
    out.SetListener({0, 0, 0}, kIdentity);

    auto level = [&](Rolloff rolloff, float distance) {
        auto [l, r] = levels(
            {.position = {0, 0, distance}, .dopplerLevel = 0, .rolloff = rolloff, .minDistance = 2, .maxDistance = 10});
        return l + r;
    };
    const float near = level(Rolloff::Linear, 1);
    EXPECT_GT(near, 0.1f);
    EXPECT_NEAR(level(Rolloff::Linear, 2) / near, 1.0f, 0.02f);
    EXPECT_NEAR(level(Rolloff::Linear, 6) / near, 0.5f, 0.02f);
    EXPECT_LT(level(Rolloff::Linear, 12), 1e-4f);
    EXPECT_NEAR(level(Rolloff::Logarithmic, 4) / near, 0.5f, 0.02f);
    EXPECT_NEAR(level(Rolloff::Logarithmic, 20) / near, 0.2f, 0.02f);  // no quieter past the maximum
}

TEST(AudioOutput, DopplerFollowsTheSourcesLevel) {
    for (float dopplerLevel : {0.0f, 1.0f}) {
        SCOPED_TRACE(dopplerLevel);
        AudioOutput out(OptionsFor(Kind::Offline, 8));
        ClipId clip = out.AddClip(Tone(1000, 2.0f));
        // Approaching at a tenth of the speed of sound, from well inside the range.
        Vec3 position{0, 0, 40};
        SourceHandle s = out.Play(
            {.clip = clip, .spatial = Spatial{.position = position, .dopplerLevel = dopplerLevel, .minDistance = 100}});
        std::vector<float> mixed;
        const float frame = 1.0f / 60.0f;
        for (int i = 0; i < 30; ++i) {
            std::vector<float> chunk = Mono(out.RenderOffline(static_cast<int>(frame * out.SampleRate())));
            if (i > 5) mixed.insert(mixed.end(), chunk.begin(), chunk.end());
            position.z -= 34.33f * frame;
            out.SetPosition(s, position);
            out.Update(frame);
        }
        double expected = dopplerLevel > 0 ? 1000.0 * 343.3 / (343.3 - 34.33) : 1000.0;
        EXPECT_NEAR(ZeroCrossingFrequency(mixed, out.SampleRate()), expected, 5.0);
    }
}
