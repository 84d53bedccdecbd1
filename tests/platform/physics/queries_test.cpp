/*
 * Checks what rays find and what bodies touch: nearest and complete hits, masks, triggers,
 * distance limits, zero scale and the layer matrix, then the resting heights of the shapes and the
 * mixing of materials. Most tests place bodies in the fixture's world, step it, and read the
 * outcome from a ray or from the height a body reaches. Falling through a surface stands for no
 * contact, and resting at half the body's height stands for contact.
 */
#include "physics_fixture.h"

#include "platform/math/math.h"

#include <memory>

using namespace hearth;
using hearth::testing::ExpectNear;
using hearth::testing::PhysicsTest;

namespace {
constexpr int kBorders = 8;
// Starts at y = 10 and points straight down, so the distance of a hit is 10 minus its height.
constexpr Ray kDown{{0, 10, 0}, {0, -1, 0}};
}  // namespace

TEST_F(PhysicsTest, RaysFindTheNearestHitOrAllOfThemWithinMasksAndDistance) {
    world.SetLayerName(kBorders, "Borders");
    BodyId floor = Floor();
    BodyId low = Box({0, 1, 0}, BodyKind::Static);
    BodyId high = Box({0, 4, 0}, BodyKind::Static, Vec3(1), kBorders);
    BodyId zone = world.CreateBody({.kind = BodyKind::Static, .pose = {{0, 7, 0}}});
    world.AddCollider(zone, {.trigger = true});

    // The zone lies higher and would be met first, so this also shows that a ray passes through
    // triggers unless told otherwise.
    auto hit = world.Raycast(kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, high);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    ExpectNear(hit->point, {0, 4.5f, 0}, 1e-3f);
    ExpectNear(hit->normal, {0, 1, 0}, 1e-3f);

    struct Case {
        float maxDistance;
        LayerMask mask;
        QueryTriggers triggers;
        BodyId nearest;
        std::size_t all;
    };
    LayerMask borders = world.Layers().Mask({"Borders"});
    // Along this ray the solid tops lie at distance 5.5 (high), 8.5 (low) and 10 (floor), with the
    // zone ahead of them. A limit of 5 therefore finds nothing, and 9 finds high and low but not
    // the floor. Leaving out the borders layer removes high, so low is nearest and two hits
    // remain.
    for (auto c : {Case{kUnlimited, kAllLayers, QueryTriggers::Hit, zone, 4},
                   Case{kUnlimited, ~borders, QueryTriggers::Ignore, low, 2},
                   Case{kUnlimited, borders, QueryTriggers::Ignore, high, 1},
                   Case{5.f, kAllLayers, QueryTriggers::Ignore, BodyId{}, 0},
                   Case{9.f, kAllLayers, QueryTriggers::Ignore, high, 2}}) {
        SCOPED_TRACE(::testing::Message() << "max " << c.maxDistance << " mask " << c.mask);
        auto nearest = world.Raycast(kDown, c.maxDistance, c.mask, c.triggers);
        // A miss is turned into a default BodyId, the value the case without hits expects.
        EXPECT_EQ(nearest ? nearest->body : BodyId{}, c.nearest);
        auto all = world.RaycastAll(kDown, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(all.size(), c.all);
        for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);
        if (c.all == 4) EXPECT_EQ(all.back().body, floor);
    }
    // Far away along an unlimited ray.
    auto far = world.Raycast({{0, 5000, 0}, {0, -1, 0}});
    ASSERT_TRUE(far);
    EXPECT_EQ(far->body, high);
}

TEST_F(PhysicsTest, RayNamesTheColliderItHitOnABodyWithSeveral) {
    BodyId body = world.CreateBody({.kind = BodyKind::Kinematic});
    ColliderId left = world.AddCollider(body, {.position = {-2, 0, 0}});
    ColliderId right = world.AddCollider(body, {.shape = ColliderShape::Sphere, .position = {2, 0, 0}});
    world.SetPose(body, {{0, 0, 0}, Euler(0, 180, 0)});  // turned: the left collider is now at x = 2
    auto hit = world.Raycast({{2, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, left);
    hit = world.Raycast({{-2, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, right);
    // The sphere's top is at y = 0.5, so the ray travels 10 - 0.5.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsTest, ZeroScaleCollidersAreNeitherHitNorTouched) {
    Floor();
    // A zero on one axis is enough to take the collider out of rays and contacts.
    world.SetColliderScale(floorCollider, {1, 0, 1});
    EXPECT_FALSE(world.IsColliderEnabled(floorCollider));
    EXPECT_FALSE(world.Raycast(kDown));
    BodyId box = Box({0, 1, 0});
    Run(0.5f);
    EXPECT_LT(world.GetPose(box).position.y, 0.f);

    // The box has dropped below the floor by now, so it is lifted back before the floor becomes
    // solid again.
    world.SetPose(box, {{0, 1, 0}});
    world.SetColliderScale(floorCollider, {1, 1, 1});
    EXPECT_TRUE(world.Raycast(kDown));
    Run(1.f);
    EXPECT_NEAR(world.GetPose(box).position.y, 0.5f, 0.02f);

    // Zero-scale triggers report nothing either.
    BodyId zone = world.CreateBody({.kind = BodyKind::Static, .pose = {{0, 0.5f, 0}}});
    // Unscaled, this trigger would surround the box resting at y = 0.5, so the silence below comes
    // from the scale and not from a miss.
    world.AddCollider(zone, {.scale = {0, 0, 0}, .size = Vec3(3), .trigger = true});
    int reports = 0;
    world.SetTriggerListener([&](const TriggerEvent&) { ++reports; });
    Run(0.2f);
    EXPECT_EQ(reports, 0);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhichCollidersTouch) {
    constexpr int kGhost = 3;
    Floor();
    BodyId ghost = Box({0, 1, 0}, BodyKind::Dynamic, Vec3(1), kGhost);
    world.SetLayersCollide(0, kGhost, false);
    Run(0.5f);
    EXPECT_LT(world.GetPose(ghost).position.y, 0.f);
    // Allowed again: a pair already overlapping is judged anew at once.
    world.SetPose(ghost, {{0, 1, 0}});
    // The layers come in the opposite order to the first call, since a pair has a single setting.
    world.SetLayersCollide(kGhost, 0, true);
    Run(1.f);
    EXPECT_NEAR(world.GetPose(ghost).position.y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, LayerMatrixAlsoHoldsForMeshesAndTriggers) {
    constexpr int kGround = 2, kGhost = 3;
    auto quad = std::make_shared<MeshData>();
    // Two triangles form a flat square at y = 0. Their corners are ordered so that the cross
    // product of the edges points up, towards the falling bodies.
    quad->positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    quad->submeshes = {{0, 1, 2, 0, 2, 3}};
    BodyId ground = world.CreateBody({.kind = BodyKind::Static});
    world.AddCollider(ground, {.shape = ColliderShape::TriangleMesh, .mesh = quad, .layer = kGround});
    BodyId zone = world.CreateBody({.kind = BodyKind::Static, .pose = {{0, 2, 0}}});
    world.AddCollider(zone, {.size = Vec3(2), .trigger = true, .layer = kGround});
    int reports = 0;
    world.SetTriggerListener([&](const TriggerEvent&) { ++reports; });
    world.SetLayersCollide(kGround, kGhost, false);

    BodyId ghost = Box({0, 3, 0}, BodyKind::Dynamic, Vec3(0.5f), kGhost);
    // At x = 2 this box passes beside the zone, which ends at x = 1. Its layer does collide with
    // the zone's, so a drop through the zone would spoil the count of 0 reports.
    BodyId solid = Box({2, 3, 0}, BodyKind::Dynamic, Vec3(0.5f));
    Run(1.5f);
    EXPECT_LT(world.GetPose(ghost).position.y, -1.f);
    EXPECT_NEAR(world.GetPose(solid).position.y, 0.25f, 0.02f);
    EXPECT_EQ(reports, 0);
}

TEST_F(PhysicsTest, ShapesRestAtTheirOwnHeights) {
    auto quad = std::make_shared<MeshData>();
    quad->positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    quad->submeshes = {{0, 1, 2, 0, 2, 3}};
    BodyId ground = world.CreateBody({.kind = BodyKind::Static});
    world.AddCollider(ground, {.shape = ColliderShape::TriangleMesh, .mesh = quad});

    struct Case {
        ColliderDesc desc;
        float restingY;
    };
    // Each height is the distance from the body's origin down to its lowest point. The lying
    // capsules give their radius, whether along x or z. The sphere takes its largest scale, 3 *
    // 0.5 = 1.5. The hull has its base at the origin, hence 0. The box moved down by 1 reaches
    // -1.5. In the last case the scale doubles both centre and size: centre at 2, half height 1,
    // lowest point at +1, so the body ends at -1.
    std::vector<Case> cases{
        {{.shape = ColliderShape::Capsule, .radius = 0.25f, .height = 2.f, .capsuleAxis = 0}, 0.25f},
        {{.shape = ColliderShape::Capsule, .radius = 0.25f, .height = 2.f, .capsuleAxis = 2}, 0.25f},
        {{.shape = ColliderShape::Sphere, .scale = {1, 3, 1}, .radius = 0.5f}, 1.5f},
        {{.shape = ColliderShape::ConvexHull, .points = {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {0, 2, 0}}},
         0.f},
        {{.position = {0, -1, 0}, .size = {1, 1, 1}}, 1.5f},
        {{.center = {0, 1, 0}, .scale = {2, 2, 2}, .size = {1, 1, 1}}, -1.f},
    };
    float x = -4;
    for (auto& c : cases) {
        // With rotation frozen no shape can tip or roll, so the resting height depends on its
        // geometry alone.
        BodyId body = world.CreateBody({.pose = {{x, 2, 0}}, .freezeRotation = kAxisAll});
        world.AddCollider(body, c.desc);
        Run(1.5f);
        EXPECT_NEAR(world.GetPose(body).position.y, c.restingY, 0.03f) << "case at x " << x;
        world.DestroyBody(body);
        x += 1.5f;
    }
    // The point x = z = 1 lies on the diagonal shared by the two triangles, so the ray must not
    // slip between them.
    auto hit = world.Raycast({{1, 5, 1}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, ground);
    ExpectNear(hit->normal, {0, 1, 0}, 1e-3f);
}

TEST_F(PhysicsTest, FrictionAndBouncinessAreMeansOfTheTwoColliders) {
    Floor();
    world.SetColliderMaterial(floorCollider, 0.f, 1.f);
    struct Case {
        float friction, bounciness;
    };
    std::vector<float> slid, bounced;
    for (auto [friction, bounciness] : {Case{0.f, 0.f}, Case{1.f, 1.f}}) {
        BodyId slider = world.CreateBody({.pose = {{0, 0.5f, 0}}, .freezeRotation = kAxisAll});
        world.AddCollider(slider, {.friction = friction});
        // Lets the box settle before it is pushed. Without friction it then covers about 3 * 1 = 3
        // units in the second that follows.
        Run(0.2f);
        world.SetLinearVelocity(slider, {3, 0, 0});
        Run(1.f);
        slid.push_back(world.GetPose(slider).position.x);
        world.DestroyBody(slider);

        BodyId ball = world.CreateBody({.pose = {{0, 2, 0}}});
        world.AddCollider(ball, {.shape = ColliderShape::Sphere, .radius = 0.25f, .bounciness = bounciness});
        float highest = 0, lowest = 10;
        for (int i = 0; i < 90; ++i) {
            world.Step(1.f / 60.f);
            float y = world.GetPose(ball).position.y;
            lowest = std::min(lowest, y);
            // Heights count only after the ball has come down to the floor, where its centre is
            // near 0.25; otherwise the starting height of 2 would pass for the bounce.
            if (lowest < 0.3f) highest = std::max(highest, y);
        }
        bounced.push_back(highest);
        world.DestroyBody(ball);
    }
    // Friction 0 with the floor's 0 slides on; a mean of 0.5 stops the box within 1 s.
    EXPECT_GT(slid[0], 2.9f);
    EXPECT_LT(slid[1], 1.5f);
    // Bounciness 0 with the floor's 1 is a half bounce; 1 with 1 comes back most of the way.
    EXPECT_GT(bounced[1], 1.6f);
    // A bounce of 0.5 halves the speed and so returns a quarter of the drop: 1.75 * 0.25 + 0.25 is
    // about 0.69, between the two bounds.
    EXPECT_LT(bounced[0], 1.2f);
    EXPECT_GT(bounced[0], 0.5f);
}
