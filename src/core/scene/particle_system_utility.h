#pragma once
// Switching particle emission on and off; live particles finish their lives either way.

namespace hearth {
class ParticleEffect;
}

namespace ParticleSystemUtility {

/// Switches the emission of particleSystem; with includeChild, of every effect in it and below it (itself included,
/// switched-off ones too, so that the state holds when they are switched on).
void SetEmission(hearth::ParticleEffect& particleSystem, bool enabled, bool includeChild);

}  // namespace ParticleSystemUtility
