/*
 * Registers the marker component, which has no code of its own.
 */
#include "core/scene/aim_point.h"

HEARTH_COMPONENT(AimPoint);
