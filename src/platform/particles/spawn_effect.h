#pragma once
// Fire and forget: a copy of an effect template at a place, playing, gone once it has finished.
//
//     SpawnEffect("effects/coins", counter->Position());

#include "platform/scene/world.h"

#include <string_view>

namespace hearth {

/// Copies the template (under parent, at a world position), plays every effect in it, and destroys the copy when
/// the effects have all finished. Empty (and logged) when the template cannot be loaded; a template without an
/// effect is destroyed at once.
Handle<Object> SpawnEffect(std::string_view templatePath, Vec3 position, Handle<Object> parent = {});

}  // namespace hearth
