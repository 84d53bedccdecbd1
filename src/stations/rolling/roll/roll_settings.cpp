/*
 * Puts the four stage speeds back to the header's initial values.
 */
#include "stations/rolling/roll/roll_settings.h"

#include "platform/base/statics.h"

HEARTH_STATIC_RESET([] { RollSettings::speeds = {8.f, 9.f, 10.f, 12.f}; });
