/*
 * Registers two asset types and describes their fields by name, with no other behaviour.
 */
#include "rewards/presents/present_assets.h"

HEARTH_ASSET(Present);
HEARTH_ASSET(PresentKnife);

void Present::Describe(hearth::Fields& f) {
    f("presentTypes", presentTypes);
    f("model", model);
}

void PresentKnife::Describe(hearth::Fields& f) {
    f("knife", knife);
    f("knifeName", knifeName);
}
