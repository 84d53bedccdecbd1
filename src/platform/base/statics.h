#pragma once
// Every static that game or engine code keeps registers how to reset itself, so that tests and a new game run start
// from a clean slate: statics::ResetAll().
//
//     static int crystalsThisLevel = 0;
//     HEARTH_STATIC_RESET([] { crystalsThisLevel = 0; });

#include <functional>

namespace hearth::statics {

/// Adds a reset; returns true so that it can initialise a static flag.
bool OnReset(std::function<void()> reset);
/// Runs every registered reset, in registration order.
void ResetAll();

}  // namespace hearth::statics

#define HEARTH_STATIC_RESET_CAT2(a, b) a##b
#define HEARTH_STATIC_RESET_CAT(a, b) HEARTH_STATIC_RESET_CAT2(a, b)
#define HEARTH_STATIC_RESET(...)                                                        \
    [[maybe_unused]] static const bool HEARTH_STATIC_RESET_CAT(hearthReset_, __LINE__) = \
        ::hearth::statics::OnReset(__VA_ARGS__)
