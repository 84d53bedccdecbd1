#pragma once
// The light of a location: one sun, a two-colour ambient, a rim, distance fog. Values as the art direction sets them;
// light colours are intensities on squared (linear) albedo.

#include "platform/math/types.h"

namespace hearth {

struct Camera;

struct Lighting {
    Vec3 toSun = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));  ///< Unit direction towards the sun, world space.
    Vec3 sunColor{0.52f, 0.47f, 0.34f};
    Vec3 ambientGround{0.52f, 0.36f, 0.36f};   ///< Reached by normals pointing down.
    Vec3 ambientSky{0.56f, 0.54f, 0.66f};      ///< Reached by normals pointing up.
    Color fogColor{1.f, 0.914f, 0.788f, 1.f};  ///< The location's light colour, as written.
    float fogStart = 25.f;                     ///< Distance from the camera where fog begins, world units.
    float fogEnd = 90.f;                       ///< Distance where only fog remains.
    float shadowDistance = 30.f;               ///< How far in front of the camera the shadow map reaches.
    int shadowMapSize = 1024;                  ///< Texels per side.
    float shadowNormalOffset = 1.5f;           ///< How far along the normal shadows are looked up, in shadow texels.
    float shadowBias = 0.0015f;                ///< Depth bias, fraction of the map's depth range.
};

/// Direction towards a sun above, left of and behind the camera; `height` 0..1 lifts it towards straight above.
Vec3 SunBehindCamera(const Camera& camera, float height = 0.65f, float left = 0.45f);

}  // namespace hearth
