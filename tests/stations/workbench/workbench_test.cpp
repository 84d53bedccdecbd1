// The mesh builder and the scaffolding for trying stations in a scene of their own.

#include "stations/workbench/mesh_builder.h"
#include "stations/workbench/workbench.h"

#include "support/log_recorder.h"

#include "platform/bodies/collider.h"
#include "platform/bodies/physics_system.h"
#include "platform/bodies/rigidbody.h"
#include "platform/geometry/mesh_data.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using hearth::Vec3;
using hearth::test::LogRecorder;

TEST(MeshBuilder, BuildsSubmeshesInTheOrderTheyWereAddedAndEmptiesItsLists) {
    hearth::World world;
    MeshBuilder builder("Lid", true, false);
    // CountTriangles counts the submesh lists, not the triangles in them, so it is 1 here before a
    // single index has been added.
    EXPECT_EQ(builder.CountTriangles(), 1);  // one empty list under 0
    builder.AddSubmesh();
    EXPECT_EQ(builder.triangles.back().first, 1);
    for (Vec3 v : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(1, 1, 0)}) {
        builder.AddVertex(v);
        builder.AddNormal({0, 0, -1});
        builder.AddUVs({v.x, v.y});
    }
    // Each call adds one corner, a vertex index and the submesh it goes to, so three calls make a
    // triangle. Both triangles use vertices 1 and 2, so four vertices are enough.
    for (int i : {0, 1, 2}) builder.AddTraingle(i, 0);
    for (int i : {2, 1, 3}) builder.AddTraingle(i, 1);
    EXPECT_EQ(builder.CountVertices(), 4);
    builder.Populate();

    hearth::Object& object = *builder.Object();
    EXPECT_EQ(object.Name(), "Lid");
    const hearth::MeshData& mesh = *object.Get<hearth::MeshFilter>()->Data();
    EXPECT_EQ(mesh.name, "m_Lid");
    ASSERT_EQ(mesh.submeshes.size(), 2u);
    EXPECT_EQ(mesh.submeshes[0], (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.submeshes[1], (std::vector<std::uint32_t>{2, 1, 3}));
    EXPECT_EQ(mesh.bounds.Max(), Vec3(1, 1, 0));
    EXPECT_TRUE(object.Get<hearth::MeshRenderer>()->receiveShadows);
    EXPECT_FALSE(object.Get<hearth::MeshRenderer>()->castShadows);
    EXPECT_EQ(builder.CountVertices(), 0);
    EXPECT_EQ(builder.CountTriangles(), 2);  // the lists stay, emptied
    EXPECT_TRUE(builder.triangles[0].second.empty());

    builder.Dispose();
    EXPECT_EQ(builder.CountTriangles(), 0);
    LogRecorder log;
    builder.AddTraingle(0, 0);  // needs a submesh again first
    EXPECT_EQ(log.Count(hearth::log::Level::Error), 1);

    // A new submesh after Dispose gets the one list under the mesh's next index; the others keep their triangles.
    builder.AddSubmesh();
    ASSERT_EQ(builder.CountTriangles(), 1);
    EXPECT_EQ(builder.triangles[0].first, 2);
    // The mesh has a submesh 0, but the builder's only list is now under 2, so this index is
    // refused with a second error.
    builder.AddTraingle(0, 0);
    EXPECT_EQ(log.Count(hearth::log::Level::Error), 2);
    // Populate emptied the vertex list, so all four are added again for the triangle 3, 2, 0 to
    // name.
    for (Vec3 v : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(1, 1, 0)}) builder.AddVertex(v);
    for (int i : {3, 2, 0}) builder.AddTraingle(i, 2);
    builder.Populate();
    const hearth::MeshData& again = *object.Get<hearth::MeshFilter>()->Data();
    ASSERT_EQ(again.submeshes.size(), 3u);
    EXPECT_EQ(again.submeshes[0], (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(again.submeshes[2], (std::vector<std::uint32_t>{3, 2, 0}));
}

TEST(MeshBuilder, IndicesThatNameNoVertexNeverReachTheMesh) {
    hearth::World world;
    LogRecorder log;
    MeshBuilder builder("Broken", false, false);
    builder.AddVertex({0, 0, 0});
    builder.AddVertex({0, 1, 0});
    builder.AddVertex({1, 0, 0});
    // Taken in threes, 0, 1, 2 is kept; 0, 1, 7 is dropped because only vertices 0 to 2 exist; the
    // last 2 has no partners. The one error logged covers both losses.
    for (int i : {0, 1, 2, 0, 1, 7, 2}) builder.AddTraingle(i, 0);  // a triangle past the end, a stray index
    builder.Populate();
    EXPECT_EQ(builder.Object()->Get<hearth::MeshFilter>()->Data()->submeshes[0],
              (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(log.Count(hearth::log::Level::Error), 1);
}

TEST(Sliceable, MeasuresABoxFittedRoundItsMeshAtOnce) {
    hearth::World world;
    hearth::Object& object = *world.Create("Slab");
    object.SetPosition({3, 0, 0});
    hearth::MeshData mesh;
    mesh.positions = {{-1, 0, -0.5f}, {1, 0.5f, 0.5f}, {0, 0.25f, 0}};
    mesh.submeshes[0] = {0, 1, 2};
    mesh.RecalculateBounds();
    object.Add<hearth::MeshFilter>().SetOwnData(std::move(mesh));
    hearth::Box bounds = object.Add<Sliceable>().Bounds();
    EXPECT_NE(object.Get<hearth::BoxCollider>(), nullptr);
    // The mesh runs from -1 to 1 in x, 0 to 0.5 in y and -0.5 to 0.5 in z. Its middle (0, 0.25,
    // 0), shifted by the object's 3 in x, gives the centre; the extents are half sizes. No tick
    // has run, so the box must be ready at once.
    EXPECT_NEAR(glm::distance(bounds.center, Vec3(3, 0.25f, 0)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::distance(bounds.extents, Vec3(1, 0.25f, 0.5f)), 0.f, 1e-2f);
}

TEST(TestBox, MakesOneQuadFewerThanItsResolutionAlongEachAxis) {
    hearth::World world;
    hearth::Object& object = *world.Create("Box");
    TestBox& box = object.Add<TestBox>();
    box.resolution = 1;
    box.Populate();
    EXPECT_EQ(box.MeshFilter()->Data()->VertexCount(), 0u);

    box.resolution = 4;
    box.x = 2.f;
    box.z = 1.f;
    box.height = 3.f;
    box.Populate();
    const hearth::MeshData& mesh = *box.MeshFilter()->Data();
    // Two planes of 4 - 1 = 3 quads, each quad with four vertices of its own, give 2 x 3 x 4 = 24
    // vertices and 2 x 3 x 2 = 12 triangles.
    ASSERT_EQ(mesh.VertexCount(), 24u);  // three quads on each plane
    EXPECT_EQ(mesh.TriangleCount(), 12u);
    float maxX = 0.f, maxZ = 0.f;
    for (Vec3 p : mesh.positions) {
        maxX = std::max(maxX, p.x);
        maxZ = std::max(maxZ, p.z);
    }
    // The side is divided by the resolution but one step is left out, so x reaches 3 x 2 / 4 = 1.5
    // and z reaches 3 x 1 / 4 = 0.75. The height isn't divided and stays 3.
    EXPECT_FLOAT_EQ(maxX, 1.5f);
    EXPECT_FLOAT_EQ(maxZ, 0.75f);
    EXPECT_FLOAT_EQ(mesh.bounds.Max().y, 3.f);
    EXPECT_EQ(mesh.colors[0], hearth::Color(0, 0, 0, 1));
    EXPECT_EQ(mesh.colors[1], hearth::Color(1));
    EXPECT_EQ(mesh.uv0[1], hearth::Vec2(mesh.positions[1].x, mesh.positions[1].y));
}

TEST(TestCube, TwoHitsWithinASecondStartOneReturn) {
    hearth::World world;
    hearth::Object& object = *world.Create("Cube");
    object.SetPosition({0, 5, 0});
    hearth::Rigidbody& body = object.Add<hearth::Rigidbody>();
    TestCube& cube = object.Add<TestCube>();
    // This tick must come before the cube is moved: the place it returns to is (0, 5, 0), where it
    // stood when it started, not (3, 0, 0).
    world.Tick();  // starts
    object.SetPosition({3, 0, 0});
    cube.OnCollisionEnter({});
    hearth::RoutineHandle first = cube.rerurnRoutine;
    cube.OnCollisionEnter({});
    // The same id shows that the second hit left the running return alone instead of starting
    // another.
    EXPECT_EQ(cube.rerurnRoutine.Id(), first.Id());
    EXPECT_TRUE(body.IsKinematic());
    int frames = 0;
    // The handle turns false once the return ends; the limit of 120 frames keeps the test from
    // hanging if it never does.
    while (cube.rerurnRoutine && frames < 120) {
        world.Tick();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2);  // a second of game time
    EXPECT_EQ(object.Position(), Vec3(0, 5, 0));
    // The body is kinematic only while the return runs, and physics gets it back once the cube is
    // home.
    EXPECT_FALSE(body.IsKinematic());
}

}  // namespace
