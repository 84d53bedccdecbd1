/*
 * Builds quad meshes from small hand-made sets of particles and checks corners, winding, texture
 * cells, draw order and bounds against known numbers. A test fills a Cloud, takes its View after
 * the render settings are in place, passes an array of views with a camera to BuildParticleMesh,
 * and reads the result back four vertices to a quad. The last test goes through a World instead,
 * where the effects must tick before there is anything to draw.
 */
#include "platform/particles/particle_mesh.h"
#include "platform/particles/particle_runner.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

/// A few particles held by the test, seen through a ParticleView.
struct Cloud {
    // Parallel arrays: index i is the same particle in each of them, so a particle has to go in
    // through Add, which grows them together.
    std::vector<Vec3> positions, velocities;
    std::vector<float> sizes, rotations, frames, ages;
    std::vector<Color> colors;
    ParticleRender render;
    Mat4 toWorld{1.f};

    void Add(Vec3 p, float size = 1.f, float rotation = 0.f, Vec3 velocity = Vec3(0.f), float frame = 0.f) {
        positions.push_back(p);
        velocities.push_back(velocity);
        sizes.push_back(size);
        rotations.push_back(rotation);
        frames.push_back(frame);
        // The size is read before the push, so the first particle gets age 0, the second age 1,
        // and no two ages in a cloud are equal.
        ages.push_back(static_cast<float>(ages.size()));
        colors.push_back(Color(1.f));
    }
    // The view holds a pointer to this cloud's render settings, so the cloud must outlive it.
    ParticleView View() const {
        ParticleView v;
        v.render = &render;
        v.toWorld = toWorld;
        v.positions = positions;
        v.velocities = velocities;
        v.sizes = sizes;
        v.rotations = rotations;
        v.colors = colors;
        v.frames = frames;
        v.ages = ages;
        return v;
    }
};

// Corners run bottom left, top left, top right, bottom right as seen by the camera: 0 to 1 is the
// quad's up edge and 0 to 3 its width.
Vec3 Corner(const ParticleMesh& mesh, std::size_t quad, int corner) {
    return mesh.vertices[quad * 4 + corner].position;
}

void ExpectNear(Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-4f) << a.x << " " << a.y << " " << a.z; }

TEST(ParticleMesh, QuadsFaceTheCameraClockwiseInEveryFacing) {
    ParticleCamera camera{.position = {3, 6, -8}, .rotation = LookRotation(Vec3(-3, -6, 8))};
    // Looks straight down, as flat quads are judged from above.
    ParticleCamera above{.position = {0, 10, 0}, .rotation = Euler(90, 0, 0)};
    for (ParticleFacing facing :
         {ParticleFacing::Billboard, ParticleFacing::Stretched, ParticleFacing::Horizontal, ParticleFacing::Vertical}) {
        Cloud cloud;
        cloud.render.facing = facing;
        cloud.Add({0, 0, 0}, 1.f, 30.f, {1, 2, 0});
        cloud.Add({0.5f, 0, 1}, 2.f, -70.f, {0, 0, 3});
        ParticleView views[] = {cloud.View()};
        ParticleMesh mesh;
        const ParticleCamera& eye = facing == ParticleFacing::Horizontal ? above : camera;
        BuildParticleMesh(views, eye, mesh);
        // Two particles give 2 * 4 vertices and 2 * 6 indices. These are asserts because the loop
        // below indexes by them.
        ASSERT_EQ(mesh.vertices.size(), 8u);
        ASSERT_EQ(mesh.indices.size(), 12u);
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            Vec3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                 c = mesh.vertices[mesh.indices[t + 2]].position;
            // In left-handed space a triangle that is clockwise from the eye has its right-handed normal towards it.
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), eye.position - a), 0.f) << EnumName(facing);
        }
    }
}

TEST(ParticleMesh, BillboardsTurnClockwiseAndStretchedOnesLieAlongTheirSpeed) {
    ParticleCamera camera{.position = {0, 0, -10}};
    Cloud cloud;
    cloud.Add({0, 0, 0}, 2.f, 0.f);
    cloud.Add({0, 0, 0}, 2.f, 90.f);
    ParticleView views[] = {cloud.View()};
    ParticleMesh mesh;
    BuildParticleMesh(views, camera, mesh);
    // Size 2 reaches 1 unit each way from the centre, so the corners sit at -1 and 1.
    ExpectNear(Corner(mesh, 0, 0), {-1, -1, 0});
    ExpectNear(Corner(mesh, 0, 2), {1, 1, 0});
    ExpectNear(Corner(mesh, 1, 1) - Corner(mesh, 1, 0), {2, 0, 0});  // Its up now points right.

    Cloud streak;
    streak.render.facing = ParticleFacing::Stretched;
    streak.render.lengthScale = 1.f;
    streak.render.speedScale = 0.5f;
    streak.Add({0, 0, 0}, 0.2f, 0.f, {0, 4, 0});
    ParticleView streaks[] = {streak.View()};
    // The mesh is filled a second time, and quad 0 must now be the streak and not a billboard left
    // from the first build.
    BuildParticleMesh(streaks, camera, mesh);
    // Length is size * lengthScale + speed * speedScale = 0.2 * 1 + 4 * 0.5 = 2.2 along the
    // velocity, while the width stays at the plain size of 0.2.
    ExpectNear(Corner(mesh, 0, 1) - Corner(mesh, 0, 0), {0, 0.2f + 4 * 0.5f, 0});
    EXPECT_NEAR(glm::distance(Corner(mesh, 0, 3), Corner(mesh, 0, 0)), 0.2f, 1e-5f);
}

TEST(ParticleMesh, SheetFramesPickTheirCells) {
    Cloud cloud;
    cloud.render.columns = 2;
    cloud.render.rows = 2;
    // Unsorted, the quads keep the order of Add, so quad q shows frame q.
    cloud.render.sort = ParticleSort::None;
    for (float frame : {0.f, 1.f, 2.f}) cloud.Add({0, 0, 0}, 1.f, 0.f, Vec3(0.f), frame);
    ParticleView views[] = {cloud.View()};
    ParticleMesh mesh;
    BuildParticleMesh(views, {.position = {0, 0, -5}}, mesh);
    struct Cell {
        Vec2 bottomLeft, topRight;
    };
    // Frames count from the top left cell, row by row, while v grows upwards: frame 0 has v from
    // 0.5 to 1, and frame 2 starts the lower row at v 0.
    Cell cells[] = {{{0, 0.5f}, {0.5f, 1}}, {{0.5f, 0.5f}, {1, 1}}, {{0, 0}, {0.5f, 0.5f}}};
    for (std::size_t q = 0; q < 3; ++q) {
        EXPECT_EQ(mesh.vertices[q * 4].uv, cells[q].bottomLeft) << q;
        EXPECT_EQ(mesh.vertices[q * 4 + 2].uv, cells[q].topRight) << q;
    }
}

TEST(ParticleMesh, EffectsAndParticlesComeBackToFront) {
    ParticleCamera camera{.position = {0, 0, -10}};
    Cloud near, far, overlay;
    near.Add({0, 0, 0});
    near.Add({0, 0, 3});  // The farther particle of the near effect comes first.
    near.render.texture = "near";
    far.Add({0, 0, 20});
    far.render.texture = "far";
    overlay.Add({0, 0, 50});
    overlay.render.texture = "overlay";
    overlay.render.order = 1;  // Drawn last whatever its distance.
    // Passed in neither draw order nor distance order, so the expected ranges can come only from
    // sorting.
    ParticleView views[] = {overlay.View(), near.View(), far.View()};
    ParticleMesh mesh;
    BuildParticleMesh(views, camera, mesh);
    ASSERT_EQ(mesh.ranges.size(), 3u);
    EXPECT_EQ(mesh.ranges[0].texture, "far");
    EXPECT_EQ(mesh.ranges[1].texture, "near");
    EXPECT_EQ(mesh.ranges[2].texture, "overlay");
    // The far effect's single quad takes indices 0 to 5, so the near one starts at 6 and its two
    // quads use 12.
    EXPECT_EQ(mesh.ranges[1].firstIndex, 6u);
    EXPECT_EQ(mesh.ranges[1].indexCount, 12u);
    EXPECT_EQ(mesh.ranges[1].bounds, Box::FromMinMax({-0.5f, -0.5f, 0}, {0.5f, 0.5f, 3}));
    // Corner counts quads over the whole mesh: quad 0 is the far effect, and quads 1 and 2 are the
    // near one's particles at z 3 and z 0.
    EXPECT_NEAR(Corner(mesh, 1, 0).z, 3.f, 1e-5f);
    EXPECT_NEAR(Corner(mesh, 2, 0).z, 0.f, 1e-5f);
}

TEST(ParticleMesh, TheWorldGivesItsVisibleEffectsInTheirPlaces) {
    World world;
    Handle<Object> shown = world.CreateInactive("shown");
    Handle<Object> hidden = world.CreateInactive("hidden");
    hidden->SetLayer(5);
    for (Handle<Object> o : {shown, hidden}) {
        // One burst of a single particle, with no rate and no speed, leaves exactly one quad of
        // size 1 at the object's own position. The object is activated last, once its settings are
        // complete.
        auto& fx = o->Add<ParticleEffect>();
        fx.Settings().space = ParticleSpace::Local;
        fx.Settings().shape.kind = EmitShape::Point;
        fx.Settings().startSpeed = 0.f;
        fx.Settings().startSize = 1.f;
        fx.Settings().emission.rateOverTime = 0.f;
        fx.Settings().emission.bursts = {{.count = 1.f}};
        o->SetPosition({2, 0, 0});
        o->SetActive(true);
    }
    world.Tick();
    ParticleMesh mesh;
    // Both objects stand at the same place with the same settings, so the layer mask alone decides
    // which is drawn.
    BuildParticleMesh(world, {.position = {0, 0, -10}, .layerMask = ~layers::Bit(5)}, mesh);
    ASSERT_EQ(mesh.ranges.size(), 1u);
    EXPECT_EQ(mesh.ranges[0].object, shown);
    // The object's x of 2 less half the size gives 1.5, which shows that local particles are
    // carried to the object's place.
    ExpectNear(Corner(mesh, 0, 0), {1.5f, -0.5f, 0});
}

}  // namespace
