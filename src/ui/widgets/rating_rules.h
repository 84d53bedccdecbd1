#pragma once
// The arithmetic of the customer's rating emojis: how many a burst makes, what each one is worth, and where each
// flies. Fixed numbers, on purpose apart from the order result's borders.

#include "platform/scene/time.h"

namespace rating {

/// Emojis of a regular burst: 7 above 70, 5 at 40 or below, else 6.
int EmojiCount(int orderResult);
/// Money of one touched emoji: 4 above 70, 1 at 40 or below, else 2.
int EmojiMoney(int orderResult);

/// Where the emojis fly, in degrees and rings, as a burst goes on.
struct Placement {
    float angle = 0.f;
    float radius = 1.f;
    bool lastOnLeft = false;

    /// Bonus levels wind a spiral: rings of radius 1, 0.65 and 0.35 in steps of 30, 40 and 50 degrees.
    void NextSpiral();
    /// Regular levels alternate sides, starting on the left (110 to 249 degrees); a right one lies above the
    /// horizon (0 to 69) when `d` (0 to 99) is at most 65, else below it (290 to 358).
    void NextSide(hearth::Random& random, int d);
};

}  // namespace rating
