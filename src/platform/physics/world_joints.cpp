/*
 * Holds a body to another body, or to the world, with a Bullet six-axis constraint, and pulls
 * joints that have drifted apart back together. CreateJoint takes both joint frames from the
 * bodies' present poses, sets the limits and enters the slot in the lists of the bodies it joins;
 * DestroyJointSlot takes the same entries out again. ProjectJoints walks projectedJoints, which
 * CreateJoint fills in creation order, and corrects the pose of one dynamic body per joint
 * directly.
 */
#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_impl.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace hearth {

using namespace physics_detail;

namespace {

/// The joint frame in the body's space: x along axis, y along the secondary axis made square to it.
Quat AxesRotation(Vec3 axis, Vec3 secondary) {
    Vec3 x = Normalized(axis);
    if (x == Vec3(0.f)) x = kRight;
    Vec3 y = secondary - x * glm::dot(secondary, x);
    // A secondary axis parallel to x leaves nothing to square up, and normalizing it would divide
    // by zero. Up less its part along x then serves, or forward when x is nearly vertical: axis
    // and secondary both (0, 1, 0) give y = kForward.
    if (glm::length(y) < 1e-5f) y = std::abs(x.y) < 0.9f ? kUp - x * x.y : kForward - x * x.z;
    y = glm::normalize(y);
    Vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(Mat3(x, y, z)));
}

// Axes 0 to 2 are linear and 3 to 5 angular, in radians. Bullet reads equal limits as locked and a
// low limit above the high one as free, hence the 1, -1 for Free.
void SetAxis(btGeneric6DofSpring2Constraint& constraint, int axis, JointMotion motion, float low, float high,
             float bounce) {
    switch (motion) {
        case JointMotion::Locked:
            constraint.setLimit(axis, 0, 0);
            break;
        case JointMotion::Free:
            constraint.setLimit(axis, 1, -1);
            break;
        case JointMotion::Limited:
            // Sorted, because a reversed pair such as 30 and -10 would otherwise mean a free axis.
            constraint.setLimit(axis, std::min(low, high), std::max(low, high));
            constraint.setBounce(axis, std::clamp(bounce, 0.f, 1.f));
            break;
    }
}

// An angular range that reaches a half turn no longer limits anything.
JointMotion AngularMotion(JointMotion motion, float low, float high) {
    return motion == JointMotion::Limited && low <= -180.f && high >= 180.f ? JointMotion::Free : motion;
}

}  // namespace

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
    Impl& w = *impl_;
    BodyRecord* body = w.Body(desc.body, "CreateJoint");
    if (!body) return {};
    BodyRecord* connected = nullptr;
    if (!desc.connected.IsEmpty()) {
        connected = w.Body(desc.connected, "CreateJoint (connected)");
        if (!connected) return {};
        if (connected == body) {
            log::Error("physics: a joint cannot hold a body to itself");
            return {};
        }
    }

    // No slot is taken until both handles have passed, so a failed call leaves nothing behind.
    std::uint32_t slot = w.joints.Add();
    JointRecord& joint = w.joints.items[slot];
    joint.desc = desc;
    joint.body = desc.body.index;
    joint.connected = connected ? desc.connected.index : kNone;

    // Both frames are taken from the poses now, so that this pose is the joint's rest.
    Pose poseA = ToPose(body->rigid->getWorldTransform());
    Pose poseB = connected ? ToPose(connected->rigid->getWorldTransform()) : Pose{};
    joint.frameA = {desc.anchor, AxesRotation(desc.axis, desc.secondaryAxis)};
    // The body's joint frame carried into the connected body's space. Without rotation, a body at
    // x = 5 with its anchor at 1 and a connected body at 2 give 5 + 1 - 2 = 4.
    joint.frameB = Combine(Invert(poseB), Combine(poseA, joint.frameA));
    // Only the position is replaced. The rotation still comes from the present poses, so the
    // anchors may start apart while the axes start aligned.
    if (!desc.autoConnectedAnchor) joint.frameB.position = desc.connectedAnchor;

    btRigidBody& rigidB = connected ? *connected->rigid : btTypedConstraint::getFixedBody();
    auto* constraint =
        new btGeneric6DofSpring2Constraint(*body->rigid, rigidB, ToBt(joint.frameA), ToBt(joint.frameB), RO_XYZ);
    float linear = std::abs(desc.linearLimit.limit);
    SetAxis(*constraint, 0, desc.linearX, -linear, linear, desc.linearLimit.bounciness);
    SetAxis(*constraint, 1, desc.linearY, -linear, linear, desc.linearLimit.bounciness);
    SetAxis(*constraint, 2, desc.linearZ, -linear, linear, desc.linearLimit.bounciness);
    float lowX = std::clamp(desc.lowAngularXLimit.limit, -180.f, 180.f);
    float highX = std::clamp(desc.highAngularXLimit.limit, -180.f, 180.f);
    // Y and Z swing evenly to both sides, unlike X with its separate ends. Y stops at 90 degrees
    // because the middle angle of the XYZ order covers only a quarter turn each way.
    float limitY = std::min(std::abs(desc.angularYLimit.limit), 90.f);
    float limitZ = std::min(std::abs(desc.angularZLimit.limit), 180.f);
    SetAxis(*constraint, 3, AngularMotion(desc.angularX, lowX, highX), lowX * kDegToRad, highX * kDegToRad,
            std::max(desc.lowAngularXLimit.bounciness, desc.highAngularXLimit.bounciness));
    SetAxis(*constraint, 4, desc.angularY, -limitY * kDegToRad, limitY * kDegToRad, desc.angularYLimit.bounciness);
    SetAxis(*constraint, 5, AngularMotion(desc.angularZ, -limitZ, limitZ), -limitZ * kDegToRad, limitZ * kDegToRad,
            desc.angularZLimit.bounciness);
    for (int axis = 0; axis < 6; ++axis) {
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, std::clamp(w.settings.jointStiffness, 0.f, 1.f), axis);
    }
    joint.constraint = constraint;
    // False tells Bullet not to switch off collision between the two bodies; the noCollide lists
    // below carry that rule instead.
    w.world->addConstraint(constraint, false);

    body->joints.push_back(slot);
    if (connected) {
        connected->joints.push_back(slot);
        if (!desc.enableCollision) {
            body->noCollide.push_back(joint.connected);
            connected->noCollide.push_back(joint.body);
            w.RefreshPairs(*body);
        }
    }
    if (desc.projection != JointProjection::None) w.projectedJoints.push_back(slot);
    // Runs after the joint lists are filled, so that the connected body counts as joined and wakes
    // too.
    w.WakeWithJoined(*body);
    return w.joints.IdOf<JointId>(slot);
}

// The slot must be live, as nothing here checks it. The constraint leaves the world before it is
// deleted, because the world holds a bare pointer to it.
void PhysicsWorld::Impl::DestroyJointSlot(std::uint32_t slot) {
    JointRecord& joint = joints.items[slot];
    world->removeConstraint(joint.constraint);
    delete joint.constraint;
    BodyRecord& body = bodies.items[joint.body];
    std::erase(body.joints, slot);
    if (joint.connected != kNone) {
        BodyRecord& connected = bodies.items[joint.connected];
        std::erase(connected.joints, slot);
        // The same condition under which CreateJoint added the entries, so both searches find one;
        // erasing at end() would be undefined.
        if (!joint.desc.enableCollision) {
            // One entry per joint, so that a second joint between the same pair keeps them apart.
            body.noCollide.erase(std::find(body.noCollide.begin(), body.noCollide.end(), joint.connected));
            connected.noCollide.erase(std::find(connected.noCollide.begin(), connected.noCollide.end(), joint.body));
            RefreshPairs(body);
        }
        // The joint is already off both lists, so each end is woken by its own call.
        WakeWithJoined(connected);
    }
    WakeWithJoined(body);
    std::erase(projectedJoints, slot);
    // Last, since Remove resets the record that joint still refers to. It also raises the
    // generation, which makes old handles dead.
    joints.Remove(slot);
}

void PhysicsWorld::DestroyJoint(JointId id) {
    if (!impl_->joints.Find(id)) {
        log::Error("physics: DestroyJoint on a dead or empty joint ({}:{})", id.index, id.generation);
        return;
    }
    impl_->DestroyJointSlot(id.index);
}

bool PhysicsWorld::IsAlive(JointId joint) const { return impl_->joints.Find(joint) != nullptr; }

// The full distance between the anchors, including travel that a Limited or Free axis allows, so
// an intact joint may show a gap. A dead handle also gives 0, after logging.
float PhysicsWorld::JointGap(JointId id) const {
    const JointRecord* joint = impl_->joints.Find(id);
    if (!joint) {
        log::Error("physics: JointGap on a dead or empty joint ({}:{})", id.index, id.generation);
        return 0.f;
    }
    Pose poseA = ToPose(impl_->bodies.items[joint->body].rigid->getWorldTransform());
    Pose poseB =
        joint->connected == kNone ? Pose{} : ToPose(impl_->bodies.items[joint->connected].rigid->getWorldTransform());
    return glm::distance(Combine(poseA, joint->frameA).position, Combine(poseB, joint->frameB).position);
}

void PhysicsWorld::Impl::ProjectJoints() {
    for (std::uint32_t slot : projectedJoints) {
        const JointRecord& joint = joints.items[slot];
        BodyRecord& a = bodies.items[joint.body];
        BodyRecord* b = joint.connected == kNone ? nullptr : &bodies.items[joint.connected];
        // Only one end is moved: the body itself if it is dynamic, otherwise the connected one.
        bool moveA = a.desc.kind == BodyKind::Dynamic;
        bool moveB = !moveA && b && b->desc.kind == BodyKind::Dynamic;
        if (!moveA && !moveB) continue;

        Pose poseA = ToPose(a.rigid->getWorldTransform());
        Pose poseB = b ? ToPose(b->rigid->getWorldTransform()) : Pose{};
        Pose frameA = Combine(poseA, joint.frameA);
        Pose frameB = Combine(poseB, joint.frameB);
        // Refers to the moving end, so that a new rotation reaches the frames when they are
        // combined again.
        Pose& pose = moveA ? poseA : poseB;
        bool changed = false;

        // Turn first, since turning moves the anchor that the position is then judged by.
        if (joint.desc.projection == JointProjection::PositionAndRotation &&
            joint.desc.angularX == JointMotion::Locked && joint.desc.angularY == JointMotion::Locked &&
            joint.desc.angularZ == JointMotion::Locked &&
            Angle(frameA.rotation, frameB.rotation) > joint.desc.projectionAngle) {
            // Solves "body rotation * local frame = other frame" for the body rotation, which is
            // why the local frame's inverse stands on the right.
            pose.rotation = moveA ? glm::normalize(frameB.rotation * glm::inverse(joint.frameA.rotation))
                                  : glm::normalize(frameA.rotation * glm::inverse(joint.frameB.rotation));
            frameA = Combine(poseA, joint.frameA);
            frameB = Combine(poseB, joint.frameB);
            changed = true;
        }

        // Drift is the part of the anchors' gap that the joint's linear motions do not allow.
        Vec3 local = glm::inverse(frameA.rotation) * (frameB.position - frameA.position);
        float limit = std::abs(joint.desc.linearLimit.limit);
        JointMotion motions[3] = {joint.desc.linearX, joint.desc.linearY, joint.desc.linearZ};
        Vec3 drift{0.f};
        for (int i = 0; i < 3; ++i) {
            if (motions[i] == JointMotion::Locked) drift[i] = local[i];
            // With a limit of 0.5, an offset of 0.8 drifts by 0.3 and one of -0.8 by -0.3; a Free
            // axis keeps its 0.
            if (motions[i] == JointMotion::Limited) drift[i] = local[i] - std::clamp(local[i], -limit, limit);
        }
        Vec3 worldDrift = frameA.rotation * drift;
        float gap = glm::length(worldDrift);
        BodyRecord& mover = moveA ? a : *b;
        // The projection distance only decides whether to act. Once it is passed the whole drift
        // is removed, not just the excess.
        if (gap > joint.desc.projectionDistance) {
            Vec3 shift = moveA ? worldDrift : -worldDrift;
            pose.position += shift;
            // Keep no speed away from the joint, so the body does not spring back out.
            Vec3 direction = shift / gap;
            btVector3 velocity = mover.rigid->getLinearVelocity();
            float along = velocity.dot(ToBt(direction));
            // A shift direction of (1, 0, 0) and a velocity of (-3, 2, 0) give along = -3, and (0,
            // 2, 0) is left.
            if (along < 0) mover.rigid->setLinearVelocity(velocity - ToBt(direction) * along);
            changed = true;
        }
        if (!changed) continue;
        mover.rigid->setWorldTransform(ToBt(pose));
        // The pose was set outside the solver's own step, so the broadphase box and the body's
        // own-object colliders are brought along here.
        world->updateSingleAabb(mover.rigid);
        SyncAttached(mover, false);
    }
}

}  // namespace hearth
