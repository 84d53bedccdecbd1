/*
 * Builds ready-made sound recipes from JSON texts held in the program. Each text goes through
 * FromText and the same parser that content files use, so the texts also exercise the format.
 * Whoosh and Bell parse one shared text and then overwrite the fields that depend on speed or
 * pitch. Nothing is cached: a call parses again and returns a recipe the caller may change freely.
 */
#include "platform/audio/sound_examples.h"

#include "platform/base/log.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace hearth::sound_examples {
namespace {

// Short hard attacks with very short decays read as solid objects; noise through a band pass reads as material.
constexpr std::string_view kWoodKnock = R"({
  "name": "wood_knock", "peak": 0.5, "seed": 11,
  "layers": [
    // the body: a low tone that drops a little as it is struck
    {"wave": "sine", "pitch": {"frequency": 190, "bendSemitones": 7, "bendTime": 0.015},
     "envelope": {"attack": 0.001, "decay": 0.09, "release": 0.01}},
    // an inharmonic wood mode, dulled
    {"wave": "triangle", "gain": 0.5, "pitch": {"frequency": 610},
     "envelope": {"attack": 0.001, "decay": 0.04, "release": 0.01},
     "filter": {"kind": "lowpass", "cutoff": 2000}},
    // the tap itself
    {"wave": "pink", "gain": 0.6, "envelope": {"attack": 0.001, "decay": 0.012, "release": 0.005},
     "filter": {"kind": "bandpass", "cutoff": 2500, "resonance": 1.5}}
  ]
})";

// The noise runs for 0.004 + 0.18 + 0.02 = 0.204 seconds and its filter reaches 1800 Hz at 0.15,
// so the sweep is finished before the layer ends. No sustain is given, so the level is already
// zero when the release begins.
constexpr std::string_view kWetSlice = R"({
  "name": "wet_slice", "peak": 0.45, "seed": 23,
  "layers": [
    // the blade through something moist: bright noise falling in pitch, broken up a little
    {"wave": "white", "crackle": 0.5, "crackleRate": 120,
     "envelope": {"attack": 0.004, "decay": 0.18, "release": 0.02},
     "filter": {"kind": "bandpass", "cutoff": 5000, "cutoffEnd": 1800, "sweepTime": 0.15, "resonance": 2}},
    // a soft squelch under it
    {"wave": "sine", "gain": 0.4, "pitch": {"frequency": 320, "glideTo": 140, "glideTime": 0.08},
     "envelope": {"attack": 0.003, "decay": 0.07, "release": 0.01}}
  ]
})";

// Both layers share one envelope so that they swell and fade together: 0.08 + 0.1 + 0.8 + 0.3 =
// 1.28 seconds. Change the two envelopes as a pair. Only the white layer crackles; the pink one is
// a steady bed beneath it.
constexpr std::string_view kSizzle = R"({
  "name": "sizzle", "peak": 0.35, "seed": 37,
  "layers": [
    {"wave": "white", "crackle": 0.85, "crackleRate": 60,
     "envelope": {"attack": 0.08, "decay": 0.1, "sustain": 0.8, "hold": 0.8, "release": 0.3},
     "filter": {"kind": "highpass", "cutoff": 3500}},
    {"wave": "pink", "gain": 0.3,
     "envelope": {"attack": 0.08, "decay": 0.1, "sustain": 0.8, "hold": 0.8, "release": 0.3},
     "filter": {"kind": "bandpass", "cutoff": 7000, "resonance": 0.8}}
  ]
})";

// The rise from 260 to 720 Hz takes 0.04 seconds, about half of the decay; the tone then stays at
// 720 Hz while it dies away. The triangle is over after 0.026 seconds and colours just the start.
constexpr std::string_view kSoftPop = R"({
  "name": "soft_pop", "peak": 0.5, "seed": 41,
  "layers": [
    {"wave": "sine", "pitch": {"frequency": 260, "glideTo": 720, "glideTime": 0.04},
     "envelope": {"attack": 0.002, "decay": 0.08, "release": 0.01}},
    {"wave": "triangle", "gain": 0.15, "pitch": {"frequency": 1200},
     "envelope": {"attack": 0.001, "decay": 0.02, "release": 0.005}}
  ]
})";

// Whooshes: air rising and falling through a band pass; the three speeds differ only in length and sweep.
constexpr std::string_view kWhoosh = R"({
  "name": "whoosh", "peak": 0.4, "seed": 53,
  "layers": [
    {"wave": "pink", "envelope": {"attack": 0.5, "decay": 0.5, "release": 0.01},
     "filter": {"kind": "bandpass", "cutoff": 350, "cutoffEnd": 1800, "sweepTime": 0.6, "resonance": 1.2}},
    {"wave": "white", "gain": 0.3, "envelope": {"attack": 0.5, "decay": 0.5, "release": 0.01},
     "filter": {"kind": "bandpass", "cutoff": 1200, "cutoffEnd": 4000, "sweepTime": 0.6, "resonance": 1.5}}
  ]
})";

// The second hit is made by the two layers with a delay of 0.07; keep their delays equal or it
// splits in two. It ends last, at 0.07 + 0.001 + 0.22 + 0.01 = 0.301 seconds.
constexpr std::string_view kCoinClink = R"({
  "name": "coin_clink", "peak": 0.45, "seed": 67,
  "layers": [
    // two small metal hits: inharmonic partials that ring briefly
    {"wave": "sine", "pitch": {"frequency": 2637}, "fm": {"ratio": 2.76, "index": 1.2, "indexDecay": 0.05},
     "envelope": {"attack": 0.001, "decay": 0.25, "release": 0.01}},
    {"wave": "sine", "gain": 0.6, "pitch": {"frequency": 3951},
     "envelope": {"attack": 0.001, "decay": 0.15, "release": 0.01}},
    {"wave": "sine", "gain": 0.6, "delay": 0.07, "pitch": {"frequency": 2637},
     "fm": {"ratio": 2.76, "index": 1.0, "indexDecay": 0.05},
     "envelope": {"attack": 0.001, "decay": 0.22, "release": 0.01}},
    {"wave": "sine", "gain": 0.35, "delay": 0.07, "pitch": {"frequency": 3951},
     "envelope": {"attack": 0.001, "decay": 0.12, "release": 0.01}},
    {"wave": "white", "gain": 0.3, "envelope": {"attack": 0.001, "decay": 0.01, "release": 0.005},
     "filter": {"kind": "highpass", "cutoff": 6000}}
  ]
})";

// The bell's frequency is set per step; the FM depth fades so the strike is bright and the ring is pure.
constexpr std::string_view kBell = R"({
  "name": "bell", "peak": 0.45, "seed": 79,
  "layers": [
    {"wave": "sine", "pitch": {"frequency": 523.25}, "fm": {"ratio": 3.5, "index": 1.6, "indexDecay": 0.2},
     "envelope": {"attack": 0.002, "decay": 0.9, "release": 0.05}},
    {"wave": "sine", "gain": 0.25, "pitch": {"frequency": 1046.5},
     "envelope": {"attack": 0.002, "decay": 0.4, "release": 0.05}}
  ],
  "echo": {"delay": 0.12, "feedback": 0.25, "mix": 0.2}
})";

// A text that fails to parse is logged and yields a default recipe without layers, because the
// parser writes its result only on success.
SoundRecipe FromText(std::string_view text) {
    SoundRecipe recipe;
    std::string error;
    if (!ParseSoundRecipe(text, recipe, &error)) log::Error("sound example does not parse: {}", error);
    return recipe;
}

}  // namespace

SoundRecipe WoodKnock() { return FromText(kWoodKnock); }
SoundRecipe WetSlice() { return FromText(kWetSlice); }
SoundRecipe Sizzle() { return FromText(kSizzle); }
SoundRecipe SoftPop() { return FromText(kSoftPop); }
SoundRecipe CoinClink() { return FromText(kCoinClink); }

SoundRecipe Whoosh(WhooshSpeed speed) {
    SoundRecipe recipe = FromText(kWhoosh);
    // The envelope peaks halfway and the filter sweep ends a little later, at 60 percent of the
    // length. Medium, for example, gets 0.175 seconds of attack, 0.175 of decay and a sweep of
    // 0.21. The text's release of 0.01 comes on top of the length.
    float length = speed == WhooshSpeed::Fast ? 0.18f : speed == WhooshSpeed::Medium ? 0.35f : 0.6f;
    recipe.name = speed == WhooshSpeed::Fast     ? "whoosh_fast"
                  : speed == WhooshSpeed::Medium ? "whoosh_medium"
                                                 : "whoosh_slow";
    // These values replace the ones in the text for both layers, so changing attack, decay or
    // sweepTime there has no effect.
    for (SoundLayer& layer : recipe.layers) {
        layer.envelope.attack = length * 0.5f;
        layer.envelope.decay = length * 0.5f;
        layer.filter.sweepTime = length * 0.6f;
    }
    return recipe;
}

float ScaleFrequency(int step) {
    constexpr std::array<int, 5> kSemitones{0, 2, 4, 7, 9};
    // Integer division rounds toward zero, so negative steps need their own form to round down and
    // keep the degree in 0..4. Step -1 gives octave -1 and degree 4, thus -12 + 9 = -3 semitones,
    // or 440 Hz. Step 7 gives octave 1 and degree 2, thus 16 semitones.
    int octave = step >= 0 ? step / 5 : -((-step + 4) / 5);
    int degree = step - octave * 5;
    int semitones = octave * 12 + kSemitones[static_cast<std::size_t>(degree)];
    return 523.2511f * std::exp2(static_cast<float>(semitones) / 12.0f);
}

SoundRecipe Bell(int step) {
    SoundRecipe recipe = FromText(kBell);
    float frequency = ScaleFrequency(step);
    recipe.name = "bell_" + std::to_string(step);
    // The layers are addressed by position, so the bell's text must keep the fundamental first and
    // its octave second. Step 0 reproduces the frequencies written there.
    recipe.layers[0].pitch.frequency = frequency;
    recipe.layers[1].pitch.frequency = frequency * 2.0f;
    return recipe;
}

std::vector<SoundRecipe> All() {
    std::vector<SoundRecipe> all{WoodKnock(),
                                 WetSlice(),
                                 Sizzle(),
                                 SoftPop(),
                                 Whoosh(WhooshSpeed::Fast),
                                 Whoosh(WhooshSpeed::Medium),
                                 Whoosh(WhooshSpeed::Slow),
                                 CoinClink()};
    // Step 5 is the first bell again, one octave higher. The step is part of the name, which keeps
    // the six names distinct.
    for (int step = 0; step <= 5; ++step) all.push_back(Bell(step));
    return all;
}

}  // namespace hearth::sound_examples
