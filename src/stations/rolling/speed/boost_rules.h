#pragma once
// The arithmetic of the rolling boost, on plain values.

#include <span>

namespace boost_rules {

/// The largest boost value: its whole part, the speed step, never reaches a fifth step.
inline constexpr float kMaxMultiplier = 3.99f;

/// The growth rate at a step: the step's entry, the last one past the end, the first one below 0, and 0 for no
/// entries at all (the caller reports that).
inline float MultiplierAtStep(std::span<const float> rates, int step) {
    if (rates.empty()) return 0.f;
    if (step < 0) return rates.front();
    if (static_cast<std::size_t>(step) >= rates.size()) return rates.back();
    return rates[static_cast<std::size_t>(step)];
}

}  // namespace boost_rules
