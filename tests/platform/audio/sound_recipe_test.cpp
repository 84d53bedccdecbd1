/*
 * Checks the parser that turns JSON text into a SoundRecipe, from both sides. One full text must
 * land value by value in the struct's members, and a table of broken texts must be refused with a
 * message that carries the path to the fault. The parser answers with a bool, fills the recipe
 * passed to it and explains a failure through the error string, so the tests look at these three
 * together.
 */
#include "platform/audio/sound_recipe.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(SoundRecipeParse, ReadsEveryField) {
    // The raw string keeps the slash comment and the line breaks exactly as a content file would
    // have them; strict JSON has no comments. The second layer gives nothing but its waveform,
    // which is what the check on defaults further down relies on.
    constexpr std::string_view kText = R"({
      // comments are allowed in content files
      "name": "test", "sampleRate": 22050, "peak": 0.3, "seed": 9, "loopSeconds": 4,
      "layers": [
        {"wave": "square", "gain": 0.5, "delay": 0.1, "pulseWidth": 0.25, "crackle": 0.2, "crackleRate": 10,
         "pitch": {"frequency": 220, "glideTo": 330, "glideTime": 0.2, "bendSemitones": -3, "bendTime": 0.05,
                   "vibratoRate": 5, "vibratoDepth": 0.5},
         "fm": {"ratio": 2, "index": 1.5, "indexDecay": 0.3},
         "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.4, "hold": 0.1, "release": 0.3},
         "filter": {"kind": "bandpass", "cutoff": 800, "cutoffEnd": 1600, "sweepTime": 0.5, "resonance": 2}},
        {"wave": "brown"}
      ],
      "echo": {"delay": 0.1, "feedback": 0.4, "mix": 0.25}
    })";
    SoundRecipe r;
    std::string error;
    ASSERT_TRUE(ParseSoundRecipe(kText, r, &error)) << error;
    EXPECT_EQ(r.name, "test");
    EXPECT_EQ(r.sampleRate, 22050);
    EXPECT_FLOAT_EQ(r.peak, 0.3f);
    EXPECT_EQ(r.seed, 9u);
    EXPECT_FLOAT_EQ(r.loopSeconds, 4.0f);
    // Asserted rather than expected, because the lines below index layers 0 and 1, and reading
    // past the end of a shorter vector is undefined.
    ASSERT_EQ(r.layers.size(), 2u);
    const SoundLayer& a = r.layers[0];
    EXPECT_EQ(a.wave, Waveform::Square);
    EXPECT_FLOAT_EQ(a.gain, 0.5f);
    EXPECT_FLOAT_EQ(a.delay, 0.1f);
    EXPECT_FLOAT_EQ(a.pulseWidth, 0.25f);
    EXPECT_FLOAT_EQ(a.crackle, 0.2f);
    EXPECT_FLOAT_EQ(a.crackleRate, 10.0f);
    EXPECT_FLOAT_EQ(a.pitch.frequency, 220.0f);
    EXPECT_FLOAT_EQ(a.pitch.glideTo, 330.0f);
    EXPECT_FLOAT_EQ(a.pitch.glideTime, 0.2f);
    EXPECT_FLOAT_EQ(a.pitch.bendSemitones, -3.0f);
    EXPECT_FLOAT_EQ(a.pitch.bendTime, 0.05f);
    EXPECT_FLOAT_EQ(a.pitch.vibratoRate, 5.0f);
    EXPECT_FLOAT_EQ(a.pitch.vibratoDepth, 0.5f);
    EXPECT_FLOAT_EQ(a.fm.ratio, 2.0f);
    EXPECT_FLOAT_EQ(a.fm.index, 1.5f);
    EXPECT_FLOAT_EQ(a.fm.indexDecay, 0.3f);
    EXPECT_FLOAT_EQ(a.envelope.attack, 0.01f);
    EXPECT_FLOAT_EQ(a.envelope.decay, 0.2f);
    EXPECT_FLOAT_EQ(a.envelope.sustain, 0.4f);
    EXPECT_FLOAT_EQ(a.envelope.hold, 0.1f);
    EXPECT_FLOAT_EQ(a.envelope.release, 0.3f);
    EXPECT_EQ(a.filter.kind, FilterKind::BandPass);
    EXPECT_FLOAT_EQ(a.filter.cutoff, 800.0f);
    EXPECT_FLOAT_EQ(a.filter.cutoffEnd, 1600.0f);
    EXPECT_FLOAT_EQ(a.filter.sweepTime, 0.5f);
    EXPECT_FLOAT_EQ(a.filter.resonance, 2.0f);
    EXPECT_EQ(r.layers[1].wave, Waveform::BrownNoise);
    EXPECT_FLOAT_EQ(r.layers[1].pitch.frequency, SoundLayer{}.pitch.frequency);  // missing fields keep defaults
    EXPECT_FLOAT_EQ(r.echo.delay, 0.1f);
    EXPECT_FLOAT_EQ(r.echo.feedback, 0.4f);
    EXPECT_FLOAT_EQ(r.echo.mix, 0.25f);
}

TEST(SoundRecipeParse, ErrorsNameTheField) {
    struct Case {
        std::string_view text, error;
    };
    // Members are joined with dots and list entries counted from zero in brackets, so a misspelt
    // key in the second layer's filter reads layers[1].filter.cutof. When the whole text has the
    // wrong shape there is no path, and the message says recipe instead.
    const Case cases[] = {
        {R"({"layers": [{}, {"filter": {"cutof": 3}}]})", "layers[1].filter.cutof: unknown field"},
        {R"({"layers": [{"wave": "sqare"}]})", "layers[0].wave: unknown name \"sqare\""},
        {R"({"layers": [{"pitch": {"frequency": "high"}}]})", "layers[0].pitch.frequency: expected a number"},
        {R"({"seed": -1})", "seed: expected a whole number of 0 or more"},
        {R"({"sampleRate": 44100.5})", "sampleRate: expected a whole number"},
        {R"({"layers": {}})", "layers: expected a list"},
        {R"({"layers": [3]})", "layers[0]: expected an object"},
        {R"({"echo": {"delay": 0.1, "wet": 1}})", "echo.wet: unknown field"},
        {R"([1, 2])", "recipe: expected an object"},
    };
    for (const Case& c : cases) {
        SoundRecipe r;
        r.name = "untouched";
        // A fresh string for each case, so a message left from the case before cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(ParseSoundRecipe(c.text, r, &error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(r.name, "untouched");  // a failed parse leaves the target alone
    }
    std::string error;
    SoundRecipe r;
    // The text breaks off in the middle of an object, so it fails as JSON before there is a field
    // to name. Just the start of the message is compared.
    EXPECT_FALSE(ParseSoundRecipe("{\"name\": ", r, &error));
    EXPECT_TRUE(error.starts_with("not JSON")) << error;
}
