#include "platform/graphics/trail_renderer.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace hearth;
namespace fs = std::filesystem;

namespace {

class TrailTest : public ::testing::Test {
protected:
    TrailRenderer& Trail() {
        Handle<Object> o = world.Create("Blade tip");
        auto& trail = o->Add<TrailRenderer>();
        trail.time = 0.5f;
        trail.startWidth = 0.4f;
        trail.endWidth = 0.f;
        trail.minVertexDistance = 0.05f;
        trail.colorGradient = Gradient::Between(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
        return trail;
    }
    /// Moves the object by `step` each frame for `frames` frames.
    void Move(TrailRenderer& trail, Vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.Owner().SetPosition(trail.Owner().Position() + step);
            world.Tick();
        }
    }
    static const MeshData& Mesh(TrailRenderer& trail) { return *trail.Get<MeshFilter>()->Data(); }
    World world;
};

TEST_F(TrailTest, ARibbonFollowsTheObjectAndNarrowsAndFadesWithAge) {
    TrailRenderer& trail = Trail();
    world.Tick();
    Move(trail, {0, 0, 1}, 10);
    ASSERT_EQ(trail.Points().size(), 11u);
    const MeshData& mesh = Mesh(trail);
    ASSERT_EQ(mesh.VertexCount(), 22u);
    EXPECT_EQ(mesh.TriangleCount(), 20u);
    EXPECT_TRUE(mesh.Validate());

    // The head is full width and the first colour; the oldest point, 10 frames old of 30, a third of the way on.
    Vec3 headA = mesh.positions[20], headB = mesh.positions[21];
    EXPECT_NEAR(glm::distance(headA, headB), 0.4f, 1e-4f);
    EXPECT_NEAR(headA.z, 0.f, 1e-4f) << "points are laid at the object, which is the mesh's origin";
    Vec3 tailA = mesh.positions[0], tailB = mesh.positions[1];
    EXPECT_NEAR(glm::distance(tailA, tailB), 0.4f * (1.f - 10.f / 30.f), 1e-3f);
    EXPECT_NEAR(tailA.z, -10.f, 1e-4f);
    EXPECT_NEAR(mesh.colors[21].r, 1.f, 1e-4f);
    EXPECT_NEAR(mesh.colors[21].a, 1.f, 1e-4f);
    EXPECT_NEAR(mesh.colors[0].a, 1.f - 10.f / 30.f, 1e-3f);
    EXPECT_NEAR(mesh.uv0[0].x, 10.f / 30.f, 1e-3f);
}

TEST_F(TrailTest, PointsStayWhereTheyWereLaidAndExpireAfterTheirTime) {
    TrailRenderer& trail = Trail();
    world.Tick();
    Move(trail, {1, 0, 0}, 5);
    trail.Owner().SetPosition({100, 0, 0});  // a jump: the points already laid stay put in the world
    world.Tick();
    const MeshData& mesh = Mesh(trail);
    Mat4 toWorld = trail.Owner().LocalToWorld();
    Vec3 oldest = Vec3(toWorld * Vec4((mesh.positions[0] + mesh.positions[1]) * 0.5f, 1.f));
    EXPECT_NEAR(glm::distance(oldest, Vec3(0, 0, 0)), 0.f, 1e-3f);

    Move(trail, {0, 0, 0}, 31);
    ASSERT_EQ(trail.Points().size(), 1u) << "a still object keeps only its head once the rest has aged out";
    EXPECT_EQ(Mesh(trail).TriangleCount(), 0u);
}

TEST_F(TrailTest, SmallMovesDragTheHeadAndStoppingEmissionLetsTheRibbonDie) {
    TrailRenderer& trail = Trail();
    world.Tick();
    Move(trail, {0.01f, 0, 0}, 4);  // 0.04 in all: under the vertex distance
    ASSERT_EQ(trail.Points().size(), 2u);
    EXPECT_NEAR(trail.Points().back().position.x, 0.04f, 1e-5f);

    trail.emitting = false;
    Move(trail, {1, 0, 0}, 10);
    EXPECT_EQ(trail.Points().size(), 2u) << "no new points while not emitting";
    Move(trail, {1, 0, 0}, 30);
    EXPECT_TRUE(trail.Points().empty());
    EXPECT_EQ(Mesh(trail).VertexCount(), 0u);
}

TEST_F(TrailTest, LocalAlignmentSpreadsAlongTheObjectsUpAxis) {
    TrailRenderer& trail = Trail();
    trail.alignment = TrailAlignment::Local;
    trail.Owner().SetRotation(glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1)));  // up now points along -x
    world.Tick();
    Move(trail, {0, 0, 1}, 3);
    const MeshData& mesh = Mesh(trail);
    Mat4 toWorld = trail.Owner().LocalToWorld();
    Vec3 a = Vec3(toWorld * Vec4(mesh.positions[0], 1.f)), b = Vec3(toWorld * Vec4(mesh.positions[1], 1.f));
    Vec3 across = glm::normalize(b - a);
    EXPECT_NEAR(std::abs(across.x), 1.f, 1e-4f);
}

TEST(TrailContent, ATemplateNamesAMaterialAndTheRibbonsSettings) {
    fs::path root = fs::temp_directory_path() / ("trail-content-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "palette.json") << R"({"type": "Palette", "colors": {"cream": "#FFF6E6"}})";
    std::ofstream(root / "streak.json") << R"({"type": "Material", "shader": "unlit", "blend": "AlphaBlend",
                                               "cull": "Off", "color": "cream"})";
    std::ofstream(root / "tip.json") << R"({"type": "Template", "root": {"name": "Tip", "components": [
        {"type": "TrailRenderer", "materials": ["streak"], "time": 0.3, "startWidth": 0.5, "endWidth": 0.1,
         "alignment": "Local", "colorGradient": {"alphas": [[0, 0.8], [1, 0]]}}]}})";
    World world;
    {
        Content content(root.string());
        Handle<Object> tip = content.Instantiate("tip");
        auto errors = content.TakeErrors();
        ASSERT_TRUE(errors.empty()) << errors[0];
        auto* trail = tip->Get<TrailRenderer>();
        ASSERT_TRUE(trail);
        EXPECT_FLOAT_EQ(trail->time, 0.3f);
        EXPECT_EQ(trail->alignment, TrailAlignment::Local);
        EXPECT_NEAR(trail->colorGradient.Evaluate(0.5f).a, 0.4f, 1e-5f);
        EXPECT_TRUE(tip->Get<MeshFilter>()) << "a trail brings the filter it draws from";
        ASSERT_EQ(trail->materials.size(), 1u);
    }
    fs::remove_all(root);
}

}  // namespace
