/*
 * Registers the test components and lets clips drive Gauge's fill.
 */
#include "animation_fixture.h"

namespace animation_test {
HEARTH_COMPONENT(Recorder);
HEARTH_COMPONENT(Gauge);
HEARTH_ANIMATABLE(Gauge, fill);
}  // namespace animation_test
