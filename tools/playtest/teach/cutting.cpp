// The roll-cutting stage: hold the finger anywhere while the knife takes input, whatever the skill, and let go
// once the last roll is cut. A hold is a drag that stays on one spot; between two holds the knife simply waits.

#include "look.h"

#include "stations/slicing/roll_cutting/player_knife.h"

namespace playtest {
namespace {

/// Low on the screen: clear of the hold-to-slice tip and of the banner's strip at the very bottom.
const hearth::Vec2 kHoldAt{540.f, 620.f};
constexpr int kHoldTicks = 90;

Answer DecideCutting(Bot& bot) {
    PlayerKnife* knife = Find<PlayerKnife>(bot);
    if (!knife || !knife->IsActiveAndEnabled() || knife->IsEndSicle()) return Answer::Pass();
    if (!knife->IsInputEnable()) return Answer::Wait("the knife to get ready");
    return Answer::Do(Move::Drag({kHoldAt, kHoldAt}, "cutting: hold to chop", kHoldTicks));
}

}  // namespace
PLAYTEST_TEACHER(cutting, 46, DecideCutting);
}  // namespace playtest
