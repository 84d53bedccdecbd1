#pragma once
// Tuning values of the rolling station that the Game/Roll console page edits while the game runs; not saved.

#include <array>

struct RollSettings {
    RollSettings() = delete;
    /// The roll speeds of the four speed stages, slowest first; the speed system copies them when a stage starts.
    static inline std::array<float, 4> speeds{8.f, 9.f, 10.f, 12.f};
};
