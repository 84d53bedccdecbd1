// Where the shadow map is fitted: pure math, no GL.
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/shadow_map.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

Vec3 OnMap(const ShadowFit& fit, Vec3 world) {
    Vec4 p = fit.toMap * Vec4(world, 1.f);
    return Vec3(p) / p.w;
}

bool Inside(Vec3 p) { return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1 && p.z > 0 && p.z < 1; }

}  // namespace

TEST(ShadowFit, CoversVisibleReceiversAndReachesCastersAboveThem) {
    Camera camera;
    camera.position = {0, 6, -9};
    camera.rotation = LookRotation(Vec3(0, 0, 2) - camera.position);
    Lighting light;
    light.toSun = glm::normalize(Vec3(-1, 2, -1));
    light.shadowDistance = 20;
    Box floor{{0, 0, 4}, {6, 0.1f, 6}};
    // A caster far up towards the sun, outside the view but throwing its shadow into it.
    Box high{Vec3(0, 1, 2) + light.toSun * 30.f, Vec3(0.5f)};
    auto fit = FitShadowMap(camera, 0.5625f, light, floor, std::span<const Box>(&high, 1));
    ASSERT_TRUE(fit);
    for (Vec3 p : {Vec3(0, 0, 2), Vec3(-1.5f, 0, 0), Vec3(1.5f, 0, 6)}) EXPECT_TRUE(Inside(OnMap(*fit, p))) << p.x;
    EXPECT_TRUE(Inside(OnMap(*fit, high.center)));
    // Nearer the sun reads as smaller depth, so the caster wins the depth test.
    EXPECT_LT(OnMap(*fit, high.center).z, OnMap(*fit, Vec3(0, 0, 2)).z);
    // Texels stay square and sized for the fitted region, not for the whole floor of the world.
    EXPECT_LT(fit->texelWorld, 20.f / light.shadowMapSize);
}

TEST(ShadowFit, NothingToFitWhenReceiversAreOutOfView) {
    Camera camera;  // at the origin looking along +z
    Lighting light;
    Box behind{{0, 0, -50}, {2, 2, 2}};
    EXPECT_FALSE(FitShadowMap(camera, 1.f, light, behind, {}));
}

TEST(ShadowFit, SizeMovesInStepsAsTheCameraTilts) {
    Camera camera;
    camera.position = {0, 6, -9};
    camera.rotation = LookRotation(Vec3(0, 0, 2) - camera.position);
    Lighting light;
    Box floor{{0, 0, 0}, {100, 0.1f, 100}};
    std::vector<float> sizes;
    // Tilting changes how much of the floor is in view, and so the fitted size.
    for (int step = 0; step < 20; ++step) {
        camera.rotation = Euler(30.f + step * 0.05f, 0, 0);
        sizes.push_back(FitShadowMap(camera, 0.5625f, light, floor, {})->texelWorld);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_LE(std::unique(sizes.begin(), sizes.end()) - sizes.begin(), 2);
}
