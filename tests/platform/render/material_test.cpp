// Materials, property blocks, global values and custom shader hooks.
#include "gl_fixture.h"

#include "platform/render/shader.h"

using namespace hearth;
using namespace hearth::testing;

namespace {

class Materials : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        camera = LookAt({0, 0, -10}, {0, 0, 0});
        // Without perspective, the walls keep their size and spacing on screen. Each is 2 wide, so
        // those at x = -3, 0 and 3 leave a gap of one unit between neighbours.
        camera.orthographic = true;
        camera.orthographicSize = 4;
        wall = Mesh::Create(WallData(2.f));
    }
    Mat4 At(float x, float y = 0) { return Compose({x, y, 0}, kIdentity, Vec3(1)); }

    Camera camera;
    std::shared_ptr<Mesh> wall;
};

}  // namespace

TEST_F(Materials, BlocksOverrideTheMaterialPerDrawAndGlobalsFillTheRest) {
    auto shared = Unlit(Color(1, 1, 1, 1));
    // No _Color of its own: takes the global one.
    auto bare = Material::Create(R().UnlitShader());
    PropertyBlock red, blue;
    red.SetColor("_Color", Color(1, 0, 0, 1));
    // Setting by id must reach the same property as setting by name, so this block uses the id and
    // the red one the name.
    blue.SetColor(PropertyIdOf("_Color"), Color(0, 0, 1, 1));
    R().Globals().SetColor("_Color", Color(1, 1, 0, 1));

    R().Submit({.mesh = wall.get(), .material = shared.get(), .world = At(-3)});
    R().Submit({.mesh = wall.get(), .material = shared.get(), .world = At(0), .properties = &red});
    // Three draws use one material with no block, a red block and a blue block in the same frame.
    // An override that leaked into the material or into the next draw would show as a wrong colour
    // at one of them.
    R().Submit({.mesh = wall.get(), .material = shared.get(), .world = At(3), .properties = &blue});
    R().Submit({.mesh = wall.get(), .material = bare.get(), .world = At(0, 3)});
    R().Render(camera);
    Image image = Finish();
    // The renderer outlives this test and the fixture's SetUp assigns only the lighting, so the
    // global colour is set to white here once the frame has been read.
    R().Globals().SetColor("_Color", Color(1, 1, 1, 1));

    struct Case {
        Vec3 where;
        Color want;
    };
    for (auto [where, want] : {Case{{-3, 0, 0}, {1, 1, 1, 1}}, Case{{0, 0, 0}, {1, 0, 0, 1}},
                               Case{{3, 0, 0}, {0, 0, 1, 1}}, Case{{0, 3, 0}, {1, 1, 0, 1}}}) {
        Color got = Probe(image, camera, where);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 0.02f) << where.x << "," << where.y << " ch " << c;
    }
}

TEST_F(Materials, EditingABlockBetweenFramesTakesEffect) {
    auto material = Unlit(Color(1, 1, 1, 1));
    PropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 1));
    // The first round draws the block's green, and the second changes the same block to magenta.
    // Red and green both flip between rounds, so a value kept from the earlier frame fails both
    // checks.
    for (Color want : {Color(0, 1, 0, 1), Color(1, 0, 1, 1)}) {
        block.SetColor("_Color", want);
        R().BeginFrame();
        R().Submit({.mesh = wall.get(), .material = material.get(), .properties = &block});
        R().Render(camera);
        Color got = Probe(Finish(), camera, {0, 0, 0});
        EXPECT_NEAR(got.g, want.g, 0.02f);
        EXPECT_NEAR(got.r, want.r, 0.02f);
    }
}

TEST_F(Materials, VertexHookMovesVerticesInObjectSpace) {
    std::string error;
    auto lifted = Shader::Create({.name = "lift",
                                  .model = ShaderModel::Unlit,
                                  .declarations = "uniform float _Lift;",
                                  .vertexHook = "v.position.y += _Lift;",
                                  .surfaceHook = ""},
                                 &error);
    ASSERT_TRUE(lifted) << error;
    EXPECT_TRUE(lifted->Uses(PropertyIdOf("_Lift")));
    auto material = Material::Create(lifted);
    material->SetColor("_Color", Color(0, 1, 0, 1));
    PropertyBlock lift;
    lift.SetFloat("_Lift", 2.5f);
    // Scaled by 0.5 in world: the object-space lift of 2.5 lands 1.25 higher.
    R().Submit({.mesh = wall.get(),
                .material = material.get(),
                .world = Compose({0, 0, 0}, kIdentity, Vec3(0.5f)),
                .properties = &lift});
    R().Render(camera);
    Image image = Finish();
    EXPECT_GT(Probe(image, camera, {0, 1.25f, 0}).g, 0.9f);
    // The scaled wall is 1 unit tall and now covers y = 0.75 to 1.75, so the origin, where it
    // would be without the hook, must be empty.
    EXPECT_LT(Probe(image, camera, {0, 0, 0}).g, 0.1f);
}

TEST_F(Materials, VertexHookAlsoMovesTheShadow) {
    // A slab lifted by its hook from 0.5 to 2.5 above the floor; a low sun throws its shadow two heights sideways.
    std::string error;
    auto lifted = Shader::Create(
        {.name = "lift-lit", .declarations = "uniform float _Lift;", .vertexHook = "v.position.y += _Lift;"}, &error);
    ASSERT_TRUE(lifted) << error;
    auto slabMaterial = Material::Create(lifted);
    slabMaterial->SetFloat("_Lift", 2.f);
    auto floorMaterial = Lit(Color(0.8f, 0.8f, 0.8f, 1));
    auto slab = Mesh::Create(FloorData(1.5f));
    auto floor = Mesh::Create(FloorData(40.f));
    // The sun direction drops 0.5 for each unit sideways, so a shadow moves towards +x by twice
    // the height of its caster. At 2.5 the slab's shadow is centred on x = 5, and at 0.5 it would
    // be centred on x = 1.
    R().lighting.toSun = glm::normalize(Vec3(-1, 0.5f, 0));
    Camera top = LookAt({0, 20, 0}, {0, 0, 0});
    // Looking straight down, the view direction is parallel to the world's up axis and does not
    // settle the roll, so the rotation is set explicitly.
    top.rotation = Euler(90, 0, 0);
    top.orthographic = true;
    top.orthographicSize = 7;
    R().Submit({.mesh = slab.get(),
                .material = slabMaterial.get(),
                .world = Compose({0, 0.5f, 0}, kIdentity, Vec3(1)),
                .castShadows = true,
                .receiveShadows = false});
    R().Submit({.mesh = floor.get(), .material = floorMaterial.get()});
    R().Render(top);
    Image image = Finish();
    float lit = Luma(Probe(image, top, {-3, 0, 0}));
    // The slab is 1.5 wide, so its lifted shadow covers x = 4.25 to 5.75. Unlifted it would cover
    // 0.25 to 1.75. The probe at 1.2 is inside that range yet clear of the slab itself, which
    // hides the floor only up to x = 0.75 from above.
    EXPECT_LT(Luma(Probe(image, top, {5, 0, 0})), lit - 0.1f);       // under the lifted slab's shadow
    EXPECT_NEAR(Luma(Probe(image, top, {1.2f, 0, 0})), lit, 0.02f);  // where it would fall unlifted
}

TEST_F(Materials, SurfaceHookChoosesAlbedoAndMayDiscard) {
    std::string error;
    // The hook drops fragments with a positive object x and paints the others red. The material
    // sets no colour, so the red can only come from the hook.
    auto striped =
        Shader::Create({.name = "stripes",
                        .model = ShaderModel::Unlit,
                        .declarations = "",
                        .vertexHook = "",
                        .surfaceHook = "if (s.objectPosition.x > 0.0) discard; s.albedo = vec4(1, 0, 0, 1);"},
                       &error);
    ASSERT_TRUE(striped) << error;
    auto material = Material::Create(striped);
    R().Submit({.mesh = wall.get(), .material = material.get()});
    R().Render(camera);
    Image image = Finish();
    EXPECT_GT(Probe(image, camera, {-0.5f, 0, 0}).r, 0.9f);
    // The discarded half shows the black clear colour, so its red channel stays near zero.
    EXPECT_LT(Probe(image, camera, {0.5f, 0, 0}).r, 0.1f);
}

TEST_F(Materials, BadGlslReportsTheCompilerMessage) {
    std::string error;
    auto broken = Shader::Create({.name = "broken",
                                  .model = ShaderModel::Lit,
                                  .declarations = "",
                                  .vertexHook = "v.position += undefinedThing;",
                                  .surfaceHook = ""},
                                 &error);
    // A failed compile gives back an empty result and fills in the error text. That text must hold
    // both the shader's name and the unknown identifier, so the faulty hook can be found from the
    // message alone.
    EXPECT_FALSE(broken);
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
    EXPECT_NE(error.find("undefinedThing"), std::string::npos) << error;
}

TEST_F(Materials, PropertyIdsAreStableByName) {
    PropertyId a = PropertyIdOf("_RollingNormalize");
    EXPECT_EQ(PropertyIdOf("_RollingNormalize"), a);
    // Ids must differ between names as well as repeat for the same name, or two properties would
    // overwrite each other's values.
    EXPECT_NE(PropertyIdOf("_RollingActive"), a);
    EXPECT_EQ(PropertyName(a), "_RollingNormalize");
}
