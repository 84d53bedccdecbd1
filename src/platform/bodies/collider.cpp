/*
 * Ties collider components to the physics system and describes their shapes to it. Enabling a
 * collider only queues it; the physics collider is made later, and until then collider_ is empty.
 * Each subclass adds its own fields to the shared ones in Describe, and fills in only the shape
 * part of a ColliderDesc in FillShape.
 */
#include "platform/bodies/collider.h"

#include "platform/bodies/physics_system.h"
#include "platform/bodies/rigidbody.h"
#include "platform/graphics/mesh_renderer.h"

namespace hearth {

void Collider::Describe(Fields& f) {
    f("isTrigger", isTrigger);
    f("center", center);
    f("friction", friction);
    f("bounciness", bounciness);
}

void Collider::OnEnable() { Physics().Queue(*this); }
void Collider::OnDisable() {
    // Components can be disabled while no world is current, and then there is no physics to
    // unregister from.
    if (World::TryCurrent()) Physics().Unregister(*this);
}

Rigidbody* Collider::AttachedBody() const { return attached_.Get(); }

// The id is empty while the collider is queued or disabled, so an empty box is returned without
// asking physics.
Box Collider::Bounds() const { return collider_ ? Physics().Bodies().ColliderBounds(collider_) : Box{}; }

void Collider::SetTrigger(bool trigger) {
    // Compares with the field, not with the built collider: code that has written isTrigger
    // directly must call Refresh itself, as this would return early.
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    Refresh();
}

void Collider::Refresh() {
    if (!collider_) return;  // Still queued: it is built from the fields as they are then.
    // The old collider has to leave before the new one is registered, or both would be in the
    // world. Register is called directly, without going through the queue again.
    Physics().Unregister(*this);
    Physics().Register(*this);
}

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("size", size);
}
void BoxCollider::FillShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Box;
    desc.size = size;
}

void SphereCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", radius);
}
void SphereCollider::FillShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Sphere;
    desc.radius = radius;
}

void CapsuleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", radius);
    f("height", height);
    f("direction", direction);
}
void CapsuleCollider::FillShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Capsule;
    desc.radius = radius;
    desc.height = height;
    desc.capsuleAxis = direction;
}

void MeshCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("mesh", mesh);
    f("convex", convex);
}
// The collider's own mesh wins; the MeshFilter on the same object is asked only when none is set,
// and it may have no data either.
void MeshCollider::FillShape(ColliderDesc& desc) const {
    const MeshData* data = mesh ? &mesh->Data() : nullptr;
    if (!data)
        if (const MeshFilter* filter = Get<MeshFilter>()) data = filter->Data();
    if (!data) {
        // Nothing to take the shape from: a small box keeps the collider in the world and says so by its size.
        desc.shape = ColliderShape::Box;
        desc.size = Vec3(0.01f);
        return;
    }
    if (convex) {
        desc.shape = ColliderShape::ConvexHull;
        desc.points = data->positions;
    } else {
        desc.shape = ColliderShape::TriangleMesh;
        // The description gets its own shared copy of the triangles, so it does not depend on how
        // long the asset or the filter lives.
        desc.mesh = std::make_shared<const MeshData>(*data);
    }
}

HEARTH_COMPONENT(BoxCollider);
HEARTH_COMPONENT(SphereCollider);
HEARTH_COMPONENT(CapsuleCollider);
HEARTH_COMPONENT(MeshCollider);

}  // namespace hearth
