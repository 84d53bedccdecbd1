#pragma once
// What the benchmarks share to time their frames: the milliseconds of a steady-clock span, and a quantile of the
// samples taken.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// The sample at quantile q (0 to 1), from a sorted copy.
inline double At(std::vector<double> sorted, double q) {
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * sorted.size()))];
}
