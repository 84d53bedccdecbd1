/*
 * Checks what the physics world tells its contact and trigger listeners while it steps. Each test
 * builds a small scene in the fixture's world, registers a listener that stores or counts events,
 * advances time with Run or Step, and compares phases, ids and counts. The last two tests change
 * the world from inside a listener, which sets the rule that a callback may destroy bodies, joints
 * and colliders, even those its own event names.
 */
#include "physics_fixture.h"

#include <map>
#include <vector>

using namespace hearth;
using hearth::testing::PhysicsTest;

TEST_F(PhysicsTest, ContactBeginsOnceStaysAndEnds) {
    BodyId floor = Floor();
    BodyId box = Box({0, 1, 0});
    std::vector<ContactEvent> events;
    world.SetContactListener([&](const ContactEvent& event) { events.push_back(event); });
    Run(1.f);
    ASSERT_FALSE(events.empty());
    // This refers into the vector, so it is good only until the events are cleared below, and no
    // step may run in between, because a push could move the storage.
    const ContactEvent& first = events.front();
    EXPECT_EQ(first.phase, ContactPhase::Begin);
    EXPECT_EQ(first.a, floor);  // the lower slot comes first
    EXPECT_EQ(first.b, box);
    ASSERT_FALSE(first.points.empty());
    // The normal pushes a (the floor) away from the box: downward.
    EXPECT_NEAR(first.points[0].normal.y, -1.f, 1e-3f);
    EXPECT_EQ(first.points[0].colliderA, floorCollider);
    EXPECT_LT(first.impulse.y, 0.f);
    EXPECT_GT(first.relativeVelocity.y, 3.f);  // the box came down at about 4.4 units/s
    int begins = 0, stays = 0;
    for (const auto& event : events) {
        begins += event.phase == ContactPhase::Begin;
        stays += event.phase == ContactPhase::Stay;
    }
    EXPECT_EQ(begins, 1);
    EXPECT_GT(stays, 50);

    events.clear();
    // The jump parts the pair at once, so the very next step has to open with End.
    world.SetPose(box, {{0, 5, 0}});
    world.Step(1.f / 60.f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().phase, ContactPhase::End);
    EXPECT_TRUE(events.front().points.empty());
}

TEST_F(PhysicsTest, TriggerOnAChildColliderReportsEnterAndExitOnce) {
    BodyId gate = world.CreateBody({.kind = BodyKind::Static});
    world.AddCollider(gate, {.size = Vec3(4)});  // a solid collider of the same body, far to the side
    world.SetPose(gate, {{10, 0, 0}});
    // The gate stands at x = 10, and the offset of -10 brings the trigger back under the ball. It
    // spans y from -0.25 to 0.25, so a ball of radius 0.2 touches it while its centre lies between
    // 0.45 and -0.45.
    ColliderId trigger = world.AddCollider(gate, {.position = {-10, 0, 0}, .size = {2, 0.5f, 2}, .trigger = true});
    BodyId ball = world.CreateBody({.pose = {{0, 3, 0}}});
    ColliderId ballCollider = world.AddCollider(ball, {.shape = ColliderShape::Sphere, .radius = 0.2f});

    std::map<TriggerPhase, int> count;
    world.SetTriggerListener([&](const TriggerEvent& event) {
        EXPECT_EQ(event.trigger, trigger);
        EXPECT_EQ(event.triggerBody, gate);
        EXPECT_EQ(event.other, ballCollider);
        EXPECT_EQ(event.otherBody, ball);
        if (event.phase == TriggerPhase::Enter) EXPECT_EQ(count[TriggerPhase::Exit], 0);
        ++count[event.phase];
    });
    Run(1.5f);
    EXPECT_EQ(count[TriggerPhase::Enter], 1);
    EXPECT_GT(count[TriggerPhase::Stay], 0);
    EXPECT_EQ(count[TriggerPhase::Exit], 1);
    EXPECT_LT(world.GetPose(ball).position.y, -2.f);  // a trigger does not hold anything up
}

TEST_F(PhysicsTest, ListenersMayRemoveTheBodiesOfTheirOwnEvents) {
    Floor();
    std::vector<BodyId> boxes{Box({0, 1, 0}), Box({3, 1, 0}), Box({-3, 1, 0})};
    JointId joint = world.CreateJoint({.body = boxes[2], .connected = boxes[1]});
    BodyId spawned;
    int begins = 0;
    world.SetContactListener([&](const ContactEvent& event) {
        if (event.phase != ContactPhase::Begin) return;
        // The three boxes land in the same step; the first report removes them all, their joint included, and
        // adds a new box. The two other reports of that step name dead bodies and are skipped.
        if (++begins == 1) {
            world.DestroyJoint(joint);
            for (BodyId box : boxes) world.DestroyBody(box);
            spawned = Box({0, 1, 0});
        }
    });
    Run(1.5f);
    // One Begin comes from the first box reported, the other from the spawned box, which lands
    // later and finds the counter past 1, so nothing is removed again.
    EXPECT_EQ(begins, 2);
    for (BodyId box : boxes) EXPECT_FALSE(world.IsAlive(box));
    EXPECT_NEAR(world.GetPose(spawned).position.y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ColliderRemovedInsideItsTriggerReportIsSafe) {
    BodyId zone = world.CreateBody({.kind = BodyKind::Static});
    world.AddCollider(zone, {.size = Vec3(2), .trigger = true});
    BodyId ball = world.CreateBody({.pose = {{0, 2, 0}}});
    world.AddCollider(ball, {.shape = ColliderShape::Sphere, .radius = 0.2f});
    // This second sphere rides 0.5 above the first. The lower one enters first, and its report
    // removes both it and the trigger, so the upper one finds nothing to enter and the count stays
    // at 1.
    world.AddCollider(ball, {.shape = ColliderShape::Sphere, .position = {0, 0.5f, 0}, .radius = 0.2f});
    int enters = 0;
    world.SetTriggerListener([&](const TriggerEvent& event) {
        if (event.phase != TriggerPhase::Enter) return;
        ++enters;
        world.RemoveCollider(event.other);
        world.RemoveCollider(event.trigger);
    });
    Run(1.f);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(world.IsAlive(ball));
}
