/*
 * Builds and tears down a Bullet world, converts between the engine's math types and Bullet's, and
 * drives time. Step turns elapsed seconds into a whole number of fixed steps through an
 * accumulator, and StepOnce runs one of them: hook, kinematic aiming, the Bullet step, then the
 * corrections and the event dispatch. Body records carry state between these phases, such as the
 * position before the step and the flag that ForEachMovedBody reads. Handles are looked up through
 * Body and Collider, which log a dead one and answer null.
 */
#include "platform/physics/physics_world.h"

#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/physics/world_impl.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace hearth {

namespace physics_detail {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// The Quat constructor takes w first, while btQuaternion takes it last.
Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
Pose ToPose(const btTransform& transform) { return {ToVec(transform.getOrigin()), ToQuat(transform.getRotation())}; }
// Places the child inside the parent's frame. A parent at (10, 0, 0) turned 90 degrees about Y
// puts a child at (0, 0, 1) at (11, 0, 0). Normalizing keeps rounding errors from building up over
// repeated products.
Pose Combine(const Pose& parent, const Pose& child) {
    return {parent.position + parent.rotation * child.position, glm::normalize(parent.rotation * child.rotation)};
}
Pose Invert(const Pose& pose) {
    Quat inverse = glm::inverse(pose.rotation);
    return {inverse * -pose.position, inverse};
}

void InstallSolverCallbacks();
btOverlapFilterCallback* MakePairFilter(PhysicsWorld::Impl& impl);

}  // namespace physics_detail

using namespace physics_detail;

PhysicsWorld::Impl::Impl(const WorldSettings& initial) : settings(initial) {
    configuration = new btDefaultCollisionConfiguration();
    dispatcher = new btCollisionDispatcher(configuration);
    broadphase = new btDbvtBroadphase();
    solver = new btSequentialImpulseConstraintSolver();
    world = new btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration);
    pairFilter = MakePairFilter(*this);
    // This callback replaces Bullet's own group and mask test for pairs, and SweepCallback asks it
    // too.
    world->getPairCache()->setOverlapFilterCallback(pairFilter);
    world->setGravity(ToBt(settings.gravity));
    world->getSolverInfo().m_numIterations = std::max(1, settings.solverIterations);
    // A global of Bullet: the world constructed last sets it for all.
    gDeactivationTime = settings.sleepSeconds;
    InstallSolverCallbacks();
}

// Takes things down from user to used: joints while their bodies exist, each body out of the world
// before its shapes go, and the world before the solver, broadphase and dispatcher it points at
// but does not own.
PhysicsWorld::Impl::~Impl() {
    for (std::uint32_t i = 0; i < joints.items.size(); ++i) {
        if (joints.items[i].alive) DestroyJointSlot(i);
    }
    for (std::uint32_t i = 0; i < bodies.items.size(); ++i) {
        BodyRecord& body = bodies.items[i];
        if (!body.alive) continue;
        world->removeRigidBody(body.rigid);
        for (std::uint32_t slot : body.colliders) DestroyColliderShape(colliders.items[slot]);
        delete body.rigid;
        delete body.compound;
    }
    delete world;
    delete pairFilter;
    delete solver;
    delete broadphase;
    delete dispatcher;
    delete configuration;
}

PhysicsWorld::Impl::BodyRecord* PhysicsWorld::Impl::Body(BodyId id, const char* what) {
    BodyRecord* body = bodies.Find(id);
    if (!body) log::Error("physics: {} on a dead or empty body ({}:{})", what, id.index, id.generation);
    return body;
}

const PhysicsWorld::Impl::BodyRecord* PhysicsWorld::Impl::Body(BodyId id, const char* what) const {
    return const_cast<Impl*>(this)->Body(id, what);
}

PhysicsWorld::Impl::ColliderRecord* PhysicsWorld::Impl::Collider(ColliderId id, const char* what) {
    ColliderRecord* collider = colliders.Find(id);
    if (!collider) log::Error("physics: {} on a dead or empty collider ({}:{})", what, id.index, id.generation);
    return collider;
}

const PhysicsWorld::Impl::ColliderRecord* PhysicsWorld::Impl::Collider(ColliderId id, const char* what) const {
    return const_cast<Impl*>(this)->Collider(id, what);
}

// The hook runs first, so a teleport made in it is not mistaken for motion by SweepContinuous,
// which measures from positionBeforeStep. Events go out last, once the poses are corrected.
void PhysicsWorld::Impl::StepOnce() {
    float step = settings.fixedStep;
    if (fixedStepHook) fixedStepHook(step);
    AimMovers();
    for (BodyRecord& body : bodies.items) {
        if (body.alive && body.desc.kind == BodyKind::Dynamic) {
            body.velocityBeforeStep = ToVec(body.rigid->getLinearVelocity());
            body.positionBeforeStep = ToVec(body.rigid->getWorldTransform().getOrigin());
            // Set in any step and cleared only by the next Step, so a body that falls asleep
            // midway still has its last pose reported.
            if (body.rigid->isActive()) body.movedInCall = true;
        }
    }
    // With zero substeps allowed, Bullet runs one step of exactly this length and keeps no time of
    // its own.
    world->stepSimulation(step, 0, step);
    LandMovers();
    SweepContinuous();
    ProjectJoints();
    for (BodyRecord& body : bodies.items) {
        if (body.alive && body.desc.kind == BodyKind::Dynamic && body.children.size() != body.colliders.size()) {
            SyncAttached(body, false);
        }
    }
    CollectAndDispatch();
}

PhysicsWorld::PhysicsWorld(const WorldSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
    impl_->settings.gravity = gravity;
    impl_->world->setGravity(ToBt(gravity));
    // Bullet's setGravity passes over sleeping bodies, so each live body is given the new value
    // here.
    for (auto& body : impl_->bodies.items) {
        if (body.alive) impl_->ApplyGravity(body);
    }
}

Vec3 PhysicsWorld::Gravity() const { return impl_->settings.gravity; }

void PhysicsWorld::SetFixedStep(float seconds) {
    if (!(seconds > 0.f)) {
        log::Error("physics: fixed step must be positive, got {}", seconds);
        return;
    }
    impl_->settings.fixedStep = seconds;
}

float PhysicsWorld::FixedStep() const { return impl_->settings.fixedStep; }

void PhysicsWorld::SetSolverIterations(int iterations) {
    impl_->settings.solverIterations = std::max(1, iterations);
    impl_->world->getSolverInfo().m_numIterations = impl_->settings.solverIterations;
}

int PhysicsWorld::SolverIterations() const { return impl_->settings.solverIterations; }

void PhysicsWorld::SetMaxStepsPerCall(int steps) { impl_->settings.maxStepsPerCall = std::max(1, steps); }

const PhysicsLayers& PhysicsWorld::Layers() const { return impl_->layers; }

void PhysicsWorld::SetLayerName(int layer, std::string name) { impl_->layers.SetName(layer, std::move(name)); }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collides) {
    if (impl_->layers.Collides(a, b) == collides) return;
    impl_->layers.SetCollides(a, b, collides);
    for (auto& body : impl_->bodies.items) {
        if (body.alive) impl_->RefreshPairs(body);
    }
}

void PhysicsWorld::SetFixedStepHook(std::function<void(float)> hook) { impl_->fixedStepHook = std::move(hook); }

int PhysicsWorld::Step(float seconds) {
    Impl& w = *impl_;
    if (w.busy) {
        log::Error("physics: Step called from inside a step");
        return 0;
    }
    if (!(seconds > 0.f)) return 0;
    double step = w.settings.fixedStep;
    w.accumulator += seconds;
    // A little slack, so that 1/60 s runs exactly two 1/120 s steps despite rounding.
    int count = static_cast<int>(std::floor((w.accumulator + step * 1e-3) / step));
    // At 1/120 s steps, a first Step(0.02) runs 2 and keeps about 0.0033 s. Step(0.1) asks for 12,
    // runs 8 by default and drops the rest, so a slow frame does not load the next one with its
    // backlog.
    if (count > w.settings.maxStepsPerCall) {
        count = w.settings.maxStepsPerCall;
        w.accumulator = 0;
    } else {
        // The slack can let count * step exceed the accumulator slightly, hence the floor at zero.
        w.accumulator = std::max(0.0, w.accumulator - count * step);
    }
    // Cleared even when no step is due, and then ForEachMovedBody visits nothing.
    for (auto& body : w.bodies.items) body.movedInCall = false;
    w.busy = true;
    for (int i = 0; i < count; ++i) {
        // AimMovers divides the remaining way by this, and LandMovers ends the move when it is 1.
        w.stepsLeftInCall = count - i;
        w.StepOnce();
    }
    w.busy = false;
    w.stepsLeftInCall = 1;
    return count;
}

void PhysicsWorld::ForEachMovedBody(const std::function<void(BodyId, const Pose&)>& visit) const {
    const Impl& w = *impl_;
    for (std::uint32_t slot = 0; slot < w.bodies.items.size(); ++slot) {
        const auto& body = w.bodies.items[slot];
        if (body.alive && body.movedInCall && body.desc.kind == BodyKind::Dynamic) {
            visit(w.BodyIdOf(slot), ToPose(body.rigid->getWorldTransform()));
        }
    }
}

void PhysicsWorld::SetContactListener(std::function<void(const ContactEvent&)> listener) {
    impl_->contactListener = std::move(listener);
}

void PhysicsWorld::SetTriggerListener(std::function<void(const TriggerEvent&)> listener) {
    impl_->triggerListener = std::move(listener);
}

}  // namespace hearth
