// The LOD group: which band a distance falls in, and the looks its filters take as the camera comes and goes.

#include "platform/graphics/lod_group.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

// Limits are inclusive: 10 still belongs to band 0 and 10.01 to band 1. Two limits make three
// bands, the last without an end.
TEST(LodGroup, ADistanceFallsInTheFirstBandWhoseLimitHoldsItElseThePastTheLast) {
    LodGroup group;
    group.distances = {10.f, 30.f};
    const struct {
        float distance;
        int band;
    } cases[] = {{0.f, 0}, {10.f, 0}, {10.01f, 1}, {30.f, 1}, {30.5f, 2}, {1e6f, 2}};
    for (const auto& c : cases) EXPECT_EQ(group.BandAt(c.distance), c.band) << c.distance;
    group.distances.clear();
    EXPECT_EQ(group.BandAt(50.f), 0) << "no limits: one band";
}

class LodGroupTest : public ::testing::Test {
protected:
    // Each call makes a separate empty mesh, because the tests compare which mesh a filter holds,
    // not its contents.
    std::shared_ptr<MeshAsset> Mesh() { return MeshAsset::FromData(MeshData{}); }
    MeshFilter& Part(const char* name, std::shared_ptr<MeshAsset> mesh) {
        MeshFilter& filter = world.Create(name, model)->Add<MeshFilter>();
        filter.SetSharedMesh(std::move(mesh));
        return filter;
    }
    // The tick is needed after the move, as the group picks its band during the world's update.
    void At(float z) {
        model->SetPosition({0.f, 0.f, z});
        world.Tick();
    }
    // Must stay declared before model, whose initialiser creates an object in it.
    World world;
    Handle<Object> model = world.Create("Model");
    std::shared_ptr<MeshAsset> headNear = Mesh(), headFar = Mesh(), handNear = Mesh(), other = Mesh();
};

TEST_F(LodGroupTest, FarFromTheCameraEachPartTakesItsRowsLookAndComesBackNear) {
    world.Create("Camera")->Add<SceneCamera>();
    LodGroup& group = model->Add<LodGroup>();
    group.distances = {30.f};
    // One row per part, one entry per band. A filter is matched to a row by the mesh it holds, not
    // by its name.
    group.meshes = {{{headNear, headFar}}, {{handNear}}};
    MeshFilter& head = Part("Head", headNear);
    MeshFilter& hand = Part("Hand", handNear);
    MeshFilter& cup = Part("Cup", other);
    Handle<Object> hidden = world.Create("Sleeping head", model);
    MeshFilter& spare = hidden->Add<MeshFilter>();
    spare.SetSharedMesh(headNear);
    // Switched off before the first tick, so the group must reach inactive children too.
    hidden->SetActive(false);

    At(10.f);
    EXPECT_EQ(group.Band(), 0);
    EXPECT_EQ(head.SharedMesh(), headNear);
    At(75.f);
    EXPECT_EQ(group.Band(), 1);
    EXPECT_EQ(head.SharedMesh(), headFar);
    EXPECT_EQ(spare.SharedMesh(), headFar) << "a part switched off now shows the right look when it comes on";
    EXPECT_EQ(hand.SharedMesh(), handNear) << "a row of one look keeps it in every band";
    EXPECT_EQ(cup.SharedMesh(), other) << "a mesh of no row is left alone";
    // Coming back requires the far mesh to be recognised as part of the same row.
    At(5.f);
    EXPECT_EQ(head.SharedMesh(), headNear);
    EXPECT_EQ(spare.SharedMesh(), headNear);
}

TEST_F(LodGroupTest, WithoutACameraNothingChanges) {
    LodGroup& group = model->Add<LodGroup>();
    group.distances = {30.f};
    group.meshes = {{{headNear, headFar}}};
    MeshFilter& head = Part("Head", headNear);
    At(75.f);
    // No band has been chosen yet; with a camera at the origin, 75 would give band 1.
    EXPECT_EQ(group.Band(), -1);
    EXPECT_EQ(head.SharedMesh(), headNear);
}

}  // namespace
