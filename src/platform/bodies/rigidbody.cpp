/*
 * Holds a body's settings as plain fields and forwards calls to the physics world by id. The id is
 * empty until PhysicsSystem registers the component, which happens at the next Flush after
 * OnEnable. Before that, setters with a field behind them still store their value for Desc to
 * read, while velocities, forces and moves are dropped.
 */
#include "platform/bodies/rigidbody.h"

#include "platform/bodies/physics_system.h"

namespace hearth {

void Rigidbody::Describe(Fields& f) {
    f("mass", mass);
    f("drag", drag);
    f("angularDrag", angularDrag);
    f("useGravity", useGravity);
    f("isKinematic", isKinematic);
    f("freezePosition", freezePosition);
    f("freezeRotation", freezeRotation);
    f("continuous", continuous);
}

// Read once, when the body is created. A field written directly after that does not reach the
// body; the setters update both.
BodyDesc Rigidbody::Desc() const {
    BodyDesc desc;
    desc.kind = isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    desc.pose = {Owner().Position(), Owner().Rotation()};
    desc.mass = mass;
    desc.linearDrag = drag;
    desc.angularDrag = angularDrag;
    desc.useGravity = useGravity;
    // Axes become bits: x and z frozen give kAxisX | kAxisZ.
    desc.freezePosition = freezePosition.Mask();
    desc.freezeRotation = freezeRotation.Mask();
    desc.continuous = continuous;
    return desc;
}

void Rigidbody::OnEnable() { Physics().Queue(*this); }
void Rigidbody::OnDisable() {
    // With no current world there is no service to unregister from.
    if (World::TryCurrent()) Physics().Unregister(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // PhysicsSystem::Sync reads this field to choose between MoveTo and SetPose, so it has to
    // agree with the kind set on the body.
    isKinematic = kinematic;
    if (body_) Physics().Bodies().SetKind(body_, kinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
}

// Without a body this reads as zero, the same as a body at rest.
Vec3 Rigidbody::Velocity() const { return body_ ? Physics().Bodies().LinearVelocity(body_) : Vec3(0.f); }
void Rigidbody::SetVelocity(Vec3 v) {
    if (body_) Physics().Bodies().SetLinearVelocity(body_, v);
}
Vec3 Rigidbody::AngularVelocity() const { return body_ ? Physics().Bodies().AngularVelocity(body_) : Vec3(0.f); }
void Rigidbody::SetAngularVelocity(Vec3 v) {
    if (body_) Physics().Bodies().SetAngularVelocity(body_, v);
}
// A force added before the body exists is lost, not saved for later.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (body_) Physics().Bodies().AddForce(body_, force, mode);
}
void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    if (body_) Physics().Bodies().AddForceAtPosition(body_, force, point, mode);
}
void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (body_) Physics().Bodies().AddTorque(body_, torque, mode);
}
void Rigidbody::MovePosition(Vec3 position) {
    if (body_) Physics().Bodies().MovePosition(body_, position);
}
void Rigidbody::MoveRotation(Quat rotation) {
    if (body_) Physics().Bodies().MoveRotation(body_, rotation);
}
void Rigidbody::SetDrag(float linear, float angular) {
    drag = linear;
    angularDrag = angular;
    if (body_) Physics().Bodies().SetDrag(body_, linear, angular);
}
void Rigidbody::SetUseGravity(bool on) {
    useGravity = on;
    if (body_) Physics().Bodies().SetUseGravity(body_, on);
}
void Rigidbody::SetMass(float kilograms) {
    // Stored even without a body, so a mass set right after adding the component is the one built.
    mass = kilograms;
    if (body_) Physics().Bodies().SetMass(body_, kilograms);
}
void Rigidbody::WakeUp() {
    if (body_) Physics().Bodies().WakeUp(body_);
}
void Rigidbody::Sleep() {
    if (body_) Physics().Bodies().Sleep(body_);
}
// False also when there is no body, so it does not prove that a body is awake.
bool Rigidbody::IsSleeping() const { return body_ && Physics().Bodies().IsSleeping(body_); }

HEARTH_COMPONENT(Rigidbody);

}  // namespace hearth
