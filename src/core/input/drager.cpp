/*
 * Registers the component and lets drags through again on a static reset.
 */
#include "core/input/drager.h"

#include "platform/base/statics.h"

HEARTH_COMPONENT(Drager);

namespace {
HEARTH_STATIC_RESET([] { Drager::dragable = true; });
}  // namespace
