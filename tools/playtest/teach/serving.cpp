// The roll serving stage plays by itself: the teacher only says what it waits for, so a stall names it. It is asked
// late, so that any teacher with something to press goes first.

#include "look.h"

#include "stations/rolling/serving/rolls_serving_phase.h"

namespace playtest {
namespace {

Answer DecideServing(Bot& bot) {
    RollsSurvingPhase* serving = Find<RollsSurvingPhase>(bot);
    if (!serving || !serving->IsActiveAndEnabled() || !serving->IsServing()) return Answer::Pass();
    return Answer::Wait("pieces and sauce land");
}

}  // namespace
PLAYTEST_TEACHER(serving, 80, DecideServing);
}  // namespace playtest
