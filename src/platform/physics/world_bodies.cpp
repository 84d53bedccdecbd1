/*
 * Gives bodies their life cycle, motion and settings on top of btRigidBody. Settings are written
 * to the record's desc and then pushed to Bullet, mostly through the Apply methods, so the desc
 * stays the source from which a body can be set up again. Kinematic moves are only noted by
 * MoveTo; AimMovers and LandMovers carry them out around each Bullet step, sharing the movers list
 * and stepsLeftInCall. SweepContinuous then pulls fast dynamic bodies back to the first surface
 * they crossed. Calls that push or move a dynamic body also wake it, since Bullet does not
 * simulate a sleeping one.
 */
#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_impl.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace hearth {

using namespace physics_detail;

namespace {

btVector3 AxisFactor(std::uint8_t frozen) {
    return {frozen & kAxisX ? 0.f : 1.f, frozen & kAxisY ? 0.f : 1.f, frozen & kAxisZ ? 0.f : 1.f};
}

// The solver keeps (1 - damping)^seconds of the speed, so a rate r per second is damping 1 - e^-r.
float DampingOf(float perSecond) { return 1.f - std::exp(-std::max(0.f, perSecond)); }

}  // namespace

// Must run again whenever the mass, the kind or the shapes change, because the inertia depends on
// all three. Static and kinematic bodies get mass 0, which Bullet takes as immovable.
void PhysicsWorld::Impl::ApplyMass(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.desc.kind != BodyKind::Dynamic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        return;
    }
    // Bullet reads mass 0 as a static body, so a dynamic one keeps at least a trace. The desc is
    // left as given, and Mass still answers that value.
    float mass = std::max(body.desc.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (body.children.empty()) {
        inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    } else if (body.children.size() == 1) {
        // One shape: its own inertia is exact, where the compound's would treat it as its bounding box.
        btVector3 offset = body.compound->getChildTransform(0).getOrigin();
        body.compound->getChildShape(0)->calculateLocalInertia(mass, inertia);
        // Parallel axis theorem: the body turns about its own origin, not the shape's centre. Mass
        // 2 with an offset of (0, 3, 0) adds 18 about X and Z and nothing about Y.
        inertia += mass * btVector3(offset.y() * offset.y() + offset.z() * offset.z(),
                                    offset.x() * offset.x() + offset.z() * offset.z(),
                                    offset.x() * offset.x() + offset.y() * offset.y());
    } else {
        body.compound->calculateLocalInertia(mass, inertia);
    }
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
}

void PhysicsWorld::Impl::ApplyGravity(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.desc.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBt(settings.gravity));
    } else {
        // The flag stops Bullet from handing the world's gravity to this body when that value
        // changes. The body's own value must be cleared as well, or it keeps falling.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::Impl::ApplyContinuous(BodyRecord& body) {
    // The solver's own sweep skips compound shapes, which every body here has; the thresholds are kept on the
    // body for SweepContinuous, and the solver's sweep stays off.
    btRigidBody& rigid = *body.rigid;
    rigid.setCcdMotionThreshold(0);
    if (!body.desc.continuous || body.desc.kind != BodyKind::Dynamic || body.children.empty()) {
        body.sweepRadius = 0;
        return;
    }
    btVector3 min, max;
    body.compound->getAabb(btTransform::getIdentity(), min, max);
    btVector3 half = (max - min) * 0.5f;
    float smallest = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
    // Half sizes of 0.5, 0.1 and 0.3 give a radius of 0.08. A centred body sliding along a floor
    // thus keeps its probe clear of it. SweepContinuous divides by the same 0.8 to get the half
    // size back, so the two must change together.
    body.sweepRadius = smallest * 0.8f;
}

namespace {

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(btRigidBody& mover, btOverlappingPairCache& pairs, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), mover(mover), pairs(pairs), motion(to - from) {}

    // The user index is the body's slot, so an equal index means the mover's own. Objects without
    // contact response stop nothing, and the rest pass the same filter as ordinary contact pairs.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == mover.getUserIndex() || !object->hasContactResponse()) return false;
        return pairs.needsBroadphaseCollision(proxy, mover.getBroadphaseHandle());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Motion (0, -1, 0) against a normal of (0, 1, 0) gives -1 and counts; a wall slid along
        // gives 0 and does not. Returning before the base call leaves the closest hit so far
        // untouched.
        if (normal.dot(motion) >= 0) return 1;  // leaving a surface is no hit
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    btRigidBody& mover;
    btOverlappingPairCache& pairs;
    btVector3 motion;
};

}  // namespace

// Runs after the solver step and checks the straight path from positionBeforeStep to the present
// origin. A sphere stands in for the shape, so rotation plays no part.
void PhysicsWorld::Impl::SweepContinuous() {
    for (BodyRecord& body : bodies.items) {
        if (!body.alive || body.sweepRadius <= 0 || body.desc.kind != BodyKind::Dynamic) continue;
        btRigidBody& rigid = *body.rigid;
        btVector3 from = ToBt(body.positionBeforeStep);
        btVector3 to = rigid.getWorldTransform().getOrigin();
        // Only a step longer than the body's thinnest half can jump over something.
        if ((to - from).length() <= body.sweepRadius / 0.8f) continue;
        btSphereShape probe(body.sweepRadius);
        SweepCallback sweep(rigid, *world->getPairCache(), from, to);
        btTransform start(rigid.getWorldTransform().getRotation(), from);
        btTransform end(rigid.getWorldTransform().getRotation(), to);
        world->convexSweepTest(&probe, start, end, sweep);
        if (!sweep.hasHit()) continue;
        rigid.getWorldTransform().setOrigin(from.lerp(to, sweep.m_closestHitFraction));
        btVector3 velocity = rigid.getLinearVelocity();
        float into = velocity.dot(sweep.m_hitNormalWorld);
        // Removes only the part of the velocity going into the surface: (3, -10, 0) on a floor
        // with normal (0, 1, 0) becomes (3, 0, 0), so the body slides on instead of stopping.
        if (into < 0) rigid.setLinearVelocity(velocity - sweep.m_hitNormalWorld * into);
        world->updateSingleAabb(&rigid);
    }
}

void PhysicsWorld::Impl::ApplyKind(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    ApplyMass(body);
    // ApplyMass with mass 0 has raised the static flag, which would be wrong on a kinematic body,
    // so both kind flags are dropped and the right one is set below.
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    switch (body.desc.kind) {
        case BodyKind::Static:
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            rigid.forceActivationState(ISLAND_SLEEPING);
            break;
        case BodyKind::Kinematic:
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            rigid.forceActivationState(DISABLE_DEACTIVATION);
            break;
        case BodyKind::Dynamic:
            // The plain setActivationState would not leave DISABLE_DEACTIVATION, so a body that
            // had been kinematic could never fall asleep.
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.setDeactivationTime(0);
            break;
    }
    rigid.setCollisionFlags(flags);
    if (body.desc.kind != BodyKind::Dynamic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    rigid.setLinearFactor(AxisFactor(body.desc.freezePosition));
    rigid.setAngularFactor(AxisFactor(body.desc.freezeRotation));
    rigid.setDamping(DampingOf(body.desc.linearDrag), DampingOf(body.desc.angularDrag));
    rigid.setSleepingThresholds(settings.sleepLinearSpeed, settings.sleepAngularSpeed * kDegToRad);
    ApplyContinuous(body);
}

// Setting both transforms leaves no difference between them to be read as velocity, so the jump
// does not look like fast motion. A dynamic body's own velocity is not reset here.
void PhysicsWorld::Impl::Teleport(BodyRecord& body, const Pose& pose) {
    btTransform transform = ToBt({pose.position, glm::normalize(pose.rotation)});
    body.rigid->setWorldTransform(transform);
    body.rigid->setInterpolationWorldTransform(transform);
    world->updateSingleAabb(body.rigid);
    SyncAttached(body, true);
    WakeWithJoined(body);
}

// Reaches one joint away; bodies further down a chain wake with their island in the next step.
// kNone marks an end with no body. Static and kinematic ends are left as they are.
void PhysicsWorld::Impl::WakeWithJoined(BodyRecord& body) {
    if (body.desc.kind == BodyKind::Dynamic) body.rigid->activate(true);
    for (std::uint32_t slot : body.joints) {
        const JointRecord& joint = joints.items[slot];
        for (std::uint32_t end : {joint.body, joint.connected}) {
            if (end != kNone && bodies.items[end].desc.kind == BodyKind::Dynamic) {
                bodies.items[end].rigid->activate(true);
            }
        }
    }
}

namespace {

// The solver reads a kinematic body's velocity from its previous pose to its present one, and would have the body
// already at the end of the step, a step ahead of what it drags. A previous pose mirrored one step behind lets it
// see the coming motion while the body still stands where the step begins.
void AimAt(btCollisionObject& object, const btTransform& now, const btTransform& next) {
    btQuaternion delta = next.getRotation() * now.getRotation().inverse();
    // Mirrors next through now: at 0 with next at 0.1, behind is -0.1, and over 1/120 s Bullet
    // reads 12 units/s. A turn from 90 to 100 degrees mirrors to 80 in the same way.
    btTransform behind(delta.inverse() * now.getRotation(), now.getOrigin() * 2.f - next.getOrigin());
    object.setWorldTransform(now);
    object.setInterpolationWorldTransform(behind);
}

}  // namespace

void PhysicsWorld::Impl::AimMovers() {
    // Each fixed step of the call covers an even share of the way, so the solver sees a steady velocity.
    float share = 1.f / static_cast<float>(std::max(1, stepsLeftInCall));
    // With 4 steps in the call the shares are 1/4, 1/3, 1/2 and 1 of what remains, each a quarter
    // of the whole way.
    for (std::uint32_t slot : movers) {
        BodyRecord& body = bodies.items[slot];
        // SetPose and SetKind cancel a move by clearing hasTarget but leave the slot in the list,
        // so it has to be tested here.
        if (!body.alive || !body.hasTarget) continue;
        Pose now = ToPose(body.rigid->getWorldTransform());
        body.stepPose = share >= 1.f ? body.target
                                     : Pose{Lerp(now.position, body.target.position, share),
                                            Slerp(now.rotation, body.target.rotation, share)};
        AimAt(*body.rigid, ToBt(now), ToBt(body.stepPose));
        for (std::uint32_t collider : body.colliders) {
            const ColliderRecord& record = colliders.items[collider];
            if (!record.attached || !btRigidBody::upcast(record.attached)) continue;
            Pose child = ChildPose(record);
            AimAt(*record.attached, ToBt(Combine(now, child)), ToBt(Combine(body.stepPose, child)));
        }
        WakeWithJoined(body);
    }
}

// Bullet leaves a kinematic body where AimMovers put it, at the start of the step, so the arrival
// is written here. With both transforms equal, the body reads as still unless it is aimed again.
void PhysicsWorld::Impl::LandMovers() {
    for (std::uint32_t slot : movers) {
        BodyRecord& body = bodies.items[slot];
        if (!body.alive || !body.hasTarget) continue;
        btTransform landed = ToBt(body.stepPose);
        body.rigid->setWorldTransform(landed);
        body.rigid->setInterpolationWorldTransform(landed);
        world->updateSingleAabb(body.rigid);
        SyncAttached(body, true);
        if (stepsLeftInCall <= 1) body.hasTarget = false;
    }
    std::erase_if(movers,
                  [&](std::uint32_t slot) { return !bodies.items[slot].alive || !bodies.items[slot].hasTarget; });
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    Impl& w = *impl_;
    std::uint32_t slot = w.bodies.Add();
    BodyRecord& body = w.bodies.items[slot];
    body.desc = desc;
    body.desc.pose.rotation = glm::normalize(desc.pose.rotation);
    body.compound = new btCompoundShape(true, 0);
    body.compound->setUserPointer(&w);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.compound, btVector3(0, 0, 0));
    body.rigid = new btRigidBody(info);
    body.rigid->setUserIndex(static_cast<int>(slot));
    body.rigid->setUserIndex2(-1);
    body.rigid->setWorldTransform(ToBt(body.desc.pose));
    // A kinematic body's velocity is read from its last pose, which must not be the origin.
    body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
    w.ApplyKind(body);
    w.world->addRigidBody(body.rigid);
    // addRigidBody hands the world's gravity to a dynamic body, so this has to come after it for
    // useGravity to hold.
    w.ApplyGravity(body);
    return w.BodyIdOf(slot);
}

// Joints go first, since they refer to the body. Their loop ends only because DestroyJointSlot
// takes each one off the body's list.
void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& w = *impl_;
    BodyRecord* body = w.Body(id, "DestroyBody");
    if (!body) return;
    while (!body->joints.empty()) w.DestroyJointSlot(body->joints.back());
    w.ForgetPairsOfBody(id.index);
    // Slots are reused, so a leftover entry would point at the next body to take this one.
    std::erase(w.movers, id.index);
    // Out of the world first, so that nothing there still reads the shapes being freed.
    w.world->removeRigidBody(body->rigid);
    for (std::uint32_t slot : body->colliders) {
        w.DestroyColliderShape(w.colliders.items[slot]);
        w.colliders.Remove(slot);
    }
    delete body->rigid;
    delete body->compound;
    w.bodies.Remove(id.index);
}

bool PhysicsWorld::IsAlive(BodyId body) const { return impl_->bodies.Find(body) != nullptr; }

std::size_t PhysicsWorld::BodyCount() const { return impl_->bodies.live; }

BodyKind PhysicsWorld::Kind(BodyId id) const {
    const auto* body = impl_->Body(id, "Kind");
    return body ? body->desc.kind : BodyKind::Static;
}

// Nothing happens when the kind is the same: velocity and a pending move survive. Otherwise both
// are dropped, since only a kinematic body travels towards a target.
void PhysicsWorld::SetKind(BodyId id, BodyKind kind) {
    auto* body = impl_->Body(id, "SetKind");
    if (!body || body->desc.kind == kind) return;
    body->desc.kind = kind;
    body->hasTarget = false;
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body->rigid->clearForces();
    body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
    // Own-object colliders differ by kind (a static one never moves), so the colliders are rebuilt too.
    impl_->RebuildColliders(id.index);
    impl_->WakeWithJoined(*body);
}

Pose PhysicsWorld::GetPose(BodyId id) const {
    const auto* body = impl_->Body(id, "GetPose");
    return body ? ToPose(body->rigid->getWorldTransform()) : Pose{};
}

void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
    auto* body = impl_->Body(id, "SetPose");
    if (!body) return;
    body->hasTarget = false;
    impl_->Teleport(*body, pose);
}

// Kinematic targets are only stored, and the last one set before a step wins. Other kinds jump at
// once and keep no target.
void PhysicsWorld::MoveTo(BodyId id, const Pose& pose) {
    auto* body = impl_->Body(id, "MoveTo");
    if (!body) return;
    if (body->desc.kind != BodyKind::Kinematic) {
        impl_->Teleport(*body, pose);
        return;
    }
    if (!body->hasTarget) impl_->movers.push_back(id.index);
    body->hasTarget = true;
    body->target = {pose.position, glm::normalize(pose.rotation)};
}

void PhysicsWorld::MoveRotation(BodyId id, const Quat& rotation) {
    auto* body = impl_->Body(id, "MoveRotation");
    if (!body) return;
    // MovePosition to x = 5 followed by MoveRotation on a kinematic body therefore ends with both,
    // not with the old position.
    Vec3 position = body->hasTarget ? body->target.position : ToVec(body->rigid->getWorldTransform().getOrigin());
    MoveTo(id, {position, rotation});
}

void PhysicsWorld::MovePosition(BodyId id, Vec3 position) {
    auto* body = impl_->Body(id, "MovePosition");
    if (!body) return;
    Quat rotation = body->hasTarget ? body->target.rotation : ToQuat(body->rigid->getWorldTransform().getRotation());
    MoveTo(id, {position, rotation});
}

Vec3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const auto* body = impl_->Body(id, "LinearVelocity");
    return body ? ToVec(body->rigid->getLinearVelocity()) : Vec3(0.f);
}

Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const auto* body = impl_->Body(id, "AngularVelocity");
    return body ? ToVec(body->rigid->getAngularVelocity()) * kRadToDeg : Vec3(0.f);
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vec3 velocity) {
    auto* body = impl_->Body(id, "SetLinearVelocity");
    if (!body || body->desc.kind != BodyKind::Dynamic) return;
    // Bullet applies the factor to forces and impulses, not to a velocity set directly, so frozen
    // axes are zeroed here.
    body->rigid->setLinearVelocity(ToBt(velocity) * body->rigid->getLinearFactor());
    body->rigid->activate(true);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vec3 degreesPerSecond) {
    auto* body = impl_->Body(id, "SetAngularVelocity");
    if (!body || body->desc.kind != BodyKind::Dynamic) return;
    body->rigid->setAngularVelocity(ToBt(degreesPerSecond * kDegToRad) * body->rigid->getAngularFactor());
    body->rigid->activate(true);
}

// A force lasts for one fixed step, as Bullet clears forces at the end of each stepSimulation: 120
// N on 1 kg at 1/120 s adds 1 unit/s, however many steps the call runs. A lasting force therefore
// belongs in the fixed-step hook. Impulses change the velocity at once.
void PhysicsWorld::AddForce(BodyId id, Vec3 force, ForceMode mode) {
    auto* body = impl_->Body(id, "AddForce");
    if (!body || body->desc.kind != BodyKind::Dynamic) return;
    btRigidBody& rigid = *body->rigid;
    float mass = rigid.getMass();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass again: 3 units/s² on 2 kg is passed as 6 N and gives 3.
            rigid.applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rigid.applyCentralImpulse(ToBt(force * mass));
            break;
    }
    if (force != Vec3(0.f)) rigid.activate(true);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vec3 force, Vec3 worldPoint, ForceMode mode) {
    auto* body = impl_->Body(id, "AddForceAtPosition");
    if (!body || body->desc.kind != BodyKind::Dynamic) return;
    btRigidBody& rigid = *body->rigid;
    // Bullet wants the point relative to the centre of mass, which is the body's origin. An arm of
    // (1, 0, 0) with a force of (0, 2, 0) adds a torque of 2 about Z.
    btVector3 arm = ToBt(worldPoint) - rigid.getCenterOfMassPosition();
    float mass = rigid.getMass();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            rigid.applyForce(ToBt(force * mass), arm);
            break;
        case ForceMode::Impulse:
            rigid.applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            rigid.applyImpulse(ToBt(force * mass), arm);
            break;
    }
    if (force != Vec3(0.f)) rigid.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, Vec3 torque, ForceMode mode) {
    auto* body = impl_->Body(id, "AddTorque");
    if (!body || body->desc.kind != BodyKind::Dynamic) return;
    btRigidBody& rigid = *body->rigid;
    // The mass-free modes turn degrees into the torque that gives them, through the world inertia.
    auto inertiaTimes = [&](Vec3 degrees) {
        // Local inertia is one number per local axis, so the vector is turned into the body's
        // frame, scaled there and turned back. With inertia (2, 4, 2) and no rotation, 90
        // degrees/s about Y is 1.571 rad/s and needs 6.283.
        btMatrix3x3 basis = rigid.getWorldTransform().getBasis();
        btVector3 local = basis.transpose() * ToBt(degrees * kDegToRad);
        btVector3 inertia = rigid.getLocalInertia();
        return basis * (local * inertia);
    };
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            rigid.applyTorque(inertiaTimes(torque));
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            rigid.applyTorqueImpulse(inertiaTimes(torque));
            break;
    }
    if (torque != Vec3(0.f)) rigid.activate(true);
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    auto* body = impl_->Body(id, "SetMass");
    if (!body) return;
    body->desc.mass = mass;
    impl_->ApplyMass(*body);
}

float PhysicsWorld::Mass(BodyId id) const {
    const auto* body = impl_->Body(id, "Mass");
    return body ? body->desc.mass : 0.f;
}

void PhysicsWorld::SetDrag(BodyId id, float linearPerSecond, float angularPerSecond) {
    auto* body = impl_->Body(id, "SetDrag");
    if (!body) return;
    body->desc.linearDrag = linearPerSecond;
    body->desc.angularDrag = angularPerSecond;
    // A drag of 0.5 gives damping of about 0.39, so 61 % of the speed is left after a second,
    // whatever the step length. Negative drag counts as 0.
    body->rigid->setDamping(DampingOf(linearPerSecond), DampingOf(angularPerSecond));
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    auto* body = impl_->Body(id, "SetUseGravity");
    if (!body) return;
    body->desc.useGravity = useGravity;
    impl_->ApplyGravity(*body);
    if (body->desc.kind == BodyKind::Dynamic) body->rigid->activate(true);
}

void PhysicsWorld::SetFreeze(BodyId id, std::uint8_t positionAxes, std::uint8_t rotationAxes) {
    auto* body = impl_->Body(id, "SetFreeze");
    if (!body) return;
    body->desc.freezePosition = positionAxes;
    body->desc.freezeRotation = rotationAxes;
    btRigidBody& rigid = *body->rigid;
    rigid.setLinearFactor(AxisFactor(positionAxes));
    rigid.setAngularFactor(AxisFactor(rotationAxes));
    // The factors hold back only new pushes, so speed already present on a frozen axis is removed:
    // freezing X turns (3, 1, 0) into (0, 1, 0).
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
}

void PhysicsWorld::SetContinuous(BodyId id, bool continuous) {
    auto* body = impl_->Body(id, "SetContinuous");
    if (!body) return;
    body->desc.continuous = continuous;
    impl_->ApplyContinuous(*body);
}

void PhysicsWorld::SetUserData(BodyId id, std::uint64_t userData) {
    if (auto* body = impl_->Body(id, "SetUserData")) body->desc.userData = userData;
}

std::uint64_t PhysicsWorld::UserData(BodyId id) const {
    const auto* body = impl_->Body(id, "UserData");
    return body ? body->desc.userData : 0;
}

void PhysicsWorld::WakeUp(BodyId id) {
    auto* body = impl_->Body(id, "WakeUp");
    if (body && body->desc.kind == BodyKind::Dynamic) body->rigid->activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
    auto* body = impl_->Body(id, "Sleep");
    if (!body || body->desc.kind != BodyKind::Dynamic) return;
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body->rigid->setActivationState(ISLAND_SLEEPING);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const auto* body = impl_->Body(id, "IsSleeping");
    // Static bodies hold the same activation state, so the kind is tested too.
    return body && body->desc.kind == BodyKind::Dynamic && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

// A dead handle or a dynamic body above a limit answers false and puts none to sleep; a speed
// equal to the limit still passes. Other kinds are passed over, and an empty list answers true.
bool PhysicsWorld::SleepIfSettled(std::span<const BodyId> ids, float maxLinearSpeed, float maxAngularSpeed) {
    float maxAngular = maxAngularSpeed * kDegToRad;
    for (BodyId id : ids) {
        const auto* body = impl_->Body(id, "SleepIfSettled");
        if (!body) return false;
        if (body->desc.kind != BodyKind::Dynamic) continue;
        if (body->rigid->getLinearVelocity().length() > maxLinearSpeed) return false;
        if (body->rigid->getAngularVelocity().length() > maxAngular) return false;
    }
    // All at once: one awake body in an island would wake the rest at the next step.
    for (BodyId id : ids) Sleep(id);
    return true;
}

}  // namespace hearth
