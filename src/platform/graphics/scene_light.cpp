/*
 * Carries a place's light settings from content to the graphics system, which it joins while
 * enabled. For copies them into a Lighting and works out the one value that can depend on the
 * camera, the direction to the sun.
 */
#include "platform/graphics/scene_light.h"

#include "platform/graphics/graphics_system.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace hearth {

void SceneLight::Describe(Fields& f) {
    f("sunColor", sunColor);
    f("ambientGround", ambientGround);
    f("ambientSky", ambientSky);
    f("fogColor", fogColor);
    f("fogStart", fogStart);
    f("fogEnd", fogEnd);
    f("shadowDistance", shadowDistance);
    f("sunHeight", sunHeight);
    f("sunLeft", sunLeft);
    f("fixedSun", fixedSun);
    f("priority", priority);
}

void SceneLight::OnEnable() { World::Current().Service<GraphicsSystem>().Add(*this); }
void SceneLight::OnDisable() { World::Current().Service<GraphicsSystem>().Remove(*this); }

Lighting SceneLight::For(const Camera& camera) const {
    Lighting l;
    l.sunColor = Vec3(sunColor);
    l.ambientGround = Vec3(ambientGround);
    l.ambientSky = Vec3(ambientSky);
    l.fogColor = fogColor;
    l.fogStart = fogStart;
    l.fogEnd = fogEnd;
    l.shadowDistance = shadowDistance;
    // `toSun` points from the scene towards the sun, hence the minus: a fixed light whose forward
    // is (0, -1, 0) gives (0, 1, 0), a sun straight overhead. Otherwise the direction follows the
    // camera passed in, so it has to be asked for per camera.
    l.toSun = fixedSun ? -Owner().Forward() : SunBehindCamera(camera, sunHeight, sunLeft);
    return l;
}

HEARTH_COMPONENT(SceneLight);

}  // namespace hearth
