#pragma once
// What the benchmarks share to time their frames: the milliseconds of a steady-clock span, the process's processor
// time, and a quantile of the samples taken.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include <sys/resource.h>

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// Processor time of every thread of the process so far, in ms: the rasteriser's work, steadier than wall time on a
/// shared machine.
inline double ProcessorMs() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(used.ru_utime) + ms(used.ru_stime);
}

/// The sample at quantile q (0 to 1), from a sorted copy.
inline double At(std::vector<double> sorted, double q) {
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * sorted.size()))];
}
