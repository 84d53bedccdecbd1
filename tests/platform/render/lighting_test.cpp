// The house lighting, read back from real frames.
#include "gl_fixture.h"

using namespace hearth;
using namespace hearth::testing;

namespace {

class HouseLight : public GlTest {
protected:
    // A sphere on a floor, the sun above, left of and a little behind the camera, so the shadow falls in view.
    static inline const Vec3 kToSun = glm::normalize(Vec3(-1.5f, 1.f, -0.3f));

    Image DrawSphereScene(bool sphereCasts, Camera& camera) {
        camera = LookAt({0, 3, -6}, {0, 0.8f, 0});
        R().lighting.toSun = kToSun;
        static auto sphere = Mesh::Create(SphereData(1.f));
        static auto floor = Mesh::Create(FloorData(30.f));
        auto white = Lit(Color(0.8f, 0.8f, 0.8f, 1));
        R().Submit({.mesh = sphere.get(),
                    .material = white.get(),
                    .world = Compose({0, 1, 0}, kIdentity, Vec3(1)),
                    .castShadows = sphereCasts});
        R().Submit({.mesh = floor.get(), .material = white.get()});
        R().Render(camera);
        return Finish();
    }
};

}  // namespace

TEST_F(HouseLight, SunSideIsBrighterThanShadeSide) {
    Camera camera;
    Image image = DrawSphereScene(true, camera);
    Vec3 centre{0, 1, 0};
    Vec3 toCamera = glm::normalize(camera.position - centre);
    Color sunSide = Probe(image, camera, centre + glm::normalize(kToSun + toCamera) * 0.98f);
    Color shadeSide = Probe(image, camera, centre + glm::normalize(Vec3(1, -0.2f, -0.6f)) * 0.98f);
    EXPECT_GT(Luma(sunSide), Luma(shadeSide) + 0.15f);
    // Shade is lit by the ambient, so it never goes black.
    EXPECT_GT(Luma(shadeSide), 0.3f);
}

TEST_F(HouseLight, OnlyCastersDarkenTheFloorAndNeverToBlack) {
    Camera camera;
    // Where the sphere's centre throws its shadow on the floor, and a floor point well clear of it.
    Vec3 shadowed = Vec3(0, 1, 0) - kToSun * (1.f / kToSun.y);
    Vec3 clear{-2.5f, 0, -1};

    Image withShadow = DrawSphereScene(true, camera);
    Color inShadow = Probe(withShadow, camera, shadowed), inSun = Probe(withShadow, camera, clear);
    EXPECT_LT(Luma(inShadow), Luma(inSun) * 0.85f);
    EXPECT_GT(Luma(inShadow), 0.4f);
    // The shadow keeps the sky's cool tint.
    EXPECT_GT(inShadow.b, inShadow.r);

    R().BeginFrame();
    Image noCaster = DrawSphereScene(false, camera);
    EXPECT_NEAR(Luma(Probe(noCaster, camera, shadowed)), Luma(Probe(noCaster, camera, clear)), 0.03f);
    EXPECT_EQ(R().Stats().shadowCasters, 0);
}

TEST_F(HouseLight, FollowsTheRecipeOnAFaceSeenHeadOn) {
    // Seen head on, the rim is zero and the colour is sqrt(albedo² × (ambient(n.y) + sun × smoothstep(n.l))).
    struct Case {
        Vec3 normal;  // the face's normal; the camera looks straight at it
        Vec3 toSun;
        Color albedo;
    };
    const hearth::Lighting light;
    auto mesh = Mesh::Create(WallData(40.f));
    for (auto [normal, toSun, albedo] :
         {Case{kUp, kUp, {0.8f, 0.5f, 0.3f, 1}}, Case{kUp, glm::normalize(Vec3(1, 0.3f, 0)), {1, 1, 1, 1}},
          Case{-kForward, glm::normalize(Vec3(0, 1, -1)), {0.42f, 0.8f, 0.29f, 1}},
          Case{-kForward, kForward, {0.9f, 0.9f, 0.9f, 1}}, Case{-kUp, kUp, {1, 0.5f, 0.3f, 1}}}) {
        R().BeginFrame();
        R().lighting.toSun = toSun;
        Camera camera;
        camera.orthographic = true;
        camera.rotation = LookRotation(-normal, std::abs(normal.y) > 0.5f ? kForward : kUp);
        camera.position = normal * 10.f;
        auto material = Lit(albedo);
        Quat face = FromToRotation(-kForward, normal);
        R().Submit({.mesh = mesh.get(),
                    .material = material.get(),
                    .world = Compose({0, 0, 0}, face, Vec3(1)),
                    .receiveShadows = false});
        R().Render(camera);
        Color got = Probe(Finish(), camera, {0, 0, 0});

        Vec3 ambient = glm::mix(light.ambientGround, light.ambientSky, normal.y * 0.5f + 0.5f);
        float nl = glm::dot(normal, toSun);
        float t = Clamp01((nl + 0.15f) / 0.9f);
        Vec3 sun = light.sunColor * (t * t * (3.f - 2.f * t));
        Vec3 a = Vec3(albedo);
        Vec3 want = glm::sqrt(glm::min(a * a * (ambient + sun), Vec3(1.f)));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], want[c], 2.5f / 255.f) << "channel " << c << " n.y " << normal.y;
    }
}

TEST_F(HouseLight, VertexColoursMultiplyAlbedo) {
    MeshData data = WallData(40.f);
    data.colors.assign(4, Color(1, 0, 0, 1));
    auto mesh = Mesh::Create(data);
    auto material = Lit(Color(1, 1, 1, 1));
    Camera camera = LookAt({0, 0, -10}, {0, 0, 0});
    R().Submit({.mesh = mesh.get(), .material = material.get()});
    R().Render(camera);
    Color c = Probe(Finish(), camera, {0, 0, 0});
    EXPECT_GT(c.r, 0.5f);
    EXPECT_LT(c.g, 0.02f);
    EXPECT_LT(c.b, 0.02f);
}

TEST_F(HouseLight, FogFadesIntoItsColourWithDistance) {
    R().lighting.fogColor = Color(0.3f, 0.7f, 0.9f, 1.f);
    R().lighting.fogStart = 10.f;
    R().lighting.fogEnd = 60.f;
    auto mesh = Mesh::Create(WallData(1.f));
    auto material = Lit(Color(1, 0.2f, 0.1f, 1));
    Camera camera = LookAt({0, 0, 0}, {0, 0, 1});
    camera.fieldOfView = 20.f;
    // Walls scaled with distance so each covers the same patch of screen, side by side.
    const float distances[] = {5.f, 30.f, 80.f};
    for (int i = 0; i < 3; ++i) {
        float d = distances[i];
        float scale = d * 0.08f;
        R().Submit({.mesh = mesh.get(),
                    .material = material.get(),
                    .world = Compose({(i - 1) * d * 0.1f, 0, d}, kIdentity, Vec3(scale))});
    }
    R().Render(camera);
    Image image = Finish();
    Color fog = R().lighting.fogColor;
    auto gap = [&](int i) {
        Color c = Probe(image, camera, {(i - 1) * distances[i] * 0.1f, 0, distances[i]});
        return glm::length(Vec3(c) - Vec3(fog));
    };
    EXPECT_GT(gap(0), 0.4f);
    EXPECT_LT(gap(1), gap(0) - 0.1f);
    EXPECT_LT(gap(2), 0.02f);
}
