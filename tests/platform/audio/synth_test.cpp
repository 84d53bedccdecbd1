/*
 * Renders recipes to clips and judges the samples by measuring them: peak level, zero crossings
 * and power at single frequencies. Tests of one feature build a one-layer recipe, often a note
 * held at a flat level, render it and cut out a time window in which the effect under test stands
 * alone. The ready-made examples go through the same renderer and are checked for level, soft
 * edges, pitch and for being told apart.
 */
#include "platform/audio/synth.h"
#include "platform/audio/sound_examples.h"

#include "signal.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hearth;
using hearth::test::PowerAt;
using hearth::test::ZeroCrossingFrequency;
using hearth::test::ZeroCrossingRate;

namespace {

// Everything but the layer keeps its default, so a test states just the recipe settings it is
// about.
SoundRecipe OneLayer(SoundLayer layer) {
    SoundRecipe recipe;
    recipe.layers.push_back(layer);
    return recipe;
}

SoundLayer Held(Waveform wave, float seconds) {
    SoundLayer layer;
    layer.wave = wave;
    layer.envelope = {.attack = 0.01f, .decay = 0.001f, .sustain = 1.0f, .hold = seconds, .release = 0.01f};
    return layer;
}

// Gives a view into the clip, not a copy, so the clip must outlive it. Times are cut down to whole
// samples and the end is exclusive: 0.1 to 0.2 s at 22050 Hz covers samples 2205 to 4409. The
// caller must keep from <= to and both inside the clip, since subspan does not check its range.
std::span<const float> Window(const SoundClip& clip, float from, float to) {
    auto a = static_cast<std::size_t>(from * clip.sampleRate);
    auto b = static_cast<std::size_t>(to * clip.sampleRate);
    return std::span<const float>(clip.samples).subspan(a, b - a);
}

}  // namespace

TEST(SoundExamples, AreShortSoftAndStartAndEndAtSilence) {
    for (const SoundRecipe& recipe : sound_examples::All()) {
        SCOPED_TRACE(recipe.name);
        ASSERT_FALSE(recipe.layers.empty());
        SoundClip clip = RenderSound(recipe);
        // Also guards the reads below: front, back and the edge spans need enough samples, and a
        // millisecond at 44100 Hz is 44 of them.
        ASSERT_GT(clip.samples.size(), 100u);
        EXPECT_LE(clip.Seconds(), 2.0);
        // The finished clip has to reach the recipe's own peak, whatever the gains of its layers
        // add up to.
        EXPECT_NEAR(PeakOf(clip.samples), recipe.peak, 1e-4);
        EXPECT_LT(PeakOf(clip.samples), 0.9f + 1e-6f);
        EXPECT_EQ(clip.samples.front(), 0.0f);
        EXPECT_EQ(clip.samples.back(), 0.0f);
        // The edges ramp rather than step: the first and last millisecond stay well under the peak.
        std::size_t ms = static_cast<std::size_t>(clip.sampleRate / 1000);
        // The start is measured over a quarter of a millisecond, 11 samples at 44100 Hz, while the
        // end gets the full 44. A sharp attack may therefore be loud soon after the start.
        EXPECT_LT(PeakOf(std::span(clip.samples).first(ms / 4)), 0.5f * recipe.peak);
        EXPECT_LT(PeakOf(std::span(clip.samples).last(ms)), 0.5f * recipe.peak);
    }
}

TEST(SoundExamples, AreDistinct) {
    // A coarse fingerprint: length and the share of power in octave bands from 125 Hz to 8 kHz.
    auto fingerprint = [](const SoundClip& clip) {
        std::vector<double> bands;
        double total = 0;
        // Each step is half an octave: 125, about 177, 250 and so on up to around 8000 Hz.
        for (double f = 125; f <= 8000; f *= std::sqrt(2.0)) {
            bands.push_back(PowerAt(clip.samples, clip.sampleRate, f));
            total += bands.back();
        }
        // Dividing by the total takes loudness out, so two clips with the same spectrum at
        // different volumes get the same fingerprint. This needs some power at one of the probed
        // frequencies at least.
        for (double& b : bands) b /= total;
        return bands;
    };
    std::vector<SoundRecipe> all = sound_examples::All();
    std::vector<SoundClip> clips;
    for (const SoundRecipe& r : all) clips.push_back(RenderSound(r));
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Starting at i + 1 compares a pair once and keeps a clip from being compared with itself,
        // which would fail.
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            // Bells are one instrument; their notes are checked by pitch below.
            if (all[i].name.starts_with("bell") && all[j].name.starts_with("bell")) continue;
            std::vector<double> a = fingerprint(clips[i]), b = fingerprint(clips[j]);
            double dot = 0, na = 0, nb = 0;
            for (std::size_t k = 0; k < a.size(); ++k) dot += a[k] * b[k], na += a[k] * a[k], nb += b[k] * b[k];
            // Cosine similarity: 1 for the same spread of power, 0 for nothing in common. Shares
            // of {0.5, 0.5} against {1, 0} give 0.5 / sqrt(0.5 * 1), about 0.71, which counts as
            // distinct.
            double similarity = dot / std::sqrt(na * nb);
            // Longer over shorter, so the ratio is at least 1 in either order; 0.6 s and 0.4 s
            // give 1.5.
            double lengthRatio =
                std::max(clips[i].Seconds(), clips[j].Seconds()) / std::min(clips[i].Seconds(), clips[j].Seconds());
            // One difference is enough: clips with the same spectrum pass if one lasts more than
            // 1.3 times as long as the other.
            EXPECT_TRUE(similarity < 0.95 || lengthRatio > 1.3) << all[i].name << " sounds like " << all[j].name;
        }
    }
}

TEST(SoundExamples, BellsRingOnTheirScaleNotes) {
    // Five notes make an octave, so step 5 is step 0 doubled: 2 * 523.25 = 1046.5.
    const float expected[] = {523.25f, 587.33f, 659.26f, 783.99f, 880.0f, 1046.5f};
    for (int step = 0; step <= 5; ++step) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(sound_examples::ScaleFrequency(step), expected[step], 0.02f);
        SoundClip clip = RenderSound(sound_examples::Bell(step));
        // The ring, after the FM strike has faded: strongest at the note, not a semitone either side.
        auto ring = Window(clip, 0.3f, 0.6f);
        double at = PowerAt(ring, clip.sampleRate, expected[step]);
        // A twelfth of an octave is one semitone. For the 523.25 Hz note the neighbours probed are
        // about 494 and 554 Hz.
        for (double detune : {std::exp2(-1.0 / 12), std::exp2(1.0 / 12)}) {
            EXPECT_GT(at, 10 * PowerAt(ring, clip.sampleRate, expected[step] * detune));
        }
    }
    // Negative steps carry on downwards: the note below step 0 is step 4 an octave lower, 880 / 2
    // = 440.
    EXPECT_NEAR(sound_examples::ScaleFrequency(-1), 440.0f, 0.02f);
}

TEST(Synth, OscillatorsPlayTheirPitch) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        SoundLayer layer = Held(wave, 0.5f);
        layer.pitch.frequency = 440.0f;
        SoundClip clip = RenderSound(OneLayer(layer));
        // The window leaves out attack and release, where the level is still moving.
        EXPECT_NEAR(ZeroCrossingFrequency(Window(clip, 0.05f, 0.45f), clip.sampleRate), 440.0, 2.0);
    }
}

TEST(Synth, GlideAndBendEndOnTheTargetPitch) {
    SoundLayer glide = Held(Waveform::Sine, 0.6f);
    // By 50 ms a quarter of the glide has passed, and the pitch must still measure under 300 Hz.
    // The second window opens 0.1 s after the glide ends, so there the target itself is expected.
    glide.pitch = {.frequency = 200.0f, .glideTo = 800.0f, .glideTime = 0.2f};
    SoundClip clip = RenderSound(OneLayer(glide));
    EXPECT_LT(ZeroCrossingFrequency(Window(clip, 0.01f, 0.05f), clip.sampleRate), 300.0);
    EXPECT_NEAR(ZeroCrossingFrequency(Window(clip, 0.3f, 0.55f), clip.sampleRate), 800.0, 3.0);

    SoundLayer bend = Held(Waveform::Sine, 0.6f);
    // A bend runs the other way from a glide: it starts off pitch and settles on the frequency
    // given. Twelve semitones double it, so the note begins near 600 Hz and comes down to 300.
    bend.pitch = {.frequency = 300.0f, .bendSemitones = 12.0f, .bendTime = 0.1f};
    clip = RenderSound(OneLayer(bend));
    EXPECT_GT(ZeroCrossingFrequency(Window(clip, 0.0f, 0.02f), clip.sampleRate), 450.0);
    EXPECT_NEAR(ZeroCrossingFrequency(Window(clip, 0.2f, 0.5f), clip.sampleRate), 300.0, 2.0);
}

TEST(Synth, EnvelopeShapesLevelAndLength) {
    SoundLayer layer;
    layer.delay = 0.1f;
    // Counted from the 0.1 s delay, the attack ends at 0.15 s, the decay at 0.2, the hold at 0.4
    // and the release at 0.5, which is the clip length expected below.
    layer.envelope = {.attack = 0.05f, .decay = 0.05f, .sustain = 0.5f, .hold = 0.2f, .release = 0.1f};
    layer.pitch.frequency = 500.0f;
    SoundRecipe recipe = OneLayer(layer);
    recipe.peak = 0.8f;
    SoundClip clip = RenderSound(recipe);
    EXPECT_NEAR(clip.Seconds(), 0.5, 0.001);
    EXPECT_EQ(PeakOf(Window(clip, 0.0f, 0.1f)), 0.0f);  // nothing before the layer's delay
    // Full level ends the attack; the hold sits at half of it; the release falls away.
    EXPECT_NEAR(PeakOf(Window(clip, 0.14f, 0.16f)), 0.8f, 0.02f);
    // The sustain of 0.5 is relative to the peak of 0.8, giving 0.4. The window stays 20 ms clear
    // of the decay and the release.
    EXPECT_NEAR(PeakOf(Window(clip, 0.22f, 0.38f)), 0.4f, 0.01f);
    EXPECT_LT(PeakOf(Window(clip, 0.47f, 0.5f)), 0.05f);
}

TEST(Synth, FiltersAndSweepsShapeNoise) {
    // Returns how often the signal changes sign, once during the 0.4 s sweep and once after it.
    // Noise with more high frequencies crosses zero more often, so the rate stands in for
    // brightness. It takes no sample rate and is therefore a figure per sample, not per second.
    auto brightness = [](FilterKind kind, float cutoff, float cutoffEnd) {
        SoundLayer layer = Held(Waveform::WhiteNoise, 0.8f);
        layer.filter = {.kind = kind, .cutoff = cutoff, .cutoffEnd = cutoffEnd, .sweepTime = 0.4f, .resonance = 5.0f};
        SoundClip clip = RenderSound(OneLayer(layer));
        return std::pair{ZeroCrossingRate(Window(clip, 0.05f, 0.25f)), ZeroCrossingRate(Window(clip, 0.5f, 0.8f))};
    };
    // A cutoffEnd of 0 asks for no sweep; the early and late rates of this filter must then agree.
    auto [low, lowLate] = brightness(FilterKind::LowPass, 500.0f, 0.0f);
    auto [high, highLate] = brightness(FilterKind::HighPass, 5000.0f, 0.0f);
    auto [swept, sweptLate] = brightness(FilterKind::BandPass, 300.0f, 4000.0f);
    EXPECT_LT(low, 0.1);
    EXPECT_GT(high, 0.3);
    EXPECT_NEAR(low, lowLate, 0.02);
    EXPECT_GT(sweptLate, 3 * swept);
}

TEST(Synth, FmAddsSidebandsThatFade) {
    SoundLayer layer = Held(Waveform::Sine, 1.0f);
    layer.pitch.frequency = 400.0f;
    SoundClip plain = RenderSound(OneLayer(layer));
    // The modulator runs at 2 * 400 = 800 Hz. Its first sidebands fall at 400 + 800 = 1200 and 400
    // - 800 = -400 Hz, and the second lands on the carrier, so 1200 Hz is the place to look.
    layer.fm = {.ratio = 2.0f, .index = 2.0f, .indexDecay = 0.1f};
    SoundClip fm = RenderSound(OneLayer(layer));
    // Sidebands at carrier + modulator (1200 Hz) early on, gone once the depth has decayed.
    auto early = [](const SoundClip& c) { return PowerAt(Window(c, 0.02f, 0.1f), c.sampleRate, 1200.0); };
    // This window opens at 0.8 s, eight times the index decay, while the carrier is still held at
    // full level.
    auto late = [](const SoundClip& c) { return PowerAt(Window(c, 0.8f, 1.0f), c.sampleRate, 1200.0); };
    EXPECT_GT(early(fm), 100 * early(plain));
    EXPECT_LT(late(fm), 0.01 * early(fm));
}

TEST(Synth, EchoRepeatsTheSoundQuieter) {
    SoundLayer blip;
    blip.pitch.frequency = 1000.0f;
    // The stages set here add up to 26 ms, well short of the 100 ms echo delay, so the repeats
    // stay apart and can be measured one at a time.
    blip.envelope = {.attack = 0.001f, .decay = 0.02f, .release = 0.005f};
    SoundRecipe recipe = OneLayer(blip);
    // With mix and feedback both at one half, the peaks at 0, 0.1 and 0.2 s should stand as 1, 0.5
    // and 0.25.
    recipe.echo = {.delay = 0.1f, .feedback = 0.5f, .mix = 0.5f};
    SoundClip clip = RenderSound(recipe);
    // The predicted length has to include the echo's tail, not just the layers.
    EXPECT_NEAR(clip.Seconds(), SoundLength(recipe), 1e-3);
    float first = PeakOf(Window(clip, 0.0f, 0.03f));
    float repeat = PeakOf(Window(clip, 0.1f, 0.13f));
    float second = PeakOf(Window(clip, 0.2f, 0.23f));
    EXPECT_LT(PeakOf(Window(clip, 0.04f, 0.095f)), 0.01f * first);  // silence between the repeats
    EXPECT_NEAR(repeat / first, 0.5f, 0.1f);
    EXPECT_NEAR(second / repeat, 0.5f, 0.1f);
}

TEST(Synth, NoiseFollowsTheSeed) {
    SoundRecipe recipe = sound_examples::Sizzle();
    SoundClip a = RenderSound(recipe);
    SoundClip b = RenderSound(recipe);
    // Exact equality of floats is meant: the same recipe and seed must render the same samples.
    EXPECT_EQ(a.samples, b.samples);
    recipe.seed += 1;
    SoundClip c = RenderSound(recipe);
    // With equal lengths established, the inequality below can come from nothing but the sample
    // values.
    ASSERT_EQ(a.samples.size(), c.samples.size());
    EXPECT_NE(a.samples, c.samples);
    // Changing one layer leaves the noise of the others alone.
    SoundRecipe edited = sound_examples::Sizzle();
    // The second layer is muted but stays in the list, while the other recipe drops it and what
    // follows. Equal samples mean that the first layer's noise does not depend on which layers
    // come after it.
    edited.layers[1].gain = 0.0f;
    SoundRecipe alone = sound_examples::Sizzle();
    alone.layers.resize(1);
    EXPECT_EQ(RenderSound(edited).samples, RenderSound(alone).samples);
}

TEST(Synth, DegenerateRecipesGiveSilenceNotNoise) {
    EXPECT_TRUE(RenderSound(SoundRecipe{}).samples.empty());
    SoundLayer layer;
    // No stage has a length, and the settings below lie far outside a sensible range. The renderer
    // has to pull them in: the sample rate of 1 comes back as 8000, and the peak of 5 ends at 0.9
    // or less.
    layer.envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 0.0f, .hold = 0.0f, .release = 0.0f};
    layer.pitch.frequency = 1e6f;
    layer.filter = {.kind = FilterKind::LowPass, .cutoff = -5.0f, .resonance = 1000.0f};
    SoundRecipe recipe = OneLayer(layer);
    recipe.peak = 5.0f;
    recipe.sampleRate = 1;
    SoundClip clip = RenderSound(recipe);
    EXPECT_EQ(clip.sampleRate, 8000);
    for (float s : clip.samples) ASSERT_TRUE(std::isfinite(s));
    EXPECT_LE(PeakOf(clip.samples), 0.9f);
}

TEST(Synth, ALoopIsOneLoopLongAndRunsOnIntoItsStart) {
    // A note struck just before the end rings on; on the second pass its tail must be heard at the start.
    SoundLayer early;
    early.pitch.frequency = 330.0f;
    early.envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.0f, .hold = 0.0f, .release = 0.05f};
    SoundLayer late = early;
    // Struck at 0.9 s and lasting 0.01 + 0.3 + 0.05 = 0.36 s, this note would end at 1.26 s, so
    // 0.26 s of it must wrap round to the start of the one-second loop.
    late.delay = 0.9f;
    late.pitch.frequency = 440.0f;
    SoundRecipe recipe;
    recipe.layers = {early, late};
    recipe.loopSeconds = 1.0f;
    recipe.echo = {.delay = 0.2f, .feedback = 0.3f, .mix = 0.3f};
    SoundClip clip = RenderSound(recipe);
    // Neither the ringing note nor the echo may lengthen the clip: one second is exactly
    // sampleRate frames.
    EXPECT_EQ(clip.FrameCount(), static_cast<std::size_t>(clip.sampleRate));
    EXPECT_FLOAT_EQ(SoundLength(recipe), 1.0f);
    // The early note plays at 330 Hz, so power at 440 Hz this near the start has to come from the
    // late note's wrapped tail.
    EXPECT_GT(PowerAt(Window(clip, 0.0f, 0.2f), clip.sampleRate, 440.0), 1e-4);

    // No seam: the step from the last sample to the first is no bigger than the steps inside the clip.
    float steepest = 0.0f;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
        steepest = std::max(steepest, std::fabs(clip.samples[i] - clip.samples[i - 1]));
    EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), steepest);
    EXPECT_GT(std::fabs(clip.samples.back()), 0.0f);  // not faded to silence, which would click on every pass
}
