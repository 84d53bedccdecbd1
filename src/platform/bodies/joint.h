#pragma once
// A configurable joint between this object's body and another (or the world), made at the pose both have when it is
// enabled: that pose is its rest.

#include "platform/physics/joint_desc.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace hearth {

class Rigidbody;

/// A limit as a number (degrees or units), or {"limit": 30, "bounciness": 0, "contactDistance": 0}.
template <>
struct FieldTraits<JointLimit> : PlainFieldTraits<JointLimit> {
    static void Read(const DataNode& node, JointLimit& value, ReadContext& context) {
        if (node.IsNumber()) {
            value.limit = static_cast<float>(node.AsNumber());
            return;
        }
        struct Fields3 {
            JointLimit* v;
            void Describe(Fields& f) {
                f("limit", v->limit);
                f("bounciness", v->bounciness);
                f("contactDistance", v->contactDistance);
            }
        } described{&value};
        ReadDescribed(node, described, context);
    }
};

class ConfigurableJoint : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Rigidbody> connectedBody;
    Vec3 anchor{0.f};
    Vec3 connectedAnchor{0.f};
    bool autoConfigureConnectedAnchor = true;
    Vec3 axis{1, 0, 0};
    Vec3 secondaryAxis{0, 1, 0};
    JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
                angularZMotion = JointMotion::Free;
    JointLimit lowAngularXLimit{-30.f};
    JointLimit highAngularXLimit{30.f};
    JointLimit angularYLimit{30.f};
    JointLimit angularZLimit{30.f};
    JointLimit linearLimit{0.f};
    bool enableCollision = false;
    JointProjection projection = JointProjection::None;
    float projectionDistance = 0.1f;
    float projectionAngle = 180.f;

    /// Remakes the joint with the current settings, at the poses the bodies have at the next physics step.
    void Rebuild();
    /// Makes the joint now (the physics step calls it for queued joints).
    void Build();
    /// How far apart its anchors are now.
    float Gap() const;
    JointId Id() const { return joint_; }

private:
    JointId joint_;
};

}  // namespace hearth

