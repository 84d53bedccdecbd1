/*
 * Makes and removes the physics joint that belongs to a component. Enabling queues the component,
 * and the physics step later calls Build, which copies the fields into a JointDesc and keeps the
 * id of the joint created from it. Changing a field therefore does nothing to a joint already made
 * until Rebuild queues it again. An empty joint_ means that no joint exists at the moment.
 */
#include "platform/bodies/joint.h"

#include "platform/base/log.h"
#include "platform/bodies/physics_system.h"
#include "platform/bodies/rigidbody.h"

namespace hearth {

void ConfigurableJoint::Describe(Fields& f) {
    f("connectedBody", connectedBody);
    f("anchor", anchor);
    f("connectedAnchor", connectedAnchor);
    f("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    f("axis", axis);
    f("secondaryAxis", secondaryAxis);
    f("xMotion", xMotion);
    f("yMotion", yMotion);
    f("zMotion", zMotion);
    f("angularXMotion", angularXMotion);
    f("angularYMotion", angularYMotion);
    f("angularZMotion", angularZMotion);
    f("lowAngularXLimit", lowAngularXLimit);
    f("highAngularXLimit", highAngularXLimit);
    f("angularYLimit", angularYLimit);
    f("angularZLimit", angularZLimit);
    f("linearLimit", linearLimit);
    f("enableCollision", enableCollision);
    f("projection", projection);
    f("projectionDistance", projectionDistance);
    f("projectionAngle", projectionAngle);
}

void ConfigurableJoint::OnEnable() { Physics().Queue(*this); }

void ConfigurableJoint::OnDisable() {
    if (!World::TryCurrent()) return;
    // A joint disabled before its first physics step is still queued and has no id yet; left
    // there, it would be built although disabled.
    Physics().Unqueue(*this);
    if (joint_) Physics().Bodies().DestroyJoint(joint_);
    // Without this a later Build or OnDisable would destroy the same joint again, and Gap would
    // ask about one that is gone.
    joint_ = {};
}

void ConfigurableJoint::Rebuild() {
    // A disabled joint needs nothing here, as OnEnable will queue it with the fields as they are
    // then.
    if (!IsActiveAndEnabled()) return;
    // Taken out first so that two calls before the same step leave it queued once.
    Physics().Unqueue(*this);
    Physics().Queue(*this);
}

void ConfigurableJoint::Build() {
    PhysicsSystem& physics = Physics();
    // After Rebuild the previous joint still exists at this point. It goes before the body is
    // checked, so a failed build leaves no joint at all, not one with old settings.
    if (joint_) physics.Bodies().DestroyJoint(joint_);
    joint_ = {};
    Rigidbody* body = Get<Rigidbody>();
    // Having a Rigidbody is not enough: it must already have its physics body, whose id the joint
    // is attached to. After the error nothing here retries; the joint has to be enabled or rebuilt
    // again.
    if (!body || !body->Id()) {
        log::Error("The joint on '{}' needs an enabled Rigidbody on its object", Owner().Path());
        return;
    }
    JointDesc desc;
    desc.body = body->Id();
    // With no connected body the field keeps its default, which ties the joint to the world.
    if (Rigidbody* other = connectedBody.Get()) desc.connected = other->Id();
    desc.anchor = anchor;
    desc.connectedAnchor = connectedAnchor;
    desc.autoConnectedAnchor = autoConfigureConnectedAnchor;
    desc.axis = axis;
    desc.secondaryAxis = secondaryAxis;
    desc.linearX = xMotion;
    desc.linearY = yMotion;
    desc.linearZ = zMotion;
    desc.angularX = angularXMotion;
    desc.angularY = angularYMotion;
    desc.angularZ = angularZMotion;
    desc.lowAngularXLimit = lowAngularXLimit;
    desc.highAngularXLimit = highAngularXLimit;
    desc.angularYLimit = angularYLimit;
    desc.angularZLimit = angularZLimit;
    desc.linearLimit = linearLimit;
    desc.enableCollision = enableCollision;
    desc.projection = projection;
    desc.projectionDistance = projectionDistance;
    desc.projectionAngle = projectionAngle;
    joint_ = physics.Bodies().CreateJoint(desc);
}

float ConfigurableJoint::Gap() const { return joint_ ? Physics().Bodies().JointGap(joint_) : 0.f; }

HEARTH_COMPONENT(ConfigurableJoint);

}  // namespace hearth
