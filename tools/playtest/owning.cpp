/*
 * Works out what a player holds after a jump to another level, by walking the levels between and
 * asking the caller's test which ones are reward levels.
 */
#include "owning.h"

#include <algorithm>
#include <limits>

namespace playtest {

Owned OwnedAt(const Owned& now, int target, const std::function<bool(int level)>& isRewardLevel, int leastPay) {
    target = std::max(1, target);
    Owned owned = now;
    owned.level = target;
    // Adds in 64 bits, so a long jump stops at the largest int instead of overflowing.
    auto add = [](int a, long long b) {
        return static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(), a + b));
    };
    if (target >= now.level) {
        long long regular = 0;
        // The target itself is not passed yet: from 3 to 6 this visits 3, 4 and 5, and with 5 a
        // reward level the counter rises by 2.
        for (int level = std::max(1, now.level); level < target; ++level)
            if (!isRewardLevel(level)) ++regular;
        owned.usualLevel = add(now.usualLevel, regular);
        owned.money = add(now.money, regular * std::max(0, leastPay));
        return owned;
    }
    long long regular = 0;
    for (int level = 1; level < target; ++level)
        if (!isRewardLevel(level)) ++regular;
    owned.usualLevel = add(1, regular);
    return owned;
}

}  // namespace playtest
