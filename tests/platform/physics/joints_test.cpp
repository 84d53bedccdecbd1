/*
 * Checks joints by the poses and gaps they leave after stepping: locked and limited motion, the
 * pose a joint rests at, collision between joined bodies, projection, and removal. HangChain
 * builds a row of jointed links for the tests that need several joints, and WidestGap reduces such
 * a chain to its worst joint. Tests that loop over cases make a new local world for each one, so
 * no motion carries over from the case before.
 */
#include "physics_fixture.h"

#include "platform/math/math.h"

#include <algorithm>
#include <vector>

using namespace hearth;
using hearth::testing::ExpectNear;
using hearth::testing::PhysicsTest;

namespace {

// Distance between the centres of neighbouring links. The link boxes are 0.9 of it, so 0.01 units
// stay free between two of them when the chain hangs straight.
constexpr float kLink = 0.1f;

/// Links hang down from a kinematic anchor, each jointed to the one above with locked offsets and a little swing.
struct Chain {
    BodyId anchor;
    std::vector<BodyId> links;
    std::vector<JointId> joints;
};

// Link i starts at y = 10 - 0.1 * i, and its joint anchor sits half a link above its centre,
// midway to the body above: for i = 1 that is 9.95, the underside of the anchor's box. The chain
// therefore starts with no gap to close. joints[k] holds links[k] to links[k - 1], and joints[0]
// holds links[0] to the anchor; the removal test depends on this order.
Chain HangChain(PhysicsWorld& world, int count, float swingDegrees = 10.f) {
    Chain chain;
    chain.anchor = world.CreateBody({.kind = BodyKind::Kinematic, .pose = {{0, 10, 0}}});
    world.AddCollider(chain.anchor, {.size = Vec3(kLink)});
    BodyId previous = chain.anchor;
    for (int i = 1; i <= count; ++i) {
        BodyId link =
            world.CreateBody({.pose = {{0, 10 - kLink * i, 0}}, .mass = 0.1f, .linearDrag = 2.f, .angularDrag = 2.f});
        world.AddCollider(link, {.size = Vec3(kLink * 0.9f)});
        chain.joints.push_back(world.CreateJoint({.body = link,
                                                  .connected = previous,
                                                  .anchor = {0, kLink * 0.5f, 0},
                                                  .linearX = JointMotion::Locked,
                                                  .linearY = JointMotion::Locked,
                                                  .linearZ = JointMotion::Locked,
                                                  .angularX = JointMotion::Limited,
                                                  .angularY = JointMotion::Limited,
                                                  .angularZ = JointMotion::Limited,
                                                  .lowAngularXLimit = {-swingDegrees},
                                                  .highAngularXLimit = {swingDegrees},
                                                  .angularYLimit = {swingDegrees},
                                                  .angularZLimit = {swingDegrees}}));
        chain.links.push_back(link);
        previous = link;
    }
    return chain;
}

// Takes the maximum rather than a mean, so a single stretched joint can't hide among tight ones. A
// chain without joints gives 0.
float WidestGap(const PhysicsWorld& world, const Chain& chain) {
    float widest = 0;
    for (JointId joint : chain.joints) widest = std::max(widest, world.JointGap(joint));
    return widest;
}

/// Signed turn about x of a rotation that turns about x only.
float TurnAboutX(const Quat& rotation) { return 2.f * std::atan2(rotation.x, rotation.w) * kRadToDeg; }

}  // namespace

TEST_F(PhysicsTest, HangingChainHoldsTogetherWhileItsAnchorSwingsAndThenHangsStraight) {
    Chain chain = HangChain(world, 12);
    float widest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // The target is set anew before every step. The sine starts at 0, so the first move does
        // not jerk the chain.
        world.MoveTo(chain.anchor, {{0.4f * std::sin(frame * 0.063f), 10, 0}});  // up to 1.5 units/s
        world.Step(1.f / 60.f);
        widest = std::max(widest, WidestGap(world, chain));
    }
    EXPECT_LT(widest, 0.1f * kLink);
    // Read after the swing, because the sine leaves the anchor off centre. The last link should
    // come to rest 12 * 0.1 = 1.2 units below this point, wherever that is.
    Vec3 top = world.GetPose(chain.anchor).position;
    Run(6.f);
    EXPECT_LT(WidestGap(world, chain), 0.01f * kLink);
    ExpectNear(world.GetPose(chain.links.back()).position, top - Vec3(0, 12 * kLink, 0), 0.02f);
}

TEST_F(PhysicsTest, AngularLimitsHoldUnderTorqueInBothDirections) {
    struct Case {
        float low, high, torque, expected;
    };
    // The sign of the torque picks the limit that is tested: with limits -10 and 40, a torque of 5
    // must stop at 40 and one of -5 at -10. Unequal limits would expose swapped or mirrored ones.
    for (auto [low, high, torque, expected] : {Case{-10, 40, 5, 40}, Case{-10, 40, -5, -10}, Case{-30, 30, 5, 30}}) {
        PhysicsWorld local({.gravity = {0, 0, 0}});
        BodyId body = local.CreateBody({.angularDrag = 0.f});
        local.AddCollider(body, {});
        local.CreateJoint({.body = body,
                           .linearX = JointMotion::Locked,
                           .linearY = JointMotion::Locked,
                           .linearZ = JointMotion::Locked,
                           .angularX = JointMotion::Limited,
                           .angularY = JointMotion::Locked,
                           .angularZ = JointMotion::Locked,
                           .lowAngularXLimit = {low},
                           .highAngularXLimit = {high}});
        float extreme = 0;
        for (int i = 0; i < 120; ++i) {
            local.AddTorque(body, {torque, 0, 0});
            local.Step(1.f / 60.f);
            // Reading the turn about x alone is enough because y and z are locked. At 40 degrees
            // the quaternion has x = sin 20 and w = cos 20, so atan2 gives 20 and doubling gives
            // 40.
            float turn = TurnAboutX(local.GetPose(body).rotation);
            // Keeps the furthest turn of the whole run, not the last one, so a body that shoots
            // past its limit and swings back still fails. Starting from 0 is right because each
            // case starts unturned, between its limits.
            extreme = torque > 0 ? std::max(extreme, turn) : std::min(extreme, turn);
        }
        EXPECT_NEAR(extreme, expected, 1.5f) << low << ".." << high << " torque " << torque;
        ExpectNear(local.GetPose(body).position, Vec3(0.f), 1e-3f);
    }
}

TEST_F(PhysicsTest, JointRestsAtThePoseItWasMadeIn) {
    // Made with the body turned and away from the world anchor: that pose is kept, not pulled to zero.
    BodyId body = world.CreateBody({.pose = {{2, 3, 4}, Euler(0, 0, 30)}, .useGravity = false});
    world.AddCollider(body, {});
    JointId joint = world.CreateJoint({.body = body,
                                       .anchor = {0, 1, 0},
                                       .linearX = JointMotion::Locked,
                                       .linearY = JointMotion::Locked,
                                       .linearZ = JointMotion::Locked,
                                       .angularX = JointMotion::Locked,
                                       .angularY = JointMotion::Locked,
                                       .angularZ = JointMotion::Locked});
    // Gravity comes on only once the joint exists, so from the first step the joint alone carries
    // the body, and any sag shows up in the checks below.
    world.SetUseGravity(body, true);
    Run(1.f);
    Pose pose = world.GetPose(body);
    ExpectNear(pose.position, {2, 3, 4}, 0.01f);
    EXPECT_LT(Angle(pose.rotation, Euler(0, 0, 30)), 0.5f);
    EXPECT_LT(world.JointGap(joint), 0.01f);
}

// The two boxes start half a unit apart and overlap. Without gravity or locked motions only a
// contact between them can push them apart, so the distance tells whether the pair collides: it
// stays at 0.5 when collision is off and grows to nearly a full box width when it is on.
TEST_F(PhysicsTest, CollisionBetweenJoinedBodiesFollowsTheJoint) {
    for (bool enableCollision : {false, true}) {
        PhysicsWorld local({.gravity = {0, 0, 0}});
        BodyId a = local.CreateBody({});
        BodyId b = local.CreateBody({.pose = {{0.5f, 0, 0}}});
        local.AddCollider(a, {});
        local.AddCollider(b, {});
        local.CreateJoint({.body = b, .connected = a, .enableCollision = enableCollision});
        for (int i = 0; i < 30; ++i) local.Step(1.f / 60.f);
        float apart = glm::distance(local.GetPose(a).position, local.GetPose(b).position);
        if (enableCollision) {
            EXPECT_GT(apart, 0.9f);
        } else {
            EXPECT_NEAR(apart, 0.5f, 1e-3f);
        }
    }
}

TEST_F(PhysicsTest, ProjectionPullsADriftedLinkBack) {
    for (JointProjection projection :
         {JointProjection::None, JointProjection::Position, JointProjection::PositionAndRotation}) {
        SCOPED_TRACE(static_cast<int>(projection));
        PhysicsWorld local;
        BodyId anchor = local.CreateBody({.kind = BodyKind::Kinematic, .pose = {{0, 5, 0}}});
        BodyId link = local.CreateBody({.pose = {{0, 4, 0}}});
        local.AddCollider(link, {.size = Vec3(0.5f)});
        JointId joint = local.CreateJoint({.body = link,
                                           .connected = anchor,
                                           .anchor = {0, 1, 0},
                                           .linearX = JointMotion::Locked,
                                           .linearY = JointMotion::Locked,
                                           .linearZ = JointMotion::Locked,
                                           .angularX = JointMotion::Locked,
                                           .angularY = JointMotion::Locked,
                                           .angularZ = JointMotion::Locked,
                                           .projection = projection,
                                           .projectionDistance = 0.05f,
                                           .projectionAngle = 5.f});
        // At rest the link's anchor point, one unit above its centre, meets the kinematic body at
        // y = 5. This jump turns the link by 90 degrees and leaves the two points more than 2
        // units apart, far beyond both projection tolerances.
        local.SetPose(link, {{3, 4, 0}, Euler(0, 0, 90)});
        // One short step keeps the modes apart: without projection the gap is still over 0.5
        // afterwards, so a small gap here must come from projection. The limits checked below are
        // the joint's own projectionDistance and projectionAngle.
        local.Step(1.f / 120.f);
        // The joint was made with the link unturned, so the angle to identity is the rotation
        // error left over.
        float turned = Angle(local.GetPose(link).rotation, kIdentity);
        if (projection == JointProjection::None) {
            EXPECT_GT(local.JointGap(joint), 0.5f);
        } else {
            EXPECT_LT(local.JointGap(joint), 0.05f);
        }
        if (projection == JointProjection::PositionAndRotation) {
            EXPECT_LT(turned, 5.f);
        } else {
            EXPECT_GT(turned, 20.f);
        }
    }
}

TEST_F(PhysicsTest, RemovingJointsFreesTheirBodies) {
    Chain chain = HangChain(world, 3);
    Run(0.5f);
    // This is the joint to the anchor, so the whole chain falls, still linked together. The first
    // link started at 9.9.
    world.DestroyJoint(chain.joints[0]);
    EXPECT_FALSE(world.IsAlive(chain.joints[0]));
    Run(0.5f);
    EXPECT_LT(world.GetPose(chain.links[0]).position.y, 9.f);

    // Removing a body takes its joints with it.
    world.DestroyBody(chain.links[1]);
    // The middle link belongs to two joints, its own to the link above and that of the link below,
    // and both handles must die with it.
    EXPECT_FALSE(world.IsAlive(chain.joints[1]));
    EXPECT_FALSE(world.IsAlive(chain.joints[2]));
    // Nothing is checked after this; the world only has to step with the bodies that are left.
    Run(0.1f);
}
