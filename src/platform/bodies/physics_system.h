#pragma once
// Keeps the rigid-body world in step with the scene: in each physics step of the frame it moves bodies whose
// objects were moved, steps the world, writes dynamic poses back, and tells components of contacts and triggers.

#include "platform/physics/physics_world.h"
#include "platform/scene/world.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace hearth {

class Collider;
class ConfigurableJoint;
class Rigidbody;

/// What a component hears of a contact (OnCollisionEnter/Stay/Exit).
struct Collision {
    Handle<Object> other;      ///< The other body's object (or the other static collider's).
    Rigidbody* otherBody = nullptr;
    Collider* otherCollider = nullptr;
    Collider* ownCollider = nullptr;
    std::vector<ContactPoint> points;  ///< Empty at the end of a contact; normals point toward this object.
    Vec3 impulse{0.f};
    Vec3 relativeVelocity{0.f};
};

struct SceneRaycastHit {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  ///< Null for a static collider.
    Handle<Object> object;      ///< The collider's object.
    Vec3 point{0.f};
    Vec3 normal{0, 1, 0};
    float distance = 0.f;
};

class PhysicsSystem : public WorldService {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    PhysicsWorld& Bodies() { return physics_; }

    std::optional<SceneRaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                           std::uint32_t layerMask = ~0u,
                                           QueryTriggers triggers = QueryTriggers::Ignore);
    std::vector<SceneRaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                            std::uint32_t layerMask = ~0u,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
    void SetLayersCollide(int a, int b, bool collides) { physics_.SetLayersCollide(a, b, collides); }

    // Used by the components. Enabling queues a body, collider or joint; it enters the world at the next physics
    // step or query, so that fields set right after adding the component are the ones built.
    void Queue(Rigidbody& body);
    void Queue(Collider& collider);
    void Queue(ConfigurableJoint& joint);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Unqueue(ConfigurableJoint& joint);
    /// Builds what is queued now.
    void Flush();
    Rigidbody* BodyOf(BodyId id) const;
    Collider* ColliderOf(ColliderId id) const;

private:
    void Step();
    void Sync();
    void AttachCollider(Collider& collider);
    void OnContact(const ContactEvent& event);
    void OnTrigger(const TriggerEvent& event);
    static std::uint64_t Key(std::uint32_t index, std::uint32_t generation) {
        return (std::uint64_t(index) << 32) | generation;
    }

    World& world_;
    PhysicsWorld physics_;
    int hook_ = 0;
    std::vector<Handle<Rigidbody>> queuedBodies_;
    std::vector<Handle<Collider>> queuedColliders_;
    std::vector<Handle<ConfigurableJoint>> queuedJoints_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::unordered_map<std::uint64_t, Handle<Component>> bodyOwners_;      ///< Body -> Rigidbody or static Collider.
    std::unordered_map<std::uint64_t, Handle<Component>> colliderOwners_;  ///< Collider id -> Collider.
};

/// The running world's physics.
PhysicsSystem& Physics();

}  // namespace hearth
