#pragma once
// A synthesized sound described as data: layers of oscillators with pitch and amplitude shapes, FM, a filter with a
// sweep, and an optional short echo. Content files fill it; RenderSound (synth.h) turns it into a clip.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hearth {

enum class Waveform { Sine, Triangle, Square, Saw, WhiteNoise, PinkNoise, BrownNoise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

/// Attack, decay to a sustain level, hold, release. Rendering lengthens a shorter attack to 1 ms and a shorter
/// release to 5 ms, so that no layer starts or stops with a click.
struct AmpEnvelope {
    float attack = 0.005f;  ///< Seconds from silence to full level.
    float decay = 0.1f;     ///< Seconds from full level down to the sustain level.
    float sustain = 0.0f;   ///< Level 0..1 after the decay.
    float hold = 0.0f;      ///< Seconds the sustain level is held.
    float release = 0.05f;  ///< Seconds from the sustain level to silence.
};

struct PitchShape {
    float frequency = 440.0f;  ///< Hz at the start.
    float glideTo = 0.0f;      ///< Hz reached after glideTime, moving evenly in pitch; 0 keeps the frequency.
    float glideTime = 0.0f;    ///< Seconds.
    float bendSemitones =
        0.0f;                ///< Offset at the start that eases back to 0 over bendTime (a knock's drop, a pop's rise).
    float bendTime = 0.02f;  ///< Seconds.
    float vibratoRate = 0.0f;   ///< Hz.
    float vibratoDepth = 0.0f;  ///< Semitones either way.
};

/// Phase modulation by a sine that follows the layer's pitch.
struct FmShape {
    float ratio = 0.0f;       ///< Modulator frequency as a multiple of the carrier's; 0 is off.
    float index = 0.0f;       ///< Modulation depth in radians at the start.
    float indexDecay = 0.0f;  ///< Seconds for the depth to fall to about a third (time constant); 0 keeps it.
};

struct FilterShape {
    FilterKind kind = FilterKind::None;
    float cutoff = 1000.0f;    ///< Hz at the start (the centre, for a band pass).
    float cutoffEnd = 0.0f;    ///< Hz reached after sweepTime, moving evenly in pitch; 0 keeps the cutoff.
    float sweepTime = 0.0f;    ///< Seconds.
    float resonance = 0.707f;  ///< Q, 0.3..20.
};

struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float gain = 1.0f;        ///< Relative to the other layers; the whole sound is scaled to the recipe's peak.
    float delay = 0.0f;       ///< Seconds after the sound's start at which this layer begins.
    float pulseWidth = 0.5f;  ///< Square waves: fraction of the cycle spent high, 0.05..0.95.
    PitchShape pitch;         ///< Ignored by the noises (shape them with the filter).
    FmShape fm;
    AmpEnvelope envelope;
    FilterShape filter;
    float crackle = 0.0f;       ///< 0..1: how much of the layer is cut into sparse random bursts (fat in a pan).
    float crackleRate = 40.0f;  ///< Bursts per second.
};

/// Repeats of the whole sound, each feedback times the last and a little duller.
struct EchoShape {
    float delay = 0.0f;     ///< Seconds between repeats, up to 0.5; 0 is off.
    float feedback = 0.3f;  ///< 0..0.9.
    float mix = 0.3f;       ///< Level of the first repeat, 0..1.
};

struct SoundRecipe {
    std::string name;
    int sampleRate = 44100;  ///< 8000..96000.
    float peak = 0.5f;       ///< Loudest sample of the result as a fraction of full scale, at most 0.9.
    std::uint32_t seed = 1;  ///< Same seed, same noise.
    /// Seconds of a seamless loop, 0 for none. A looping sound is exactly this long: whatever rings past its end
    /// (releases, echoes) is laid over its start, as it would sound on the second pass, and its edges are not faded.
    float loopSeconds = 0.0f;
    std::vector<SoundLayer> layers;
    EchoShape echo;
};

/// Reads a recipe from JSON text (comments allowed). Fields are named as above; waves are "sine", "triangle",
/// "square", "saw", "white", "pink", "brown"; filter kinds "none", "lowpass", "highpass", "bandpass". Missing fields
/// keep their defaults. An unknown field, a wrong type or an unknown name fails with a message naming the field's
/// path (for example "layers[1].filter.cutof: unknown field").
bool ParseSoundRecipe(std::string_view json, SoundRecipe& out, std::string* error = nullptr);

}  // namespace hearth
