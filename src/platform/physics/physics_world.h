#pragma once
// A rigid-body world that knows nothing of scene objects: bodies, colliders and joints are addressed by handles and
// posed in plain world space. Time advances in fixed steps; listeners hear of contacts and triggers after each step.
//
// Units: lengths in units, masses in kilograms, time in seconds, angles and angular speeds in degrees.
// A dead or empty handle is a reported error: getters answer a default, setters change nothing.

#include "platform/math/shapes.h"
#include "platform/physics/body_desc.h"
#include "platform/physics/collider_desc.h"
#include "platform/physics/joint_desc.h"
#include "platform/physics/physics_events.h"
#include "platform/physics/physics_ids.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/raycast_hit.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace hearth {

struct WorldSettings {
    Vec3 gravity{0.f, -9.81f, 0.f};
    /// Seconds per fixed step. Long chains of small bodies hold together far better at 1/120 than at 1/60.
    float fixedStep = 1.f / 120.f;
    int solverIterations = 20;
    /// After a hitch, at most this many fixed steps run in one Step; the rest of the time is dropped.
    int maxStepsPerCall = 8;
    /// A body slower than both for sleepSeconds falls asleep (units/s, degrees/s). The time is shared by all worlds.
    float sleepLinearSpeed = 0.05f;
    float sleepAngularSpeed = 3.f;
    float sleepSeconds = 1.f;
    /// Share of a joint's drift corrected in each step, 0..1: higher holds chains tighter (see the chain benchmark).
    float jointStiffness = 0.8f;
    /// Colliders closer than this count as touching for contact and trigger reports.
    float contactDistance = 0.01f;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const WorldSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- World

    void SetGravity(Vec3 gravity);
    Vec3 Gravity() const;
    void SetFixedStep(float seconds);
    float FixedStep() const;
    void SetSolverIterations(int iterations);
    int SolverIterations() const;
    void SetMaxStepsPerCall(int steps);

    const PhysicsLayers& Layers() const;
    void SetLayerName(int layer, std::string name);
    /// Takes effect at once, also for pairs already touching.
    void SetLayersCollide(int a, int b, bool collides);

    /// Called before every fixed step with its length: where per-step pushes and forces belong.
    void SetFixedStepHook(std::function<void(float seconds)> hook);
    /// Advances by whole fixed steps, keeping the remainder for the next call; returns the steps run.
    /// Calling it from a listener or the hook is a reported error.
    int Step(float seconds);
    /// The dynamic bodies that were awake in the last Step, with their poses: what the owner writes back.
    void ForEachMovedBody(const std::function<void(BodyId body, const Pose& pose)>& visit) const;

    // ---- Bodies

    BodyId CreateBody(const BodyDesc& desc);
    /// Also removes its colliders and every joint that holds it. Its contacts end without a report.
    void DestroyBody(BodyId body);
    bool IsAlive(BodyId body) const;
    std::size_t BodyCount() const;

    BodyKind Kind(BodyId body) const;
    /// Keeps the pose; the body starts at rest in its new kind.
    void SetKind(BodyId body, BodyKind kind);

    Pose GetPose(BodyId body) const;
    /// Puts the body there at once, with no sweep and no push; wakes it and whatever it is jointed to.
    void SetPose(BodyId body, const Pose& pose);
    /// Kinematic: reaches the pose at the end of the next Step, moving evenly through its fixed steps and pushing
    /// dynamic bodies on the way. Other kinds: as SetPose.
    void MoveTo(BodyId body, const Pose& pose);
    /// MoveTo with the position kept (the pending target's, if there is one): for rotation tweens.
    void MoveRotation(BodyId body, const Quat& rotation);
    void MovePosition(BodyId body, Vec3 position);

    Vec3 LinearVelocity(BodyId body) const;
    /// Degrees per second about each world axis.
    Vec3 AngularVelocity(BodyId body) const;
    /// Dynamic bodies only; other kinds ignore it.
    void SetLinearVelocity(BodyId body, Vec3 velocity);
    void SetAngularVelocity(BodyId body, Vec3 degreesPerSecond);
    void AddForce(BodyId body, Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId body, Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Force and Impulse modes take newton metres (and seconds); Acceleration degrees/s², VelocityChange degrees/s.
    void AddTorque(BodyId body, Vec3 torque, ForceMode mode = ForceMode::Force);

    void SetMass(BodyId body, float mass);
    float Mass(BodyId body) const;
    void SetDrag(BodyId body, float linearPerSecond, float angularPerSecond);
    void SetUseGravity(BodyId body, bool useGravity);
    void SetFreeze(BodyId body, std::uint8_t positionAxes, std::uint8_t rotationAxes);
    void SetContinuous(BodyId body, bool continuous);
    void SetUserData(BodyId body, std::uint64_t userData);
    std::uint64_t UserData(BodyId body) const;

    void WakeUp(BodyId body);
    /// Stops the body and puts it to sleep until something touches, pushes or moves it.
    void Sleep(BodyId body);
    bool IsSleeping(BodyId body) const;
    /// When every dynamic body listed is slower than both speeds (units/s, degrees/s), puts them all to sleep and
    /// answers true: settled chains stop costing steps and stop trembling.
    bool SleepIfSettled(std::span<const BodyId> bodies, float maxLinearSpeed, float maxAngularSpeed);

    // ---- Colliders

    ColliderId AddCollider(BodyId body, const ColliderDesc& desc);
    void RemoveCollider(ColliderId collider);
    bool IsAlive(ColliderId collider) const;
    BodyId ColliderBody(ColliderId collider) const;
    /// Zero in any axis disables the collider: it is neither hit nor touched until the scale grows again.
    void SetColliderScale(ColliderId collider, Vec3 scale);
    void SetColliderOffset(ColliderId collider, Vec3 position, const Quat& rotation);
    void SetColliderLayer(ColliderId collider, int layer);
    int ColliderLayer(ColliderId collider) const;
    void SetColliderMaterial(ColliderId collider, float friction, float bounciness);
    /// Off while its scale is zero.
    bool IsColliderEnabled(ColliderId collider) const;
    /// World bounds of the collider as built (scaled); an empty box when disabled.
    Box ColliderBounds(ColliderId collider) const;

    // ---- Joints

    /// Fails (empty handle, reported) when `body` is dead or `connected` is given but dead.
    JointId CreateJoint(const JointDesc& desc);
    void DestroyJoint(JointId joint);
    bool IsAlive(JointId joint) const;
    /// How far the joint's two anchors are apart in the world now, in units: 0 for a joint that holds.
    float JointGap(JointId joint) const;

    // ---- Queries

    /// The nearest hit along the ray within maxDistance (kUnlimited for no bound) on the masked layers.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Every collider hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;

    // ---- Events

    /// Pairs with at least one dynamic body. A report whose bodies were removed by an earlier listener call in the
    /// same batch is skipped.
    void SetContactListener(std::function<void(const ContactEvent&)> listener);
    /// Triggers meet colliders of other non-static bodies, and static triggers meet moving bodies.
    void SetTriggerListener(std::function<void(const TriggerEvent&)> listener);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace hearth
