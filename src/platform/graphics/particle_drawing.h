#pragma once
// Particles among the 3D models: after a camera has drawn its objects, the effects it sees are drawn as camera-facing
// quads that test depth but never write it. An effect with no picture draws soft round dots.

#include <memory>

namespace hearth {

class World;
class Renderer;
struct Camera;

class ParticleDrawing {
public:
    ParticleDrawing();
    ~ParticleDrawing();
    /// Draws the world's visible effects through the camera, over what it has drawn.
    void Draw(World& world, Renderer& renderer, const Camera& camera);

    struct Cache;  ///< Defined with the drawing.

private:
    std::unique_ptr<Cache> cache_;
};

}  // namespace hearth
