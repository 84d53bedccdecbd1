#include "platform/render/lighting.h"

#include "platform/math/math.h"
#include "platform/render/camera.h"

namespace hearth {

Vec3 SunBehindCamera(const Camera& camera, float height, float left) {
    // Flatten the camera's axes so that a camera looking down still puts the sun behind it, not under it.
    Vec3 back = Normalized(Vec3(-camera.Forward().x, 0.f, -camera.Forward().z));
    Vec3 leftward = Normalized(Vec3(-camera.Right().x, 0.f, -camera.Right().z));
    if (back == Vec3(0.f)) back = Vec3(0, 0, -1);
    if (leftward == Vec3(0.f)) leftward = Vec3(-1, 0, 0);
    float ground = 1.f - Clamp01(height);
    return Normalized(back * ground + leftward * left * ground + kUp * Clamp01(height) * 1.5f);
}

}  // namespace hearth
