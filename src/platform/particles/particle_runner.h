#pragma once
// Steps every enabled particle effect once a frame, at the Layout stage (after LateUpdate has placed emitters
// and cameras, before drawing), each on its own clock. Finished effects are told after all have stepped, so that
// their listeners may play, stop or destroy effects freely.

#include "platform/particles/particle_effect.h"
#include "platform/scene/world.h"

#include <vector>

namespace hearth {

class ParticleRunner : public WorldService {
public:
    explicit ParticleRunner(World& world);
    ~ParticleRunner() override;

    void Add(ParticleEffect& effect);
    void Remove(ParticleEffect& effect);
    /// Enabled effects, in the order they step.
    const std::vector<ParticleEffect*>& Effects() const { return effects_; }
    /// The effects that have live particles, for drawing.
    std::vector<ParticleView> Views() const;
    std::size_t LiveParticles() const;

    /// One frame's step; the frame loop calls it.
    void Step();

private:
    World& world_;
    int hook_ = 0;
    std::vector<ParticleEffect*> effects_;
    std::vector<Handle<ParticleEffect>> finished_;
};

}  // namespace hearth
