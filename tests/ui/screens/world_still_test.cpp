#include "ui/screens/world_still.h"
#include "ui/screens/world_cover.h"

#include "platform/render/gl_fixture.h"

#include "platform/graphics/graphics_system.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

// A camera looking at a red wall on the default layer and a small green one on the UI layer, drawn into the test's
// window as the game's frame is.
class WorldStillTest : public hearth::testing::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        GraphicsSystem& graphics = world.Service<GraphicsSystem>();
        graphics.SetRenderer(&R());
        graphics.drawEveryFrame = false;
        Handle<Object> eye = world.Create("Camera");
        eye->SetPosition({0, 0, -5});
        camera = &eye->Add<SceneCamera>();
        camera->clearColor = {0, 0, 0, 1};
        camera->shadows = false;
        wall = Wall("World wall", 2.f, {1, 0, 0, 1}, layers::kDefault);
        badge = Wall("UI badge", 0.5f, {0, 1, 0, 1}, layers::Find("UI"));
        badge->SetPosition({0, 0, -1});
    }

    void TearDown() override { world.Service<GraphicsSystem>().SetRenderer(nullptr); }

    Handle<Object> Wall(const char* name, float size, Color color, int layer) {
        Handle<Object> o = world.Create(name);
        o->Add<MeshFilter>().SetOwnData(hearth::testing::WallData(size));
        o->Add<MeshRenderer>().SetMaterial(0, Unlit(color));
        o->SetLayer(layer);
        return o;
    }

    /// A frame of the scene, drawn over a blue one: a driver need not keep the last frame's pixels.
    Image Frame() {
        Camera blue;
        blue.clearColor = {0, 0, 1, 1};
        R().BeginFrame();
        R().Render(blue);
        R().EndFrame();
        world.Service<GraphicsSystem>().DrawFrame();
        return window_->ReadPixels();
    }

    /// The largest difference of any channel of any pixel, in 0..255 steps.
    static int Difference(const Image& a, const Image& b) {
        if (a.width != b.width || a.height != b.height) return 256;
        int most = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
        return most;
    }

    Color Centre(const Image& image) const { return image.At(image.width / 2, image.height / 2); }
    Color Left(const Image& image) const { return image.At(image.width / 4, image.height / 2); }

    World world;
    SceneCamera* camera = nullptr;
    Handle<Object> wall, badge;
};

TEST_F(WorldStillTest, ThePictureStandsInForTheWorldPixelForPixelWhileTheUiLayerStaysLive) {
    const Image live = Frame();
    ASSERT_GT(Centre(live).g, 0.9f) << "the UI badge in front";
    ASSERT_GT(Left(live).r, 0.9f) << "the world's wall beside it";

    WorldStill still;
    still.Freeze();
    const Image taken = Frame();
    ASSERT_NE(still.Picture(), nullptr);
    EXPECT_EQ(Difference(live, taken), 0) << "the frame the picture is taken in";
    EXPECT_EQ(Difference(live, Frame()), 0) << "the picture with the UI layer over it: no seam, shift or shade";

    // The world moves on; the picture does not, and the UI layer is drawn live over it.
    wall->SetPosition({3, 0, 0});
    badge->SetPosition({0.6f, 0, -1});
    EXPECT_EQ(camera->LayerMask(), layers::Bit(layers::Find("UI"))) << "the camera draws only the UI layer";
    EXPECT_EQ(SceneCamera::Main(), camera) << "projections still ask the main camera";
    const Image frozen = Frame();
    EXPECT_GT(Left(frozen).r, 0.9f) << "the world as it stood";
    EXPECT_GT(Centre(frozen).r, 0.9f) << "no badge left in the picture where it stood";
    EXPECT_LT(Centre(frozen).g, 0.1f);
    EXPECT_GT(Probe(frozen, camera->View(), badge->Position()).g, 0.9f) << "the UI layer moves live";

    still.Thaw();
    EXPECT_EQ(camera->LayerMask(), layers::kAll);
    EXPECT_EQ(camera->clear, ClearFlags::ColorAndDepth);
    const Image thawed = Frame();
    EXPECT_LT(Left(thawed).r, 0.1f) << "the world drawn live again, its wall gone to the right";
    EXPECT_EQ(still.Picture(), nullptr);
}

TEST_F(WorldStillTest, AThawBeforeAnyFrameOrAfterTheCameraWentLeavesNothingBehind) {
    WorldStill still;
    still.Freeze();
    still.Thaw();
    wall->SetPosition({3, 0, 0});
    EXPECT_LT(Left(Frame()).r, 0.1f) << "no picture was left to stand in";
    EXPECT_EQ(camera->LayerMask(), layers::kAll);

    // A camera destroyed while frozen takes nothing with it; a later freeze finds no camera and holds nothing.
    still.Freeze();
    Frame();
    Destroy(camera->OwnerHandle());
    world.Tick();
    Frame();
    still.Thaw();
    EXPECT_FALSE(still.Frozen());
    still.Freeze();
    EXPECT_FALSE(still.Frozen());
}

TEST_F(WorldStillTest, CoverAndFreezeGiveTheCameraBackInEitherOrder) {
    camera->layers = {"Default", "UI"};
    const std::uint32_t drawn = camera->LayerMask();
    WorldCover cover;
    WorldStill still;
    cover.Cover();
    still.Freeze();
    cover.Uncover();
    EXPECT_EQ(camera->LayerMask(), layers::Bit(layers::Find("UI"))) << "still frozen";
    still.Thaw();
    EXPECT_EQ(camera->LayerMask(), drawn);

    still.Freeze();
    cover.Cover();
    still.Thaw();
    cover.Uncover();
    EXPECT_EQ(camera->LayerMask(), drawn);
}

}  // namespace
