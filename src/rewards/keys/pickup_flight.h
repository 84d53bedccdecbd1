#pragma once
// The picture of a key or crystal picked up in a level: it appears on the UI where the pickup is on screen, pops,
// rises and fades, then is gone.

#include "platform/math/types.h"

#include <functional>
#include <memory>

namespace hearth {
class Template;
}

namespace pickup {

/// UI units the picture rises while it flies.
inline constexpr float kRise = 200.f;

/// Makes the picture from `picture` under the screens' canvas at the screen point of `world`; `landed` runs once
/// the picture is gone. Without a canvas or picture `landed` runs at once.
void Fly(const std::shared_ptr<hearth::Template>& picture, hearth::Vec3 world, std::function<void()> landed);

}  // namespace pickup
