#pragma once
// Measurements the audio tests take of rendered samples.

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>

namespace hearth::test {

/// Power of one frequency in the samples (Goertzel), normalised by length.
inline double PowerAt(std::span<const float> samples, double sampleRate, double frequency) {
    const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double k = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float x : samples) {
        double s0 = x + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return power / static_cast<double>(samples.size() * samples.size());
}

/// Frequency from the rising zero crossings between the first and last one found.
inline double ZeroCrossingFrequency(std::span<const float> samples, double sampleRate) {
    std::ptrdiff_t first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            if (first < 0)
                first = static_cast<std::ptrdiff_t>(i);
            else
                ++crossings;
            last = static_cast<std::ptrdiff_t>(i);
        }
    }
    if (crossings == 0) return 0.0;
    return crossings * sampleRate / static_cast<double>(last - first);
}

/// Fraction of neighbouring samples that change sign: a rough brightness.
inline double ZeroCrossingRate(std::span<const float> samples) {
    std::size_t changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) changes += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    return samples.size() > 1 ? static_cast<double>(changes) / static_cast<double>(samples.size() - 1) : 0.0;
}

}  // namespace hearth::test
