#pragma once
// Guests, the street's queue and its cars move all the time: they go on the layer that the room's camera draws
// afresh each frame over its kept picture of everything else. That picture takes no shadow from them, so each also
// lays a soft shade of its own footprint on the floor.

#include "platform/content/content.h"
#include "platform/scene/object.h"

#include <memory>

namespace Idle {

/// The object and all below it onto the moving layer, with a copy of `shadow` (if any) under it, flat on its feet.
void PutOnMovingLayer(hearth::Object& object, const std::shared_ptr<hearth::Template>& shadow);

}  // namespace Idle
