/*
 * Keeps a list of reset functions that ResetAll runs without emptying, so it can be called
 * repeatedly.
 */
#include "platform/base/statics.h"

#include <vector>

namespace hearth::statics {

namespace {
// Created on first call, since OnReset runs from static initialisers in other files, whose order
// is not fixed.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace hearth::statics
