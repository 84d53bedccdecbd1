#pragma once
// Inside the physics module only: the records behind the handles. The solver's own types appear here only as
// forward-declared pointers, so that this header stays light; the .cpp files include the solver itself.

#include "platform/physics/physics_world.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btGeneric6DofSpring2Constraint;
class btQuaternion;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;
class btTriangleIndexVertexArray;
class btVector3;
struct btOverlapFilterCallback;

namespace hearth::physics_detail {

inline constexpr std::uint32_t kNone = 0xffffffffu;

/// Slots reused through a free list; a slot's generation grows each time it is freed.
template <class T>
struct Pool {
    std::vector<T> items;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;

    std::uint32_t Add() {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(items.size());
            items.emplace_back();
        }
        items[index].alive = true;
        ++live;
        return index;
    }
    void Remove(std::uint32_t index) {
        std::uint32_t generation = items[index].generation + 1;
        items[index] = T{};
        items[index].generation = generation == 0 ? 1 : generation;
        freeSlots.push_back(index);
        --live;
    }
    template <class Tag>
    T* Find(PhysicsId<Tag> id) {
        if (id.index >= items.size()) return nullptr;
        T& item = items[id.index];
        return item.alive && item.generation == id.generation ? &item : nullptr;
    }
    template <class Id>
    Id IdOf(std::uint32_t index) const {
        return Id{index, items[index].generation};
    }
};

/// Vertex and index arrays that a triangle-mesh shape reads in place, so they must outlive it.
struct MeshStorage {
    std::vector<float> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray* arrays = nullptr;
};

struct ColliderRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    std::uint32_t body = kNone;
    ColliderDesc desc;
    btCollisionShape* shape = nullptr;  ///< Built at the current scale; null while disabled.
    std::unique_ptr<MeshStorage> mesh;
    /// Triggers and triangle meshes are objects of their own that follow the body; other colliders are children of
    /// the body's compound shape.
    btCollisionObject* attached = nullptr;
    int childIndex = -1;
};

struct BodyRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    BodyDesc desc;
    btRigidBody* rigid = nullptr;
    btCompoundShape* compound = nullptr;
    std::vector<std::uint32_t> colliders;  ///< In the order they were added.
    std::vector<std::uint32_t> children;   ///< Compound child index -> collider slot.
    std::vector<std::uint32_t> joints;     ///< Joints at either end.
    std::vector<std::uint32_t> noCollide;  ///< Bodies joined to this one with collision off, once per joint.
    bool hasTarget = false;
    Pose target;
    Pose stepPose;  ///< Where a kinematic body stands at the end of the running fixed step.
    Vec3 velocityBeforeStep{0.f};
    Vec3 positionBeforeStep{0.f};
    bool movedInCall = false;  ///< Awake in a fixed step of the last Step.
    float sweepRadius = 0;     ///< Radius of the probe that continuous detection sweeps; 0 when off.
};

struct JointRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    JointDesc desc;
    std::uint32_t body = kNone;
    std::uint32_t connected = kNone;  ///< kNone: the world.
    Pose frameA;                      ///< In the body's space.
    Pose frameB;                      ///< In the connected body's space, or the world's.
    btGeneric6DofSpring2Constraint* constraint = nullptr;
};

struct ContactPairState {
    std::uint64_t key = 0;
    BodyId a, b;
};

struct TriggerPairState {
    std::uint64_t key = 0;
    ColliderId trigger, other;
    BodyId triggerBody, otherBody;
};

btVector3 ToBt(Vec3 v);
Vec3 ToVec(const btVector3& v);
btQuaternion ToBt(const Quat& q);
Quat ToQuat(const btQuaternion& q);
btTransform ToBt(const Pose& pose);
Pose ToPose(const btTransform& transform);
Pose Combine(const Pose& parent, const Pose& child);
Pose Invert(const Pose& pose);

}  // namespace hearth::physics_detail

struct hearth::PhysicsWorld::Impl {
    using BodyRecord = physics_detail::BodyRecord;
    using ColliderRecord = physics_detail::ColliderRecord;
    using JointRecord = physics_detail::JointRecord;

    explicit Impl(const WorldSettings& settings);
    ~Impl();

    WorldSettings settings;
    PhysicsLayers layers;

    btDefaultCollisionConfiguration* configuration = nullptr;
    btCollisionDispatcher* dispatcher = nullptr;
    btBroadphaseInterface* broadphase = nullptr;
    btSequentialImpulseConstraintSolver* solver = nullptr;
    btDiscreteDynamicsWorld* world = nullptr;
    btOverlapFilterCallback* pairFilter = nullptr;

    physics_detail::Pool<BodyRecord> bodies;
    physics_detail::Pool<ColliderRecord> colliders;
    physics_detail::Pool<JointRecord> joints;
    std::vector<std::uint32_t> projectedJoints;  ///< In creation order, so a chain corrects from its root outward.
    std::vector<std::uint32_t> movers;           ///< Kinematic bodies with a pending target.

    double accumulator = 0;
    int stepsLeftInCall = 1;
    bool busy = false;  ///< Inside Step: its hook or its listeners.

    std::function<void(float)> fixedStepHook;
    std::function<void(const ContactEvent&)> contactListener;
    std::function<void(const TriggerEvent&)> triggerListener;
    std::vector<physics_detail::ContactPairState> contacts;  ///< Touching after the last step, sorted by key.
    std::vector<physics_detail::TriggerPairState> overlaps;  ///< Sorted by key.

    // Lookups that report a dead handle.
    BodyRecord* Body(BodyId id, const char* what);
    const BodyRecord* Body(BodyId id, const char* what) const;
    ColliderRecord* Collider(ColliderId id, const char* what);
    const ColliderRecord* Collider(ColliderId id, const char* what) const;
    BodyId BodyIdOf(std::uint32_t slot) const { return bodies.IdOf<BodyId>(slot); }
    ColliderId ColliderIdOf(std::uint32_t slot) const { return colliders.IdOf<ColliderId>(slot); }

    // Bodies (world_bodies.cpp).
    void ApplyKind(BodyRecord& body);
    void ApplyMass(BodyRecord& body);
    void ApplyGravity(BodyRecord& body);
    void ApplyContinuous(BodyRecord& body);
    void Teleport(BodyRecord& body, const Pose& pose);
    /// Wakes the body and the bodies jointed to it, which would otherwise sleep through their anchor moving.
    void WakeWithJoined(BodyRecord& body);
    /// Before a fixed step: kinematic targets become the velocities the solver sees.
    void AimMovers();
    /// After it: kinematic bodies stand at this step's share of the way to their targets.
    void LandMovers();
    /// Pulls fast continuous bodies back to where their path first met something in the step.
    void SweepContinuous();

    // Colliders (world_colliders.cpp).
    /// Rebuilds every shape of the body and re-enters it into the world.
    void RebuildColliders(std::uint32_t bodySlot);
    void DestroyColliderShape(ColliderRecord& collider);
    /// Places the body's own-object colliders at the body's pose; `teleport` gives them no velocity.
    void SyncAttached(BodyRecord& body, bool teleport);
    Pose ChildPose(const ColliderRecord& collider) const;
    /// Collider slot of a hit or contact on an object; kNone when it cannot be told.
    std::uint32_t ResolveCollider(const btCollisionObject* object, int childIndex) const;
    /// Re-filters an object's pairs after a rule that decides them has changed.
    void RefreshPairs(BodyRecord& body);

    // Joints (world_joints.cpp).
    void DestroyJointSlot(std::uint32_t slot);
    void ProjectJoints();

    // Events (world_contacts.cpp).
    void CollectAndDispatch();
    void ForgetPairsOfBody(std::uint32_t bodySlot);
    void ForgetPairsOfCollider(std::uint32_t colliderSlot);

    void StepOnce();
};
