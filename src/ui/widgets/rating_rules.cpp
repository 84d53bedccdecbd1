/*
 * Works out how many emojis a burst makes, what each is worth and where the next one flies; a
 * Placement carries angle, ring and side from one emoji to the next.
 */
#include "ui/widgets/rating_rules.h"

namespace rating {

int EmojiCount(int orderResult) {
    if (orderResult > 70) return 7;
    if (orderResult <= 40) return 5;
    return 6;
}

int EmojiMoney(int orderResult) {
    if (orderResult > 70) return 4;
    if (orderResult <= 40) return 1;
    return 2;
}

void Placement::NextSpiral() {
    angle += 30.f;
    if (angle > 360.f) {
        radius = 0.65f;
        angle += 10.f;
    } else {
        radius = 1.f;
    }
    // Tested after the first extra 10, so past 720 both are added: 720 becomes 750, 760, then 770.
    if (angle > 720.f) {
        radius = 0.35f;
        angle += 10.f;
    }
}

void Placement::NextSide(hearth::Random& random, int d) {
    if (!lastOnLeft) {
        angle = static_cast<float>(random.Range(110, 250));
        lastOnLeft = true;
        return;
    }
    angle = d <= 65 ? static_cast<float>(random.Range(0, 70)) : static_cast<float>(random.Range(290, 359));
    lastOnLeft = false;
}

}  // namespace rating
