// A renderer's submeshes drawn with their own shader values: a slot given its own colour shows it, the others keep
// the shared one, values a slot does not set come from the shared block as it is now, and a copy of the object draws
// the same.

#include "platform/render/gl_fixture.h"

#include "platform/graphics/graphics_system.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

class MeshRendererTest : public hearth::testing::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        GraphicsSystem& graphics = world.Service<GraphicsSystem>();
        graphics.SetRenderer(&R());
        graphics.drawEveryFrame = false;
        Handle<Object> eye = world.Create("Camera");
        eye->SetPosition({0, 0, -5});
        view = &eye->Add<SceneCamera>();
        view->clearColor = {0, 0, 0, 1};
        view->shadows = false;
    }
    void TearDown() override { world.Service<GraphicsSystem>().SetRenderer(nullptr); }

    /// Two squares side by side, one submesh each, both with a white material.
    Handle<Object> Pair(Vec3 at) {
        MeshData data;
        data.submeshes.resize(2);
        data.Append(hearth::testing::WallData(0.8f), glm::translate(Mat4(1.f), Vec3(-0.6f, 0, 0)), 0);
        data.Append(hearth::testing::WallData(0.8f), glm::translate(Mat4(1.f), Vec3(0.6f, 0, 0)), 1);
        data.RecalculateBounds();
        Handle<Object> o = world.Create("Pair");
        o->Add<MeshFilter>().SetOwnData(std::move(data));
        MeshRenderer& renderer = o->Add<MeshRenderer>();
        renderer.SetMaterial(0, Unlit({1, 1, 1, 1}));
        renderer.SetMaterial(1, Unlit({1, 1, 1, 1}));
        o->SetPosition(at);
        return o;
    }
    Image Frame() {
        R().EndFrame();
        world.Service<GraphicsSystem>().DrawFrame();
        return window_->ReadPixels();
    }

    World world;
    SceneCamera* view = nullptr;
};

TEST_F(MeshRendererTest, ASubmeshWithItsOwnValuesDrawsThemAndTheOthersKeepTheSharedOnes) {
    Handle<Object> pair = Pair({0, 0.8f, 0});
    MeshRenderer& renderer = *pair->Get<MeshRenderer>();
    renderer.SetColor({0, 0, 1, 1});
    renderer.SubmeshProperties(1).SetColor("_Color", Color(0, 1, 0, 1));
    EXPECT_FALSE(renderer.HasSubmeshProperties(0));
    Handle<Object> copy = world.Clone(pair);
    copy->SetPosition({0, -0.8f, 0});

    const Image frame = Frame();
    const Camera camera = view->View();
    for (const Handle<Object>& o : {pair, copy}) {
        SCOPED_TRACE(o == pair ? "original" : "copy");
        const Color left = Probe(frame, camera, o->Position() + Vec3(-0.6f, 0, 0));
        const Color right = Probe(frame, camera, o->Position() + Vec3(0.6f, 0, 0));
        EXPECT_GT(left.b, 0.9f) << "the shared colour";
        EXPECT_LT(left.g, 0.1f);
        EXPECT_GT(right.g, 0.9f) << "its own colour";
        EXPECT_LT(right.b, 0.1f);
    }
}

TEST_F(MeshRendererTest, ASubmeshsOwnValuesLieOverTheSharedOnesAndLaterSharedChangesStillReachIt) {
    Handle<Object> pair = Pair({0, 0, 0});
    MeshRenderer& renderer = *pair->Get<MeshRenderer>();
    renderer.SetColor({0, 0, 1, 1});
    // The right submesh sets something else of its own: the shared colour still reaches it, also when it changes.
    renderer.SubmeshProperties(1).SetFloat("_Highlight", 0.5f);
    renderer.SetColor({1, 0, 0, 1});
    Image frame = Frame();
    const Camera camera = view->View();
    EXPECT_GT(Probe(frame, camera, {0.6f, 0, 0}).r, 0.9f) << "the shared colour set after the submesh's own value";
    EXPECT_GT(Probe(frame, camera, {-0.6f, 0, 0}).r, 0.9f);

    // Its own colour wins over the shared one, whatever changes later.
    renderer.SubmeshProperties(1).SetColor("_Color", Color(0, 1, 0, 1));
    renderer.SetColor({0, 0, 1, 1});
    frame = Frame();
    EXPECT_GT(Probe(frame, camera, {0.6f, 0, 0}).g, 0.9f);
    EXPECT_LT(Probe(frame, camera, {0.6f, 0, 0}).b, 0.1f);
    EXPECT_GT(Probe(frame, camera, {-0.6f, 0, 0}).b, 0.9f);
}

}  // namespace
