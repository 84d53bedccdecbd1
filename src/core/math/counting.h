#pragma once
// Saved counters (levels, money) come from files a player can edit: stepping one never wraps round.

#include <climits>

/// a + b, held at the ends of int.
constexpr int SaturatingAdd(int a, int b) {
    if (b > 0 && a > INT_MAX - b) return INT_MAX;
    if (b < 0 && a < INT_MIN - b) return INT_MIN;
    return a + b;
}
