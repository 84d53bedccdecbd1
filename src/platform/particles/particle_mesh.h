#pragma once
// Camera-facing quads of every visible particle effect, for whichever renderer draws them: four vertices a
// particle, two clockwise triangles as the camera sees them, and one range per effect (its texture and blend).
// Effects come by their render order, then far to near; inside an effect, particles by the effect's sort.
// uv (0, 0) is the picture's bottom-left; sheet frames are read left to right, top row first.

#include "platform/math/shapes.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/layers.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hearth {

class World;

struct ParticleCamera {
    Vec3 position{0.f};
    Quat rotation{1, 0, 0, 0};
    unsigned layerMask = layers::kAll;  ///< Effects on other layers are not drawn.
};

struct ParticleVertex {
    Vec3 position{0.f};  ///< World space.
    Vec2 uv{0.f};
    Color color{1.f};
};

struct ParticleDrawRange {
    Handle<Object> object;
    std::string texture;
    ParticleBlend blend = ParticleBlend::Alpha;
    int order = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Box bounds;  ///< World box of the effect's quads, for culling.
};

struct ParticleMesh {
    std::vector<ParticleVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ParticleDrawRange> ranges;
    void Clear() {
        vertices.clear();
        indices.clear();
        ranges.clear();
    }
};

/// Replaces out's contents with the quads of the given effects.
void BuildParticleMesh(std::span<const ParticleView> views, const ParticleCamera& camera, ParticleMesh& out);
/// The same for every enabled effect of the world whose layer the camera sees.
void BuildParticleMesh(World& world, const ParticleCamera& camera, ParticleMesh& out);

}  // namespace hearth
