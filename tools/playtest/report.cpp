/*
 * Turns a report into JSON text and boils a run's tick times down to two percentiles and a
 * maximum.
 */
#include "report.h"

#include "platform/content/json_records.h"

#include <algorithm>
#include <cmath>

namespace playtest {

std::string ToText(const Report& report) { return hearth::ToJson(report); }

double Percentile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    q = std::clamp(q, 0.0, 1.0);
    // Nearest rank: the smallest value with at least q of the samples at or below it.
    auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
    // The rank counts from 1: q = 0.99 of 50 samples gives ceil(49.5) = 50, so index 49. The lower
    // clamp matters for q = 0, whose rank of 0 would otherwise index before the first sample.
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

TickTimes Summarise(const std::vector<double>& milliseconds) {
    TickTimes times;
    times.p50 = Percentile(milliseconds, 0.5);
    times.p99 = Percentile(milliseconds, 0.99);
    // With no samples max_element returns end(), which must not be dereferenced.
    times.max = milliseconds.empty() ? 0.0 : *std::max_element(milliseconds.begin(), milliseconds.end());
    return times;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace playtest
