#pragma once
// Where a shape puts a new particle and which way it sends it, in the effect's own space (the shape's pose
// applied).

#include "platform/particles/particle_settings.h"
#include "platform/scene/time.h"

namespace hearth {

struct EmitPoint {
    Vec3 position{0.f};
    Vec3 direction{0, 0, 1};  ///< Unit length.
};

EmitPoint SampleShape(const ParticleShape& shape, Random& random);

}  // namespace hearth
