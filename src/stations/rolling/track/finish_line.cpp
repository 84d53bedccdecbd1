/*
 * Registers FinishLine, a component with no behaviour of its own.
 */
#include "stations/rolling/track/finish_line.h"

HEARTH_COMPONENT(FinishLine);
