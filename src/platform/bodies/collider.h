#pragma once
// Collider shapes on scene objects. The object's scale scales the shape; a scale of 0 takes it out of the world.

#include "platform/graphics/shapes.h"
#include "platform/physics/collider_desc.h"
#include "platform/physics/physics_ids.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace hearth {

class Rigidbody;

class Collider : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger = false;
    Vec3 center{0.f};
    float friction = 0.6f;
    float bounciness = 0.f;

    /// The body it belongs to, or nullptr for a static collider.
    Rigidbody* AttachedBody() const;
    /// World bounds as built; empty while disabled or of zero scale.
    Box Bounds() const;
    ColliderId Id() const { return collider_; }
    void SetTrigger(bool trigger);
    /// Builds the collider again from its fields (after changing its size, shape or material).
    void Refresh();

protected:
    /// The shape part of the description, in the collider's own unscaled space.
    virtual void FillShape(ColliderDesc& desc) const = 0;

private:
    friend class PhysicsSystem;
    ColliderId collider_;
    BodyId ownBody_;  ///< The static body of a collider with no Rigidbody above it.
    Handle<Rigidbody> attached_;
    std::uint64_t syncedVersion_ = 0;
    Vec3 syncedScale_{1.f};
    int syncedLayer_ = 0;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& f) override;
    Vec3 size{1.f};

protected:
    void FillShape(ColliderDesc& desc) const override;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& f) override;
    float radius = 0.5f;

protected:
    void FillShape(ColliderDesc& desc) const override;
};

class CapsuleCollider : public Collider {
public:
    void Describe(Fields& f) override;
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;  ///< 0 x, 1 y, 2 z.

protected:
    void FillShape(ColliderDesc& desc) const override;
};

/// A mesh's own shape: a convex hull of its points, or (static and kinematic bodies only) its triangles. Without a
/// mesh of its own it takes the object's MeshFilter's.
class MeshCollider : public Collider {
public:
    void Describe(Fields& f) override;
    std::shared_ptr<MeshAsset> mesh;
    bool convex = false;

protected:
    void FillShape(ColliderDesc& desc) const override;
};

}  // namespace hearth
