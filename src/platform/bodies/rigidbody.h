#pragma once
// Physics on scene objects. A Rigidbody makes its object a body; colliders on it or on children without a body of
// their own give it shape (a collider with no body above it is a static wall). Kinematic bodies follow their objects;
// dynamic ones write their poses back to their objects, under any parent, and follow an ancestor that is moved.
// Drag is a rate per second.

#include "platform/physics/body_desc.h"
#include "platform/physics/physics_ids.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace hearth {

/// Which of x, y and z: {"x": true, "z": true}, or "all".
struct Axes {
    bool x = false, y = false, z = false;
    void Describe(Fields& f) {
        f("x", x);
        f("y", y);
        f("z", z);
    }
    std::uint8_t Mask() const { return (x ? kAxisX : 0) | (y ? kAxisY : 0) | (z ? kAxisZ : 0); }
    static Axes All() { return {true, true, true}; }
};

class Rigidbody : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    float mass = 1.f;
    float drag = 0.f;          ///< Per second.
    float angularDrag = 0.05f;  ///< Per second.
    bool useGravity = true;
    bool isKinematic = false;
    Axes freezePosition;
    Axes freezeRotation;
    bool continuous = false;

    bool IsKinematic() const { return isKinematic; }
    /// Keeps the pose; the body starts at rest in its new kind.
    void SetKinematic(bool kinematic);
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  ///< Degrees per second.
    void SetAngularVelocity(Vec3 degreesPerSecond);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Kinematic: reaches the place by the end of the next step, pushing what is in the way.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    void SetDrag(float linearPerSecond, float angularPerSecond);
    void SetUseGravity(bool on);
    void SetMass(float kilograms);
    void WakeUp();
    void Sleep();
    bool IsSleeping() const;
    BodyId Id() const { return body_; }

private:
    friend class PhysicsSystem;
    BodyDesc Desc() const;
    BodyId body_;
    std::uint64_t syncedVersion_ = 0;
};

}  // namespace hearth

