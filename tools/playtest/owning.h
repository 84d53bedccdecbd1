#pragma once
// What a player owns on reaching a level, for `--from`: for now the level number, the regular-level counter and the
// money. Later rewards (items, keys, room, city) add their own members here.

#include <functional>

namespace playtest {

struct Owned {
    int level = 1;
    int usualLevel = 1;  ///< The counter of regular (not reward) levels, from 1.
    int money = 0;
};

/// From the save `now`, on to level `target`: each regular level passed on the way counts once and pays at least
/// `leastPay` (the order result's lowest base money). Going back leaves the money as it is and counts the regular
/// levels before `target` again. Reward levels pay nothing that a player must have.
Owned OwnedAt(const Owned& now, int target, const std::function<bool(int level)>& isRewardLevel, int leastPay);

}  // namespace playtest
