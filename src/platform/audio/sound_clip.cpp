/*
 * Measures float samples and converts them to 16-bit integers, keeping no state between calls.
 */
#include "platform/audio/sound_clip.h"

#include <algorithm>
#include <cmath>

namespace hearth {

float PeakOf(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float RmsOf(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    // Double precision keeps small squares from being lost in the sum of a long clip.
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The clamp makes 1.0 become 32767 and -1.0 become -32767, so the rounded value fits.
        float scaled = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
        out[i] = static_cast<std::int16_t>(std::lround(scaled));
    }
    return out;
}

}  // namespace hearth
