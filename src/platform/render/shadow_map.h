#pragma once
// The sun's shadow map: where it is fitted (pure math), and the depth texture it is drawn into.

#include "platform/math/shapes.h"
#include "platform/math/types.h"

#include <cstdint>
#include <optional>
#include <span>

namespace hearth {

struct Camera;
struct Lighting;

struct ShadowFit {
    Mat4 viewProjection{1.f};  ///< World to the light's clip space, for drawing casters.
    Mat4 toMap{1.f};           ///< World to map coordinates 0..1, depth bias included, for looking up.
    float texelWorld = 0.f;    ///< One texel's width in world units.
};

/// Fits the map to the part of the camera's view (out to the shadow distance) that holds receivers, reaching back
/// towards the sun far enough to take every caster. Empty when no receiver lies in that view.
std::optional<ShadowFit> FitShadowMap(const Camera& camera, float aspect, const Lighting& lighting,
                                      const Box& receivers, std::span<const Box> casters);

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Makes the map `size` texels square, binds it for drawing and clears it.
    void Begin(int size);
    std::uint32_t Texture() const { return texture_; }

private:
    std::uint32_t texture_ = 0, framebuffer_ = 0;
    int size_ = 0;
};

}  // namespace hearth
