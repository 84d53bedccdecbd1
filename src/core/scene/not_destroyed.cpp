#include "core/scene/not_destroyed.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(NotDestroyed);

// Only whole roots survive a load, so a child keeps the tree it belongs to.
void NotDestroyed::Awake() { hearth::World::Current().KeepAcrossLoads(Owner().Root()); }
