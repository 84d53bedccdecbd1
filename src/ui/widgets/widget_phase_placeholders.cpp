/*
 * Registers the two HUD placeholders as components; their code is in the header.
 */
#include "ui/widgets/widget_phase_placeholders.h"

HEARTH_COMPONENT(WidgetPhaseProgress);
HEARTH_COMPONENT(WidgetPhasesRate);
