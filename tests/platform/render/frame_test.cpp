// Whole frames: sorting, render textures, instancing, culling, skinning and passes.
#include "gl_fixture.h"

#include "platform/base/log.h"
#include "platform/render/batch2d.h"
#include "platform/render/texture.h"

using namespace hearth;
using namespace hearth::testing;

namespace {

class Frame : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The camera stands 10 units in front of the origin looking along +z, so a larger z is
        // farther away. The wall spans -2 to 2 in x and y.
        camera = LookAt({0, 0, -10}, {0, 0, 0});
        wall = Mesh::Create(WallData(4.f));
    }
    Camera camera;
    std::shared_ptr<Mesh> wall;
};

}  // namespace

TEST_F(Frame, TransparentDrawsBackToFrontWhateverTheSubmissionOrder) {
    auto red = Unlit(Color(1, 0, 0, 0.5f));
    auto blue = Unlit(Color(0, 0, 1, 0.5f));
    red->SetBlend(BlendMode::AlphaBlend);
    blue->SetBlend(BlendMode::AlphaBlend);
    // Red is nearer but submitted first.
    R().Submit({.mesh = wall.get(), .material = red.get(), .world = Compose({0, 0, 0}, kIdentity, Vec3(1))});
    // Blue is 15 units from the camera and red 10, so blue has to be blended first. Blended in
    // submission order, blue would end up on top and give r = 0.25, b = 0.5.
    R().Submit({.mesh = wall.get(), .material = blue.get(), .world = Compose({0, 0, 5}, kIdentity, Vec3(1))});
    R().Render(camera);
    Color c = Probe(Finish(), camera, {0, 0, 0});
    // Red over (blue over black): r = 0.5, b = 0.25.
    EXPECT_NEAR(c.r, 0.5f, 0.03f);
    EXPECT_NEAR(c.b, 0.25f, 0.03f);
}

TEST_F(Frame, RenderTextureShowsUprightOnAQuad) {
    auto target = RenderTexture::Create(64, 64);
    Camera offscreen = LookAt({0, 0, -10}, {0, 0, 0});
    offscreen.target = target;
    offscreen.orthographic = true;
    offscreen.orthographicSize = 2;
    offscreen.clearColor = {0, 1, 0, 1};
    auto red = Unlit(Color(1, 0, 0, 1));
    // Red fills the top half of the texture.
    R().Submit({.mesh = wall.get(), .material = red.get(), .world = Compose({0, 2, 0}, kIdentity, Vec3(1))});
    // The wall is 4 tall and centred at y = 2, so its lower edge crosses the middle of the view.
    // This pass has to come before the quad below samples the texture.
    R().Render(offscreen);
    Image direct = target->ReadPixels();
    // Image rows count down from the top, so row 8 of 64 is in the red upper part and row 56 in
    // the green clear colour.
    EXPECT_GT(direct.At(32, 8).r, 0.9f);
    EXPECT_GT(direct.At(32, 56).g, 0.9f);

    auto shown = Material::Create(R().UnlitShader());
    shown->SetTexture("_MainTex", target->Color());
    R().Submit({.mesh = wall.get(), .material = shown.get()});
    R().Render(camera);
    Image image = Finish();
    // Both probes lie inside the quad, which reaches from y = -2 to 2. A texture shown upside down
    // would swap red and green here.
    Color top = Probe(image, camera, {0, 1.2f, 0}), bottom = Probe(image, camera, {0, -1.2f, 0});
    EXPECT_GT(top.r, 0.9f);
    EXPECT_LT(top.g, 0.1f);
    EXPECT_GT(bottom.g, 0.9f);
    EXPECT_LT(bottom.r, 0.1f);
}

TEST_F(Frame, RepeatedPiecesShareOneInstancedCallWhateverTheirColourAndUnseenOnesAreCulled) {
    auto material = Lit(Color(1, 1, 1, 1));
    auto piece = Mesh::Create(SphereData(0.2f, 8, 4));
    // The grid has five columns at x = -2 to 2 and four rows at y = -1.5 to 1.5. For example, i =
    // 7 lands at x = 0, y = -0.5.
    for (int i = 0; i < 20; ++i)
        R().Submit({.mesh = piece.get(),
                    .material = material.get(),
                    .world = Compose({(i % 5) - 2.f, (i / 5) - 1.5f, 0}, kIdentity, Vec3(1))});
    // At z = -30 this piece is behind the camera at z = -10, so it is the one counted as culled.
    R().Submit({.mesh = piece.get(), .material = material.get(), .world = Compose({0, 0, -30}, kIdentity, Vec3(1))});
    PropertyBlock tinted;
    tinted.SetColor("_Color", Color(1, 0, 0, 1));
    R().Submit({.mesh = piece.get(),
                .material = material.get(),
                .world = Compose({0, 2, 0}, kIdentity, Vec3(1)),
                .properties = &tinted});
    // A block with more than the colour keeps its draw apart.
    PropertyBlock raised;
    raised.SetColor("_Color", Color(0, 0, 1, 1));
    raised.SetFloat("_Highlight", 1.f);
    R().Submit({.mesh = piece.get(),
                .material = material.get(),
                .world = Compose({2, 2, 0}, kIdentity, Vec3(1)),
                .properties = &raised});
    R().Render(camera);
    Image image = Finish();
    const FrameStats& stats = R().Stats();
    EXPECT_EQ(stats.culled, 1);
    // Of the 22 visible pieces, the 20 plain ones and the tinted one share a call, and the raised
    // one takes the second. The instanced count expected below is 20, one fewer than the 21 in the
    // shared call.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.instanced, 20);
    // Each sphere has 8 segments by 4 rings with two triangles per cell, so 64 triangles. The 22
    // visible pieces make 1408, and the culled one adds nothing.
    EXPECT_EQ(stats.triangles, 22 * 8 * 4 * 2);
    // Every instance lands where its own matrix puts it, in its own colour.
    EXPECT_GT(Luma(Probe(image, camera, {2, 1.5f, 0})), 0.3f);
    EXPECT_GT(Luma(Probe(image, camera, {-2, -1.5f, 0})), 0.3f);
    // This point is midway between four pieces, about 0.7 from each centre while their radius is
    // 0.2, so it must show the black background.
    EXPECT_LT(Luma(Probe(image, camera, {-1.5f, -1.f, 0})), 0.05f);
    const Color white = Probe(image, camera, {0, 0.5f, 0}), red = Probe(image, camera, {0, 2, 0});
    EXPECT_GT(white.g, 0.3f);
    EXPECT_GT(red.r, 0.3f);
    EXPECT_LT(red.g, 0.1f);
    const Color blue = Probe(image, camera, {2, 2, 0});
    EXPECT_GT(blue.b, 0.3f);
    EXPECT_LT(blue.r, 0.1f);
}

TEST_F(Frame, ViewportRectangleBoundsClearAndDrawing) {
    auto white = Unlit(Color(1, 1, 1, 1));
    Camera left = camera;
    left.viewport = {0, 0, 0.5f, 1};
    left.clearColor = {1, 0, 0, 1};
    R().Render(camera);  // clears the whole window black first
    R().Submit({.mesh = wall.get(), .material = white.get(), .world = Compose({0, 0, 0}, kIdentity, Vec3(0.5f))});
    R().Render(left);
    Image image = Finish();
    // The left camera's centre is the left half's centre; the right half is never touched.
    EXPECT_GT(Luma(image.At(kSize / 4, kSize / 2)), 0.95f);
    // With kSize at 160, x = 2 is in the left camera's half and x = 157 in the other. Red at 157
    // would mean that the clear ignored the viewport.
    EXPECT_GT(image.At(2, 2).r, 0.95f);
    EXPECT_LT(image.At(kSize - 3, 2).r, 0.05f);
    EXPECT_LT(Luma(image.At(3 * kSize / 4, kSize / 2)), 0.05f);
}

TEST_F(Frame, LayerMaskSkipsOtherLayers) {
    auto material = Unlit(Color(1, 1, 1, 1));
    // The mask holds one bit per layer: this one is 8, while layer 5 is bit 32, so the two share
    // no bit and the draw is skipped.
    camera.layerMask = 1u << 3;
    R().Submit({.mesh = wall.get(), .material = material.get(), .layer = 5});
    R().Render(camera);
    EXPECT_EQ(R().Stats().drawCalls, 0);
    EXPECT_LT(Luma(Probe(Finish(), camera, {0, 0, 0})), 0.05f);
}

TEST_F(Frame, TwoBoneSkinningBlendsBoneMatrices) {
    MeshData data = WallData(2.f);
    // Left edge follows bone 0, right edge bone 1.
    data.boneIndices = {{0, 1}, {0, 1}, {0, 1}, {0, 1}};
    // The weight is the second bone's share. The vertices run left, left, right, right, so the
    // edge at x = -1 stays with bone 0 and the edge at x = 1 moves by bone 1's offset of 2.
    data.boneWeights = {0.f, 0.f, 1.f, 1.f};
    auto mesh = Mesh::Create(data);
    ASSERT_TRUE(mesh->Skinned());
    auto material = Unlit(Color(1, 1, 1, 1));
    const Mat4 bones[] = {Mat4(1.f), Compose({2, 0, 0}, kIdentity, Vec3(1))};
    R().Submit({.mesh = mesh.get(), .material = material.get(), .bones = bones});
    R().Render(camera);
    Image image = Finish();
    // Stretched from x = -1 to x = 3.
    EXPECT_GT(Luma(Probe(image, camera, {2.5f, 0, 0})), 0.9f);
    EXPECT_GT(Luma(Probe(image, camera, {-0.8f, 0, 0})), 0.9f);
    EXPECT_LT(Luma(Probe(image, camera, {-1.5f, 0, 0})), 0.05f);
}

TEST_F(Frame, DynamicMeshReuploadsInPlace) {
    MeshData data = WallData(1.f);
    auto mesh = Mesh::Create(data, MeshUsage::Dynamic);
    auto material = Unlit(Color(1, 1, 1, 1));
    for (float x : {-2.f, 2.f}) {
        // The shift is relative to where the mesh is now: -2 in the first pass, then 2 - (-2) = 4
        // in the second. The bounds must be recalculated each time, or the next shift would start
        // from a stale centre.
        for (Vec3& p : data.positions) p.x += x - (data.bounds.center.x);
        data.RecalculateBounds();
        mesh->Update(data);
        // Finish ended the previous frame, so the second pass needs a new one before it submits.
        R().BeginFrame();
        R().Submit({.mesh = mesh.get(), .material = material.get()});
        R().Render(camera);
        Image image = Finish();
        EXPECT_GT(Luma(Probe(image, camera, {x, 0, 0})), 0.9f);
        EXPECT_LT(Luma(Probe(image, camera, {-x, 0, 0})), 0.05f);
    }
}

TEST_F(Frame, BrokenMeshDataIsRefusedNotDrawn) {
    MeshData data = WallData(4.f);
    // The wall has four vertices, so the valid indices are 0 to 3 and 99 points past the end.
    data.submeshes[0][2] = 99;
    int errors = log::ErrorCount();
    auto mesh = Mesh::Create(data);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    // Create still returns a usable mesh with its submesh count kept, so submitting it is allowed
    // and simply leaves the screen black.
    EXPECT_EQ(mesh->SubmeshCount(), 1u);
    auto material = Unlit(Color(1, 1, 1, 1));
    R().Submit({.mesh = mesh.get(), .material = material.get()});
    R().Render(camera);
    EXPECT_LT(Luma(Probe(Finish(), camera, {0, 0, 0})), 0.05f);
}

TEST_F(Frame, PassesInterleave3DAndUi) {
    auto green = Unlit(Color(0, 1, 0, 1));
    R().Submit({.mesh = wall.get(), .material = green.get()});
    R().Render(camera);
    Batch2D ui;
    ui.Quad(Rect{0, 0, 1080, 960}, nullptr, Color(1, 0, 0, 1));  // lower half of the screen
    R().Render2D(ui, UiCamera());
    // A model between UI layers: its own pass clears depth only and lands over the UI.
    Camera model = camera;
    // Clearing colour as well would wipe out the green wall and the red UI that the probes below
    // still expect.
    model.clear = ClearFlags::Depth;
    auto blue = Unlit(Color(0, 0, 1, 1));
    // At a quarter scale the wall is 1 unit wide and covers y = -2 to -1, which leaves red UI
    // visible beside it at x = 1.5.
    R().Submit({.mesh = wall.get(), .material = blue.get(), .world = Compose({0, -1.5f, 0}, kIdentity, Vec3(0.25f))});
    R().Render(model);
    Image image = Finish();
    // The count adds up over the whole frame: two Render calls and one Render2D.
    EXPECT_EQ(R().Stats().passes, 3);
    EXPECT_GT(Probe(image, camera, {0, 1.5f, 0}).g, 0.9f);
    EXPECT_GT(Probe(image, camera, {1.5f, -1.5f, 0}).r, 0.9f);
    EXPECT_GT(Probe(image, camera, {0, -1.5f, 0}).b, 0.9f);
}
