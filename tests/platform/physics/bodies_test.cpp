/*
 * Drives PhysicsWorld through its public calls and compares poses, velocities, sleep states and
 * step counts with values worked out by hand. Tests that need ordinary gravity and a floor use the
 * fixture's world with its Floor, Box and Run helpers; those that need other settings build a
 * local world, often without gravity so that one effect shows alone. Forces, velocities and
 * kinematic targets are set first and take effect in the steps that follow, so checks come after
 * Run or Step. Simulated results are mostly compared within a tolerance, but the determinism test
 * demands exact equality.
 */
#include "physics_fixture.h"

#include "platform/base/log.h"
#include "platform/math/math.h"

using namespace hearth;
using hearth::testing::ExpectNear;
using hearth::testing::PhysicsTest;

TEST_F(PhysicsTest, BoxFallsOntoTheFloorRestsAndSleeps) {
    Floor();
    BodyId box = Box({0, 3, 0});
    Run(1.5f);
    // A unit box resting on a floor whose top is at y 0 has its centre at 0.5.
    EXPECT_NEAR(world.GetPose(box).position.y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(world.LinearVelocity(box)), 0.05f);
    // Counts the bodies reported as moved, and checks on the way that the reported pose is the one
    // GetPose returns.
    auto moved = [&] {
        int count = 0;
        world.ForEachMovedBody([&](BodyId body, const Pose& pose) {
            EXPECT_EQ(body, box);
            EXPECT_EQ(pose.position, world.GetPose(box).position);
            ++count;
        });
        return count;
    };
    // The box is almost still by now but not yet asleep, so it is still reported.
    EXPECT_EQ(moved(), 1);
    Run(2.f);
    EXPECT_TRUE(world.IsSleeping(box));
    ExpectNear(world.GetPose(box).position, {0, 0.5f, 0}, 0.02f);
    EXPECT_EQ(moved(), 0);  // asleep: nothing to write back

    // The impulse has to wake the sleeping box by itself, before another step runs.
    world.AddForce(box, {0, 50, 0}, ForceMode::Impulse);
    EXPECT_FALSE(world.IsSleeping(box));
    Run(0.1f);
    EXPECT_GT(world.GetPose(box).position.y, 1.f);
}

TEST_F(PhysicsTest, DragIsARatePerSecondWhateverTheStep) {
    for (bool angular : {false, true}) {
        // One fixed step per call against two: drag applied as a plain factor per step would give
        // different speeds for the two.
        for (float step : {1.f / 60.f, 1.f / 120.f}) {
            SCOPED_TRACE(::testing::Message() << "angular " << angular << " step " << step);
            PhysicsWorld local({.gravity = {0, 0, 0}, .fixedStep = step});
            BodyId body = local.CreateBody({.linearDrag = 1.f, .angularDrag = 2.f});
            local.AddCollider(body, {.shape = ColliderShape::Sphere});
            if (angular) {
                local.SetAngularVelocity(body, {0, 100, 0});
            } else {
                local.SetLinearVelocity(body, {10, 0, 0});
            }
            // 60 calls of 1/60 s make one second, so speed falls by exp(-drag): 10 * exp(-1) is
            // about 3.68 and 100 * exp(-2) about 13.5.
            for (int i = 0; i < 60; ++i) local.Step(1.f / 60.f);
            if (angular) {
                EXPECT_NEAR(local.AngularVelocity(body).y, 100.f * std::exp(-2.f), 0.5f);
            } else {
                EXPECT_NEAR(local.LinearVelocity(body).x, 10.f * std::exp(-1.f), 0.02f);
            }
        }
    }
}

TEST_F(PhysicsTest, ForceModesReadTheirVectorAsDocumented) {
    // A 2 kg body, one fixed step of 1/120 s: each mode below gives 1 unit/s along x.
    struct Case {
        ForceMode mode;
        float amount;
    };
    // Force 240 / 2 kg / 120 = 1, acceleration 120 / 120 = 1, impulse 2 / 2 kg = 1, and a velocity
    // change of 1 is taken as it is.
    for (auto [mode, amount] : {Case{ForceMode::Force, 240.f}, Case{ForceMode::Acceleration, 120.f},
                                Case{ForceMode::Impulse, 2.f}, Case{ForceMode::VelocityChange, 1.f}}) {
        PhysicsWorld local({.gravity = {0, 0, 0}});
        BodyId body = local.CreateBody({.mass = 2.f, .angularDrag = 0.f});
        local.AddCollider(body, {});
        local.AddForce(body, {amount, 0, 0}, mode);
        // Exactly one fixed step must run, or the sums above would not hold.
        ASSERT_EQ(local.Step(1.f / 120.f), 1);
        EXPECT_NEAR(local.LinearVelocity(body).x, 1.f, 1e-3f) << static_cast<int>(mode);
        // A force lasts one step only.
        local.Step(1.f / 120.f);
        EXPECT_NEAR(local.LinearVelocity(body).x, 1.f, 1e-3f) << static_cast<int>(mode);
    }
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTargetsAndPushesADynamicOne) {
    Floor();
    BodyId pusher = Box({-3, 0.5f, 0}, BodyKind::Kinematic);
    BodyId crate = Box({0, 0.5f, 0});
    // Long enough for the crate to fall asleep, which the next line depends on.
    Run(2.5f);
    ASSERT_TRUE(world.IsSleeping(crate));  // a sleeping body is pushed all the same
    for (int frame = 1; frame <= 120; ++frame) {
        // 0.05 units a frame is 3 units/s, from x = -3 to 3 over 120 frames. The unit boxes first
        // touch near x = -1, around frame 40.
        Vec3 target{-3.f + frame * 0.05f, 0.5f, 0};
        world.MoveTo(pusher, {target});
        world.Step(1.f / 60.f);
        // The target is reached within the same call, even though that call is split into smaller
        // fixed steps.
        ExpectNear(world.GetPose(pusher).position, target, 1e-5f);
    }
    // The pusher ends at x = 3; the crate is ahead of it, not inside it.
    EXPECT_GT(world.GetPose(crate).position.x, 3.9f);
    EXPECT_NEAR(world.GetPose(pusher).position.y, 0.5f, 1e-5f);
}

TEST_F(PhysicsTest, MoveRotationTurnsAKinematicBodyOverTheNextStep) {
    BodyId body = Box({1, 2, 3}, BodyKind::Kinematic);
    world.MoveRotation(body, Euler(0, 90, 0));
    world.Step(1.f / 60.f);
    Pose pose = world.GetPose(body);
    // Turning must not disturb the position, which MoveRotation was never given.
    ExpectNear(pose.position, {1, 2, 3}, 1e-5f);
    EXPECT_LT(Angle(pose.rotation, Euler(0, 90, 0)), 0.1f);
}

TEST_F(PhysicsTest, SwitchingKindKeepsThePose) {
    BodyId body = Box({0, 5, 0});
    // Lets the box pick up falling speed, so the switch to kinematic has a velocity to clear.
    Run(0.5f);
    Pose before = world.GetPose(body);
    world.SetKind(body, BodyKind::Kinematic);
    Run(0.5f);
    ExpectNear(world.GetPose(body).position, before.position, 1e-5f);
    EXPECT_EQ(world.LinearVelocity(body), Vec3(0.f));
    world.SetKind(body, BodyKind::Dynamic);
    Run(0.2f);
    // Back as a dynamic body it must fall again without being pushed or woken by the test.
    EXPECT_LT(world.GetPose(body).position.y, before.position.y - 0.1f);
}

TEST_F(PhysicsTest, FrozenAxesAndGravityOff) {
    // Gravity stays on for this body, so an unchanged y comes from the frozen axis. The push along
    // x is free and covers about 1 unit in the second that follows.
    BodyId frozen = world.CreateBody({.freezePosition = kAxisY, .freezeRotation = kAxisAll});
    world.AddCollider(frozen, {});
    BodyId floating = world.CreateBody({.pose = {{5, 0, 0}}, .useGravity = false});
    world.AddCollider(floating, {});
    world.AddForce(frozen, {1, 0, 0}, ForceMode::VelocityChange);
    // Would spin the body about z if the rotation were not frozen.
    world.AddTorque(frozen, {0, 0, 90}, ForceMode::VelocityChange);
    Run(1.f);
    Pose pose = world.GetPose(frozen);
    EXPECT_NEAR(pose.position.y, 0.f, 1e-5f);
    EXPECT_NEAR(pose.position.x, 1.f, 0.1f);
    EXPECT_LT(Angle(pose.rotation, kIdentity), 1e-3f);
    ExpectNear(world.GetPose(floating).position, {5, 0, 0}, 1e-5f);
    // The body has been motionless for a second, and turning gravity on must still set it falling.
    world.SetUseGravity(floating, true);
    Run(0.5f);
    EXPECT_LT(world.GetPose(floating).position.y, -0.5f);
}

TEST_F(PhysicsTest, ContinuousDetectionStopsASmallFastPieceAtAThinWall) {
    for (bool continuous : {false, true}) {
        PhysicsWorld local({.gravity = {0, 0, 0}});
        BodyId wall = local.CreateBody({.kind = BodyKind::Static, .pose = {{0, 0, 2}}});
        // The wall spans z 1.99 to 2.01. At 150 units/s the piece covers 1.25 units in a step of
        // 1/120 s, so its stops at 1.25 and 2.5 miss the wall unless the path between them is
        // tested.
        local.AddCollider(wall, {.size = {4, 4, 0.02f}});
        BodyId piece = local.CreateBody({.mass = 0.05f, .continuous = continuous});
        local.AddCollider(piece, {.shape = ColliderShape::Sphere, .radius = 0.03f});
        local.SetLinearVelocity(piece, {0, 0, 150});
        for (int i = 0; i < 10; ++i) local.Step(1.f / 60.f);
        float z = local.GetPose(piece).position.z;
        if (continuous) {
            EXPECT_LT(z, 2.f);
        } else {
            EXPECT_GT(z, 2.f);
        }
    }
}

TEST_F(PhysicsTest, StepRunsWholeFixedStepsAndDropsTheRestAfterAHitch) {
    int total = 0;
    for (int i = 0; i < 600; ++i) {
        int steps = world.Step(1.f / 60.f);
        // 1/60 s is exactly two steps of 1/120 s. Rounding in the carried time must not turn a
        // frame into one or three steps, even after 600 frames.
        EXPECT_EQ(steps, 2) << "frame " << i;
        total += steps;
    }
    EXPECT_EQ(total, 1200);
    // A full second would need 120 steps, but one call runs 8 at most. The next call returns 2
    // again, so the unspent time was dropped and not carried over.
    EXPECT_EQ(world.Step(1.f), 8);
    EXPECT_EQ(world.Step(1.f / 60.f), 2);
}

TEST_F(PhysicsTest, SettledChainSleepsAndWakesWhenItsAnchorMoves) {
    BodyId anchor = Box({0, 5, 0}, BodyKind::Kinematic, Vec3(0.2f));
    std::vector<BodyId> links;
    BodyId previous = anchor;
    for (int i = 1; i <= 6; ++i) {
        BodyId link = Box({0, 5 - 0.2f * i, 0}, BodyKind::Dynamic, Vec3(0.2f));
        // The anchor at y 0.1 is the top face of a 0.2 link, which meets the bottom face of the
        // one above. Position is locked on the three axes, and the links can still swing.
        world.CreateJoint({.body = link,
                           .connected = previous,
                           .anchor = {0, 0.1f, 0},
                           .linearX = JointMotion::Locked,
                           .linearY = JointMotion::Locked,
                           .linearZ = JointMotion::Locked});
        links.push_back(link);
        previous = link;
    }
    world.AddForce(links.back(), {5, 0, 0}, ForceMode::Impulse);
    // The last link has just been kicked, so the chain must refuse to sleep.
    EXPECT_FALSE(world.SleepIfSettled(links, 0.01f, 1.f));
    Run(6.f);
    // Drag-free links swing for long; settle them with drag first.
    for (BodyId link : links) world.SetDrag(link, 5.f, 5.f);
    Run(4.f);
    // A true result must also mean that the links are asleep, which the loop below confirms one by
    // one.
    EXPECT_TRUE(world.SleepIfSettled(links, 0.05f, 5.f));
    for (BodyId link : links) EXPECT_TRUE(world.IsSleeping(link));
    Pose before = world.GetPose(links.back());
    Run(1.f);
    ExpectNear(world.GetPose(links.back()).position, before.position, 1e-6f);

    // Drags the anchor 1.5 units sideways in half a second. Only the anchor is touched, so the
    // wake has to travel down the joints to the last link, which trails behind it.
    for (int frame = 1; frame <= 30; ++frame) {
        world.MoveTo(anchor, {{frame * 0.05f, 5, 0}});
        world.Step(1.f / 60.f);
    }
    EXPECT_FALSE(world.IsSleeping(links.back()));
    EXPECT_GT(world.GetPose(links.back()).position.x, 0.3f);
}

TEST_F(PhysicsTest, DeadHandlesAreReportedAndHarmless) {
    BodyId body = Box({0, 0, 0});
    ColliderId collider = world.AddCollider(body, {});
    world.DestroyBody(body);
    EXPECT_FALSE(world.IsAlive(body));
    EXPECT_FALSE(world.IsAlive(collider));
    // The new body takes over the freed index, so the old handle must be told apart by more than
    // its index.
    BodyId reused = Box({1, 0, 0});
    EXPECT_EQ(reused.index, body.index);
    EXPECT_FALSE(world.IsAlive(body));

    // Four calls on dead handles follow, GetPose among them, and each must log one error. GetPose
    // still returns a pose, at the origin.
    int errors = log::ErrorCount();
    world.SetPose(body, {{9, 9, 9}});
    world.AddForce(BodyId{}, {1, 0, 0});
    world.SetColliderScale(collider, Vec3(2));
    EXPECT_EQ(world.GetPose(body).position, Vec3(0.f));
    EXPECT_EQ(log::ErrorCount(), errors + 4);
    // The stale SetPose to (9, 9, 9) must not reach the body that now has the same index.
    ExpectNear(world.GetPose(reused).position, {1, 0, 0}, 1e-6f);
}

TEST(PhysicsDeterminism, TheSameCallsGiveTheSameRunBitForBit) {
    // Each run builds a world of its own, so nothing carries over from the first to the second.
    auto run = [](std::vector<Pose>& poses, std::vector<int>& phases) {
        PhysicsWorld world;
        BodyId floor = world.CreateBody({.kind = BodyKind::Static, .pose = {{0, -0.5f, 0}}});
        world.AddCollider(floor, {.size = {20, 1, 20}});
        std::vector<BodyId> pile;
        for (int i = 0; i < 12; ++i) {
            // Bodies start 1.1 apart in height, so unit boxes and spheres do not overlap at first.
            // The small shifts in x and z and the growing turn make the pile topple into many
            // contacts.
            BodyId body =
                world.CreateBody({.pose = {{0.3f * (i % 3), 0.6f + 1.1f * i, 0.2f * (i % 2)}, Euler(0, 17.f * i, 0)}});
            world.AddCollider(body, {.shape = i % 2 ? ColliderShape::Sphere : ColliderShape::Box, .radius = 0.5f});
            pile.push_back(body);
        }
        world.SetContactListener([&](const ContactEvent& event) {
            // Packs an event into one number, so that order, phase and bodies are compared
            // together: phase 1 between bodies 0 and 3 gives 10003. Indices below 100 keep the
            // parts from mixing.
            phases.push_back(static_cast<int>(event.phase) * 10000 + static_cast<int>(event.a.index) * 100 +
                             static_cast<int>(event.b.index));
        });
        for (int i = 0; i < 180; ++i) world.Step(1.f / 60.f);
        for (BodyId body : pile) poses.push_back(world.GetPose(body));
    };
    std::vector<Pose> first, second;
    std::vector<int> firstPhases, secondPhases;
    run(first, firstPhases);
    run(second, secondPhases);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose: a tolerance would hide small differences between the runs.
        EXPECT_EQ(first[i].position, second[i].position) << i;
        EXPECT_EQ(first[i].rotation, second[i].rotation) << i;
    }
    EXPECT_EQ(firstPhases, secondPhases);
    // Two empty lists would also be equal, so contacts must really have been recorded.
    EXPECT_FALSE(firstPhases.empty());
}
