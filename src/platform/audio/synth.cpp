/*
 * Renders a SoundRecipe into a mono clip, entirely in memory. RenderSound sizes one buffer for the
 * whole ringing, lets every layer with a gain add itself to it, runs the echo over the mix, and
 * then either folds the tail into a loop or fades the edges. Scaling to the recipe's peak comes
 * last, because all earlier steps change the loudest sample. Oscillator, noise and filter state is
 * local to a layer's rendering, so layers do not influence each other. Out-of-range recipe values
 * are clamped where they are used, and the length functions must clamp exactly as the rendering
 * does, or tails would be cut.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hearth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Lower limits in seconds for the envelope stages. They also keep EnvelopeAt from dividing by
// zero.
constexpr float kMinAttack = 0.001f;
constexpr float kMinDecay = 0.001f;
constexpr float kMinRelease = 0.005f;
constexpr float kMaxPeak = 0.9f;
constexpr float kEdgeFadeIn = 0.0005f;
constexpr float kEdgeFadeOut = 0.003f;

// Our own generator rather than <random>'s distributions, whose output differs between standard libraries: a
// seed must give the same noise on every build.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        // The state advances by a fixed odd step and the mixing below works on a copy. Unsigned
        // overflow wraps by definition, so the sequence is the same on every platform.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 24 bits, as many as a float holds exactly, and divides by 2 to the 24th. The
    // result lies in 0..1 and never reaches 1.
    float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    float Signed() { return Uniform() * 2.0f - 1.0f; }

private:
    std::uint64_t state_;
};

// Both the length calculation and RenderLayer go through this, so they agree on where a layer
// ends.
AmpEnvelope Sanitised(const AmpEnvelope& e) {
    return {std::max(e.attack, kMinAttack), std::max(e.decay, kMinDecay), std::clamp(e.sustain, 0.0f, 1.0f),
            std::max(e.hold, 0.0f), std::max(e.release, kMinRelease)};
}

float EnvelopeLength(const AmpEnvelope& e) { return e.attack + e.decay + e.hold + e.release; }

// An exponential-looking fall that still lands exactly on zero at x = 1, so a stage never ends on a step.
float Fall(float x) {
    constexpr float k = 5.0f;
    // The curve's value at x = 1, about 0.0067. Subtracting it and rescaling makes Fall run from
    // exactly 1 to exactly 0; halfway it is already down to about 0.08.
    static const float floor = std::exp(-k);
    return (std::exp(-k * x) - floor) / (1.0f - floor);
}

// Walks through the stages by subtracting each finished one from t, so their order here is their
// order in time. The attack is a straight line; decay and release use Fall. With a sustain of 0,
// hold and release are silent but still count toward the length.
float EnvelopeAt(const AmpEnvelope& e, float t) {
    if (t < 0.0f) return 0.0f;
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return e.sustain + (1.0f - e.sustain) * Fall(t / e.decay);
    t -= e.decay;
    if (t < e.hold) return e.sustain;
    t -= e.hold;
    if (t < e.release) return e.sustain * Fall(t / e.release);
    return 0.0f;
}

// Moves from a to b evenly in pitch (geometrically) over time, then stays at b.
float Sweep(float a, float b, float time, float t) {
    // An end of 0 means no sweep, and this test also keeps the division and the power away from
    // it. The start must be above 0, which callers ensure by clamping. Halfway from 200 to 800 Hz
    // the result is 400, not 500.
    if (b <= 0.0f || time <= 0.0f) return a;
    float x = std::min(t / time, 1.0f);
    return a * std::pow(b / a, x);
}

// Band-limiting correction for the jumps of the saw and square, which would otherwise alias into harsh tones.
float Blep(float t, float dt) {
    // Here t is the phase since the jump and dt the phase step per sample, so just the samples
    // next to a jump are changed. The correction climbs from 0 to 1 before the jump and from -1
    // back to 0 after it. Subtracted from a saw, it brings both sides of the wrap to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Wraps a phase into one cycle, negative ones too: -0.25 becomes 0.75. Phase modulation needs
// that.
float Fract(float x) { return x - std::floor(x); }

class Biquad {
public:
    // Replaces the coefficients but leaves z1_ and z2_ alone, so a moving cutoff carries on from
    // the running signal instead of restarting with a click. The cutoff must lie below half the
    // sample rate and q above 0; RenderLayer clamps both.
    void Set(FilterKind kind, float cutoff, float q, float sampleRate) {
        float w0 = kTwoPi * cutoff / sampleRate;
        float c = std::cos(w0);
        float alpha = std::sin(w0) / (2.0f * q);
        float a0 = 1.0f + alpha;
        switch (kind) {
            case FilterKind::LowPass:
                b0_ = (1.0f - c) * 0.5f, b1_ = 1.0f - c, b2_ = b0_;
                break;
            case FilterKind::HighPass:
                b0_ = (1.0f + c) * 0.5f, b1_ = -(1.0f + c), b2_ = b0_;
                break;
            case FilterKind::BandPass:
                // With this scaling the gain at the centre is 1 whatever q is, so a higher
                // resonance narrows the band without raising its middle.
                b0_ = alpha, b1_ = 0.0f, b2_ = -alpha;
                break;
            case FilterKind::None:
                b0_ = a0, b1_ = 0.0f, b2_ = 0.0f;
                break;
        }
        b0_ /= a0, b1_ /= a0, b2_ /= a0;
        a1_ = -2.0f * c / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float Step(float x) {
        float y = b0_ * x + z1_;
        // z1_ must be updated before z2_, because it needs the value z2_ had after the previous
        // sample.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

struct NoiseState {
    float p0 = 0, p1 = 0, p2 = 0;  // pink
    float brown = 0;
};

// Draws one random number per sample for every colour of noise. The levels differ between colours
// and may pass 1; the final scaling in RenderSound takes care of the overall peak.
float NoiseSample(Waveform wave, Rng& rng, NoiseState& s) {
    float w = rng.Signed();
    switch (wave) {
        case Waveform::PinkNoise:
            // Three leaky integrators approximating a -3 dB per octave slope.
            s.p0 = 0.99765f * s.p0 + w * 0.0990460f;
            s.p1 = 0.96300f * s.p1 + w * 0.2965164f;
            s.p2 = 0.57000f * s.p2 + w * 1.0526913f;
            return (s.p0 + s.p1 + s.p2 + w * 0.1848f) * 0.25f;
        case Waveform::BrownNoise:
            // A random walk with a small leak: dividing by 1.02 pulls the sum back toward zero, so
            // it stays within -1..1 instead of drifting away.
            s.brown = (s.brown + 0.02f * w) / 1.02f;
            return s.brown * 3.5f;
        default:
            return w;
    }
}

bool IsNoise(Waveform w) { return w == Waveform::WhiteNoise || w == Waveform::PinkNoise || w == Waveform::BrownNoise; }

// Phase and dt are in cycles, not radians, with phase in 0..1.
float Oscillator(Waveform wave, float phase, float dt, float pulseWidth) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            // The quarter-cycle shift makes the triangle start at 0 and rise, like the sine: phase
            // 0 gives 0, 0.25 gives 1 and 0.75 gives -1.
            return 1.0f - 4.0f * std::fabs(Fract(phase + 0.25f) - 0.5f);
        case Waveform::Saw:
            return 2.0f * phase - 1.0f - Blep(phase, dt);
        case Waveform::Square:
            // A square has two jumps. The first correction belongs to the rise at phase 0; the
            // second is shifted so that its own zero falls at pulseWidth, where the wave drops.
            return (phase < pulseWidth ? 1.0f : -1.0f) + Blep(phase, dt) - Blep(Fract(phase + 1.0f - pulseWidth), dt);
        default:
            return 0.0f;
    }
}

float LayerLength(const SoundLayer& layer) {
    return std::max(layer.delay, 0.0f) + EnvelopeLength(Sanitised(layer.envelope));
}

// Uses the same limits as AddEcho, so the buffer has room for what the echo writes.
float EchoTail(const EchoShape& echo) {
    float delay = std::clamp(echo.delay, 0.0f, 0.5f);
    float mix = std::clamp(echo.mix, 0.0f, 1.0f);
    float feedback = std::clamp(echo.feedback, 0.0f, 0.9f);
    if (delay <= 0.0f || mix <= 0.0f) return 0.0f;
    // Repeats until they are 60 dB down.
    int repeats = 1;
    // Solves mix * feedback^n = 0.001 for n and rounds up. A mix of 0.2 with feedback 0.25 gives
    // 3.82, so 4 repeats after the first, 5 in all; with a delay of 0.12 the tail is 0.6 seconds.
    if (feedback > 0.0f && mix > 0.001f)
        repeats += static_cast<int>(std::ceil(std::log(0.001f / mix) / std::log(feedback)));
    return delay * static_cast<float>(repeats);
}

// Adds one layer to the mix and never lengthens it; what would lie past the buffer's end is
// dropped.
void RenderLayer(const SoundLayer& layer, float sampleRate, std::uint64_t seed, std::vector<float>& mix) {
    const AmpEnvelope env = Sanitised(layer.envelope);
    const std::size_t start = static_cast<std::size_t>(std::max(layer.delay, 0.0f) * sampleRate);
    const std::size_t length = static_cast<std::size_t>(std::ceil(EnvelopeLength(env) * sampleRate));
    // Highest frequency allowed, kept a little under half the sample rate, above which tones would
    // fold back and the filter formulas fail.
    const float nyquistGuard = 0.45f * sampleRate;
    const float pulseWidth = std::clamp(layer.pulseWidth, 0.05f, 0.95f);
    const float crackle = std::clamp(layer.crackle, 0.0f, 1.0f);
    const float crackleChance = std::max(layer.crackleRate, 0.0f) / sampleRate;
    // Factor per sample that lets a burst fall to about a third in 3 ms, whatever the sample rate.
    const float burstFall = std::exp(-1.0f / (0.003f * sampleRate));
    const float q = std::clamp(layer.filter.resonance, 0.3f, 20.0f);
    const bool noise = IsNoise(layer.wave);
    const float baseFrequency = std::clamp(layer.pitch.frequency, 1.0f, nyquistGuard);

    Rng rng(seed);
    NoiseState noiseState;
    Biquad filter;
    float phase = 0.0f, modPhase = 0.0f;
    float burstTarget = 0.0f, burst = 0.0f;

    for (std::size_t i = 0; i < length && start + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        float value;
        if (noise) {
            value = NoiseSample(layer.wave, rng, noiseState);
        } else {
            float frequency = Sweep(baseFrequency, layer.pitch.glideTo, layer.pitch.glideTime, t);
            float semitones = layer.pitch.vibratoDepth * std::sin(kTwoPi * layer.pitch.vibratoRate * t);
            if (layer.pitch.bendTime > 0.0f && t < layer.pitch.bendTime) {
                float left = 1.0f - t / layer.pitch.bendTime;
                // The squared remainder makes the bend fast at first and gentle at the end: of 7
                // semitones, 1.75 are left at half of bendTime.
                semitones += layer.pitch.bendSemitones * left * left;
            }
            frequency = std::clamp(frequency * std::exp2(semitones / 12.0f), 1.0f, nyquistGuard);
            const float dt = frequency / sampleRate;
            float offset = 0.0f;
            if (layer.fm.ratio > 0.0f && layer.fm.index != 0.0f) {
                float index = layer.fm.index;
                if (layer.fm.indexDecay > 0.0f) index *= std::exp(-t / layer.fm.indexDecay);
                // The index is in radians while the oscillator counts cycles, hence the division.
                // The offset shifts just the point that is read; phase itself advances by dt, so
                // modulation does not detune the layer.
                offset = index * std::sin(kTwoPi * modPhase) / kTwoPi;
                modPhase = Fract(modPhase + std::min(dt * layer.fm.ratio, 0.5f));
            }
            value = Oscillator(layer.wave, Fract(phase + offset), dt, pulseWidth);
            phase = Fract(phase + dt);
        }
        if (crackle > 0.0f) {
            // The chance per sample is the rate over the sample rate, so 60 bursts per second at
            // 44100 Hz is about 0.0014. Taking the larger value keeps a weak burst from cutting
            // off a stronger one that is still fading.
            if (rng.Uniform() < crackleChance) burstTarget = std::max(burstTarget, 0.4f + 0.6f * rng.Uniform());
            burstTarget *= burstFall;
            burst += (burstTarget - burst) * 0.25f;  // a short rise keeps each burst from being a bare step
            // Blends the steady signal with the bursts: at 0.85, 15 percent of the layer sounds
            // all the time.
            value *= 1.0f - crackle + crackle * burst;
        }
        if (layer.filter.kind != FilterKind::None) {
            // Recomputing the coefficients is costly, so the sweep moves in steps of 16 samples,
            // about 0.36 ms at 44100 Hz. Sample 0 is included, so the filter is set before its
            // first use.
            if (i % 16 == 0) {
                float cutoff = std::clamp(layer.filter.cutoff, 20.0f, nyquistGuard);
                cutoff = Sweep(cutoff, std::min(layer.filter.cutoffEnd, nyquistGuard), layer.filter.sweepTime, t);
                filter.Set(layer.filter.kind, std::clamp(cutoff, 20.0f, nyquistGuard), q, sampleRate);
            }
            value = filter.Step(value);
        }
        // The envelope comes after the filter so that the layer ends exactly at silence.
        mix[start + i] += value * EnvelopeAt(env, t) * layer.gain;
    }
}

void AddEcho(const EchoShape& echo, float sampleRate, std::vector<float>& samples) {
    const float delay = std::clamp(echo.delay, 0.0f, 0.5f);
    const float mix = std::clamp(echo.mix, 0.0f, 1.0f);
    const float feedback = std::clamp(echo.feedback, 0.0f, 0.9f);
    const std::size_t d = static_cast<std::size_t>(delay * sampleRate);
    // A delay of 0 samples must stop here: the loop below would read the very sample it is about
    // to write.
    if (d == 0 || mix <= 0.0f) return;
    // Each repeat passes a gentle low pass, as a real room dulls what it sends back.
    const float dull = 1.0f - std::exp(-kTwoPi * 4000.0f / sampleRate);
    // The repeats are gathered apart from the dry sound. Writing them straight into samples would
    // feed them through mix a second time, besides feedback. Since i - d is behind i, wet[i - d]
    // is already final.
    std::vector<float> wet(samples.size(), 0.0f);
    float lowPassed = 0.0f;
    for (std::size_t i = d; i < samples.size(); ++i) {
        float in = mix * samples[i - d] + feedback * wet[i - d];
        lowPassed += (in - lowPassed) * dull;
        wet[i] = lowPassed;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i];
}

void FadeEdges(float sampleRate, std::vector<float>& samples) {
    const std::size_t n = samples.size();
    if (n == 0) return;
    auto window = [](float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x); };
    // At least 2 samples and at most the whole clip, so tiny clips stay in bounds. At 44100 Hz the
    // fades take 22 and 132 samples. The first and last samples become exactly 0.
    const std::size_t in = std::min(n, std::max<std::size_t>(2, static_cast<std::size_t>(kEdgeFadeIn * sampleRate)));
    const std::size_t out = std::min(n, std::max<std::size_t>(2, static_cast<std::size_t>(kEdgeFadeOut * sampleRate)));
    for (std::size_t i = 0; i < in; ++i) samples[i] *= window(static_cast<float>(i) / static_cast<float>(in));
    for (std::size_t i = 0; i < out; ++i) samples[n - 1 - i] *= window(static_cast<float>(i) / static_cast<float>(out));
}

}  // namespace

namespace {
// The layers' ends and the echo's tail, uncut.
float RingingLength(const SoundRecipe& recipe) {
    float longest = 0.0f;
    for (const SoundLayer& layer : recipe.layers) {
        // Silent layers are skipped just as in RenderSound; counting one would leave empty time at
        // the end.
        if (layer.gain != 0.0f) longest = std::max(longest, LayerLength(layer));
    }
    return longest <= 0.0f ? 0.0f : longest + EchoTail(recipe.echo);
}

float LoopLength(const SoundRecipe& recipe) { return std::clamp(recipe.loopSeconds, 0.0f, kMaxSoundSeconds); }

// Lays what rings past the loop's end over its start, pass after pass, as a looping voice would sound.
void FoldIntoLoop(std::size_t loopFrames, std::vector<float>& samples) {
    // The loop must have at least one frame. With 100 frames, sample 250 is added to sample 50.
    // Targets lie before loopFrames and sources after it, so nothing is added twice.
    for (std::size_t i = loopFrames; i < samples.size(); ++i) samples[i % loopFrames] += samples[i];
    samples.resize(loopFrames);
}
}  // namespace

// A loop has its full length even if its layers end sooner. If no layer sounds, the length is 0
// with or without a loop.
float SoundLength(const SoundRecipe& recipe) {
    if (LoopLength(recipe) > 0.0f) return RingingLength(recipe) > 0.0f ? LoopLength(recipe) : 0.0f;
    return std::min(RingingLength(recipe), kMaxSoundSeconds);
}

SoundClip RenderSound(const SoundRecipe& recipe) {
    SoundClip clip;
    clip.name = recipe.name;
    clip.sampleRate = std::clamp(recipe.sampleRate, 8000, 96000);
    clip.channels = 1;
    const float rate = static_cast<float>(clip.sampleRate);
    const float loop = SoundLength(recipe) > 0.0f ? LoopLength(recipe) : 0.0f;
    // A loop renders its whole ringing first (up to one more maximum length) and folds it afterwards.
    const float rendered =
        loop > 0.0f ? std::max(loop, std::min(RingingLength(recipe), loop + kMaxSoundSeconds)) : SoundLength(recipe);
    // With nothing to play the buffer is empty, and the steps below cope with that.
    clip.samples.assign(static_cast<std::size_t>(std::ceil(rendered * rate)), 0.0f);

    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const SoundLayer& layer = recipe.layers[i];
        if (layer.gain == 0.0f) continue;
        // Each layer draws its own noise, so editing one layer leaves the others' noise as it was.
        std::uint64_t seed = (static_cast<std::uint64_t>(recipe.seed) << 32) ^ (0xA24BAED4963EE407ull * (i + 1));
        RenderLayer(layer, rate, seed, clip.samples);
    }
    // The echo runs before the fold so that its tail, too, wraps around to the loop's start.
    AddEcho(recipe.echo, rate, clip.samples);
    if (loop > 0.0f) {
        FoldIntoLoop(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(loop * rate))), clip.samples);
    } else {
        FadeEdges(rate, clip.samples);
    }

    const float peak = PeakOf(clip.samples);
    // A silent clip stays silent instead of being divided by zero. Otherwise a measured peak of
    // 0.25 and a wanted one of 0.5 double every sample.
    if (peak > 1e-9f) {
        const float scale = std::clamp(recipe.peak, 0.0f, kMaxPeak) / peak;
        for (float& s : clip.samples) s *= scale;
    }
    return clip;
}

}  // namespace hearth
