// A camera with live layers keeps a picture of the rest once it has held still for a frame: later frames put it back
// with its depth instead of drawing it, live draws stand in front of or behind it as their depth says, and any change
// to a kept draw, the camera or the light draws everything whole until it holds still again.

#include "platform/render/gl_fixture.h"

#include "platform/graphics/graphics_system.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

class KeptPictureTest : public hearth::testing::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        GraphicsSystem& graphics = world.Service<GraphicsSystem>();
        graphics.SetRenderer(&R());
        graphics.drawEveryFrame = false;
        eye = world.Create("Camera");
        eye->SetPosition({0, 0, -5});
        view = &eye->Add<SceneCamera>();
        view->clearColor = {0, 0, 0, 1};
        view->shadows = false;
        view->liveLayers = {"Moving"};
        moving = layers::Find("Moving");
        ASSERT_GE(moving, 0);
    }
    void TearDown() override { world.Service<GraphicsSystem>().SetRenderer(nullptr); }

    Handle<Object> Square(Vec3 at, float size, Color color, bool live) {
        Handle<Object> o = world.Create("Square");
        o->Add<MeshFilter>().SetOwnData(hearth::testing::WallData(size));
        o->Add<MeshRenderer>().SetMaterial(0, Unlit(color));
        o->SetPosition(at);
        if (live) o->SetLayer(moving);
        return o;
    }
    Image Frame() {
        world.Service<GraphicsSystem>().DrawFrame();
        return window_->ReadPixels();
    }
    Color At(const Image& frame, Vec3 world) { return Probe(frame, view->View(), world); }

    World world;
    Handle<Object> eye;
    SceneCamera* view = nullptr;
    int moving = -1;
};

TEST_F(KeptPictureTest, LiveDrawsGoInFrontOfAndBehindTheKeptPictureWhichIsNotDrawnAgain) {
    // Three kept squares in a row at depth 0, a live one in front of the left and one behind the right.
    Handle<Object> left = Square({-1.2f, 0, 0}, 0.8f, {1, 0, 0, 1}, false);
    Square({0, 0, 0}, 0.8f, {1, 0, 0, 1}, false);
    Square({1.2f, 0, 0}, 0.8f, {1, 0, 0, 1}, false);
    Handle<Object> front = Square({-1.2f, 0, -1}, 0.3f, {0, 1, 0, 1}, true);
    Square({1.2f, 0, 1}, 1.6f, {0, 0, 1, 1}, true);

    Frame();
    const int whole = R().Stats().drawCalls;
    for (int frame = 0; frame < 3; ++frame) {
        const Image image = Frame();
        SCOPED_TRACE(frame == 0 ? "drawn and kept" : "put back");
        EXPECT_GT(At(image, {-1.2f, 0, -1}).g, 0.9f) << "the near live square covers the kept one";
        EXPECT_GT(At(image, {1.2f, 0, 0}).r, 0.9f) << "the kept square hides the far live one";
        EXPECT_LT(At(image, {1.2f, 0, 0}).b, 0.1f);
        EXPECT_GT(At(image, {1.2f, 0.6f, 1}).b, 0.9f) << "the far live square shows round the kept one";
        EXPECT_GT(At(image, {0, 0, 0}).r, 0.9f);
        // Kept, the three still squares are one draw.
        if (frame > 0) EXPECT_EQ(R().Stats().drawCalls, whole - 3 + 1);
    }

    // A live draw moving leaves the picture alone, and so does a still one far out of view.
    front->SetPosition({0, 0, -1});
    Handle<Object> far = Square({60, 0, 0}, 0.8f, {1, 1, 1, 1}, false);
    Frame();
    far->SetPosition({61, 0, 0});
    Image image = Frame();
    EXPECT_EQ(R().Stats().drawCalls, whole - 3 + 1);
    EXPECT_GT(At(image, {0, 0, -1}).g, 0.9f);
    EXPECT_GT(At(image, {-1.2f, 0, 0}).r, 0.9f) << "the kept square shows where the live one was";

    // A kept draw's colour, or its place, draws everything whole, then kept again once it holds still.
    left->Get<MeshRenderer>()->SetColor({1, 1, 0, 1});
    image = Frame();
    EXPECT_EQ(R().Stats().drawCalls, whole);
    EXPECT_GT(At(image, {-1.2f, 0, 0}).g, 0.9f);
    left->SetPosition({-1.2f, 1.2f, 0});
    for (int frame = 0; frame < 3; ++frame) image = Frame();
    EXPECT_EQ(R().Stats().drawCalls, whole - 3 + 1);
    EXPECT_GT(At(image, {-1.2f, 1.2f, 0}).g, 0.9f);
    EXPECT_LT(hearth::testing::Luma(At(image, {-1.2f, 0, 0})), 0.05f);
}

TEST_F(KeptPictureTest, ACameraMovingEveryFrameOrWithoutLiveLayersDrawsEverythingAndKeepsNothing) {
    Square({0, 0, 0}, 0.8f, {1, 0, 0, 1}, false);
    Square({1.2f, 0, 0}, 0.8f, {1, 0, 0, 1}, false);
    Frame();
    const int whole = R().Stats().drawCalls;
    Frame();
    Frame();
    EXPECT_EQ(R().Stats().drawCalls, 1);

    // Gliding: every frame is drawn whole, and no picture is taken of a view that will not last.
    for (int frame = 1; frame <= 3; ++frame) {
        eye->SetPosition({0.1f * frame, 0, -5});
        const Image image = Frame();
        EXPECT_EQ(R().Stats().drawCalls, whole);
        EXPECT_GT(At(image, {0, 0, 0}).r, 0.9f) << "seen from the new place";
    }
    EXPECT_NE(view->still.signature, view->still.lastSignature);

    view->liveLayers.clear();
    Frame();
    Frame();
    EXPECT_EQ(R().Stats().drawCalls, whole);
    EXPECT_FALSE(view->still.picture);
}

}  // namespace
