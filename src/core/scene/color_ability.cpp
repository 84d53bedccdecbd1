/*
 * Registers the component, whose few methods are all defined in its header.
 */
#include "core/scene/color_ability.h"

HEARTH_COMPONENT(ColorAbility);
