#pragma once
// Sampled sound in memory: what synthesis renders and what the output uploads.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hearth {

/// PCM samples as floats in -1..1, interleaved when there is more than one channel.
/// Three-dimensional play needs a mono clip.
struct SoundClip {
    std::string name;
    int sampleRate = 44100;  ///< Frames per second.
    int channels = 1;
    std::vector<float> samples;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    /// Length in seconds.
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

/// Largest absolute sample (0 for none).
float PeakOf(std::span<const float> samples);
/// Root mean square of the samples (0 for none).
float RmsOf(std::span<const float> samples);

/// 16-bit PCM of the samples, rounded and clamped to the 16-bit range.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

}  // namespace hearth
