/*
 * Lists the fields that stages have in common: variant flags and template.
 */
#include "core/level/game_phase.h"

void GamePhase::Describe(hearth::Fields& f) {
    f("version", version);
    f("phase", phase);
}
