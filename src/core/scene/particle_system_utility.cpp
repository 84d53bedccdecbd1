/*
 * Hands the switch straight to the effect, which does the work for itself and its children.
 */
#include "core/scene/particle_system_utility.h"

#include "platform/particles/particle_effect.h"

namespace ParticleSystemUtility {

void SetEmission(hearth::ParticleEffect& particleSystem, bool enabled, bool includeChild) {
    particleSystem.SetEmission(enabled, includeChild);
}

}  // namespace ParticleSystemUtility
