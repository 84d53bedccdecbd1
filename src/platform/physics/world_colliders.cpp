/*
 * Turns collider descriptions into Bullet shapes and keeps them attached to their bodies. Plain
 * solid colliders become children of the body's compound shape, while triggers and triangle meshes
 * get collision objects of their own, which SyncAttached moves along with the body. Adding,
 * removing, scaling or offsetting a collider goes through RebuildColliders, which takes the body
 * out of the world, remakes its shapes from the stored descriptions and puts it back. Layer and
 * material changes need no rebuild, since the contact callbacks read them from the description.
 * Slot numbers written on shapes and objects lead from a contact back to its collider.
 */
#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_impl.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace hearth {

using namespace physics_detail;

namespace {

constexpr float kTiny = 1e-6f;

// RebuildColliders asks this in both of its loops, once to skip and once to select, so a built
// shape ends up either in the compound or in an object of its own, not in both.
bool IsOwnObject(const ColliderDesc& desc) { return desc.trigger || desc.shape == ColliderShape::TriangleMesh; }

// A margin as large as the default would round small links into pebbles.
float MarginFor(float smallestHalf) { return std::min(0.04f, 0.2f * smallestHalf); }

/// The shape at the collider's scale, or null when the scale or the data leave nothing to touch.
btCollisionShape* BuildShape(const ColliderDesc& desc, std::unique_ptr<MeshStorage>& storage) {
    // The sign of the scale is dropped here and in ChildPose, so a scale of -2 gives the same
    // shape and placement as 2.
    Vec3 scale = glm::abs(desc.scale);
    if (scale.x < kTiny || scale.y < kTiny || scale.z < kTiny) return nullptr;
    switch (desc.shape) {
        case ColliderShape::Box: {
            Vec3 half = glm::abs(desc.size) * scale * 0.5f;
            float smallest = std::min({half.x, half.y, half.z});
            if (smallest < kTiny) return nullptr;
            auto* box = new btBoxShape(ToBt(half));
            box->setMargin(MarginFor(smallest));
            return box;
        }
        case ColliderShape::Sphere: {
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 1)
            // becomes 1.
            float radius = std::abs(desc.radius) * std::max({scale.x, scale.y, scale.z});
            return radius < kTiny ? nullptr : new btSphereShape(radius);
        }
        case ColliderShape::Capsule: {
            int axis = std::clamp(desc.capsuleAxis, 0, 2);
            // The two axes other than the capsule's own decide its radius; for axis 1 these are 2
            // and 0.
            float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            float radius = std::abs(desc.radius) * across;
            float height = std::abs(desc.height) * scale[axis];
            if (radius < kTiny) return nullptr;
            // The described height includes both round caps, while Bullet wants just the straight
            // part between them. Radius 0.5 and height 2 leave 1; height 0.6 would leave -0.4, so
            // it is held at 0 and the capsule is a ball.
            float straight = std::max(0.f, height - 2.f * radius);
            if (axis == 0) return new btCapsuleShapeX(radius, straight);
            if (axis == 2) return new btCapsuleShapeZ(radius, straight);
            return new btCapsuleShape(radius, straight);
        }
        case ColliderShape::ConvexHull: {
            if (desc.points.empty()) return nullptr;
            auto* hull = new btConvexHullShape();
            Vec3 min(1e30f), max(-1e30f);
            for (Vec3 point : desc.points) {
                // Passing false puts off the bounds update, which would otherwise run for each
                // point; recalcLocalAabb below does it once and must not be left out.
                hull->addPoint(ToBt(point * scale), false);
                min = glm::min(min, point * scale);
                max = glm::max(max, point * scale);
            }
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();
            Vec3 half = (max - min) * 0.5f;
            // A flat hull has a half extent of 0, so kTiny stands in to keep the margin above
            // zero. A smallest half extent of 0.1 gives 0.02 from MarginFor and 0.005 after the
            // quarter.
            hull->setMargin(MarginFor(std::max(kTiny, std::min({half.x, half.y, half.z}))) * 0.25f);
            return hull;
        }
        case ColliderShape::TriangleMesh: {
            if (!desc.mesh) return nullptr;
            // The storage goes to the caller's record because Bullet keeps pointers into these
            // vectors instead of copying them. It has to live as long as the shape, and the
            // vectors must not grow once the arrays are made.
            storage = std::make_unique<MeshStorage>();
            for (Vec3 position : desc.mesh->positions) {
                Vec3 p = position * scale;
                storage->vertices.insert(storage->vertices.end(), {p.x, p.y, p.z});
            }
            std::uint32_t count = static_cast<std::uint32_t>(desc.mesh->positions.size());
            for (const auto& submesh : desc.mesh->submeshes) {
                // Indices left over after the last full triangle are ignored: 7 indices give 2
                // triangles. Adding to i, rather than subtracting from the size, also keeps an
                // empty submesh from wrapping around.
                for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
                    // One bad index drops the whole triangle, so that Bullet does not read past
                    // the vertices.
                    if (submesh[i] >= count || submesh[i + 1] >= count || submesh[i + 2] >= count) continue;
                    for (std::size_t k = 0; k < 3; ++k) storage->indices.push_back(static_cast<int>(submesh[i + k]));
                }
            }
            if (storage->indices.empty()) {
                storage.reset();
                return nullptr;
            }
            storage->arrays = new btTriangleIndexVertexArray(
                static_cast<int>(storage->indices.size() / 3), storage->indices.data(), 3 * sizeof(int),
                static_cast<int>(count), storage->vertices.data(), 3 * sizeof(float));
            return new btBvhTriangleMeshShape(storage->arrays, true);
        }
    }
    return nullptr;
}

}  // namespace

Pose PhysicsWorld::Impl::ChildPose(const ColliderRecord& collider) const {
    const ColliderDesc& desc = collider.desc;
    Quat rotation = glm::normalize(desc.rotation);
    // The centre is scaled first, then turned, then moved. Centre (1, 0, 0) at scale 2, turned 90
    // degrees about z and moved by (0, 0, 3), lands at (0, 2, 3).
    return {desc.position + rotation * (desc.center * glm::abs(desc.scale)), rotation};
}

// Works from the outside in: the object points to the shape, the shape to the arrays, and the
// arrays into the mesh storage. A shape that is a compound child must have been taken out of the
// compound before this runs. Each pointer is cleared, so a second call finds nothing to delete.
void PhysicsWorld::Impl::DestroyColliderShape(ColliderRecord& collider) {
    if (collider.attached) {
        world->removeCollisionObject(collider.attached);
        delete collider.attached;
        collider.attached = nullptr;
    }
    delete collider.shape;
    collider.shape = nullptr;
    if (collider.mesh) delete collider.mesh->arrays;
    collider.mesh.reset();
    collider.childIndex = -1;
}

void PhysicsWorld::Impl::RebuildColliders(std::uint32_t bodySlot) {
    BodyRecord& body = bodies.items[bodySlot];
    world->removeRigidBody(body.rigid);
    // The compound lets go of its children before the loop below deletes them, or it would be left
    // holding dangling pointers.
    while (body.compound->getNumChildShapes() > 0) {
        body.compound->removeChildShapeByIndex(body.compound->getNumChildShapes() - 1);
    }
    body.children.clear();
    for (std::uint32_t slot : body.colliders) {
        ColliderRecord& collider = colliders.items[slot];
        DestroyColliderShape(collider);
        collider.shape = BuildShape(collider.desc, collider.mesh);
        if (!collider.shape) continue;
        collider.shape->setUserPointer(this);
        // The pointer and slot are what the contact callbacks use to find the layer and material
        // of this shape.
        collider.shape->setUserIndex(static_cast<int>(slot));
        if (IsOwnObject(collider.desc)) continue;
        // The index in body.children must equal the index in the compound, as ResolveCollider
        // relies on it. With a box in slot 4, a trigger in 7 and a sphere in 9, children is {4,
        // 9}, the sphere has childIndex 1 and the trigger keeps -1.
        collider.childIndex = static_cast<int>(body.children.size());
        body.children.push_back(slot);
        body.compound->addChildShape(ToBt(ChildPose(collider)), collider.shape);
    }
    body.compound->recalculateLocalAabb();
    ApplyKind(body);
    world->addRigidBody(body.rigid);
    // Bullet's addRigidBody can give a body the world's gravity, so the body's own setting has to
    // be applied after it.
    ApplyGravity(body);

    for (std::uint32_t slot : body.colliders) {
        ColliderRecord& collider = colliders.items[slot];
        if (!collider.shape || !IsOwnObject(collider.desc)) continue;
        // Without this flag on at least one of the two objects, Bullet does not call the
        // contact-added callback and the per-collider materials go unused.
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        btCollisionObject* object;
        if (collider.desc.trigger || body.desc.kind == BodyKind::Static) {
            object = new btCollisionObject();
            object->setCollisionShape(collider.shape);
            flags |= body.desc.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                        : btCollisionObject::CF_KINEMATIC_OBJECT;
            if (collider.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        } else {
            // A moving mesh is a kinematic body of its own, so that what it hits feels its velocity.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, collider.shape, btVector3(0, 0, 0));
            object = new btRigidBody(info);
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        // This replaces the flags instead of adding to them, which also clears the static flag
        // that Bullet gives a rigid body of zero mass.
        object->setCollisionFlags(flags);
        object->forceActivationState(DISABLE_DEACTIVATION);
        object->setFriction(collider.desc.friction);
        object->setRestitution(collider.desc.bounciness);
        object->setUserIndex(static_cast<int>(bodySlot));
        // A second index of 0 or more marks an object that stands for one collider;
        // ResolveCollider, the pair filter and the event code all test for it.
        object->setUserIndex2(static_cast<int>(slot));
        collider.attached = object;
        if (auto* rigid = btRigidBody::upcast(object)) {
            world->addRigidBody(rigid);
        } else {
            world->addCollisionObject(object);
        }
    }
    // The new objects were made at the origin, so they are put in place as a teleport, with no
    // motion to report.
    SyncAttached(body, true);
}

void PhysicsWorld::Impl::SyncAttached(BodyRecord& body, bool teleport) {
    Pose pose = ToPose(body.rigid->getWorldTransform());
    for (std::uint32_t slot : body.colliders) {
        ColliderRecord& collider = colliders.items[slot];
        if (!collider.attached) continue;
        btTransform transform = ToBt(Combine(pose, ChildPose(collider)));
        collider.attached->setWorldTransform(transform);
        // Bullet derives a kinematic body's velocity from the gap between this transform and the
        // world transform. Left behind on a jump of 1 unit, it would read as 60 units per second
        // at a step of 1/60.
        if (teleport) collider.attached->setInterpolationWorldTransform(transform);
        // The broadphase bounds are brought up to date at once, so that queries made before the
        // next step look in the new place.
        world->updateSingleAabb(collider.attached);
    }
}

// An object of its own answers first, because for a mesh the contact index names a triangle and
// not a compound child. Otherwise the index is looked up in children; if it does not fit, a lone
// child is the answer, and several children give kNone. The object must carry a body slot or a
// collider slot.
std::uint32_t PhysicsWorld::Impl::ResolveCollider(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex2() >= 0) return static_cast<std::uint32_t>(object->getUserIndex2());
    const BodyRecord& body = bodies.items[static_cast<std::uint32_t>(object->getUserIndex())];
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body.children.size())
        return body.children[childIndex];
    return body.children.size() == 1 ? body.children[0] : kNone;
}

// Refreshing a proxy drops its cached pairs, so the filters judge them again under the new layers.
void PhysicsWorld::Impl::RefreshPairs(BodyRecord& body) {
    world->refreshBroadphaseProxy(body.rigid);
    for (std::uint32_t slot : body.colliders) {
        if (colliders.items[slot].attached) world->refreshBroadphaseProxy(colliders.items[slot].attached);
    }
}

ColliderId PhysicsWorld::AddCollider(BodyId bodyId, const ColliderDesc& desc) {
    Impl& w = *impl_;
    if (!w.Body(bodyId, "AddCollider")) return {};
    // Checked before a slot is taken, so a refusal leaves nothing to undo.
    if (desc.layer < 0 || desc.layer >= PhysicsLayers::kCount) {
        log::Error("physics: AddCollider got layer {}, outside 0..31", desc.layer);
        return {};
    }
    if (desc.shape == ColliderShape::TriangleMesh && w.bodies.items[bodyId.index].desc.kind == BodyKind::Dynamic &&
        !desc.trigger) {
        // A mesh cannot be solved as a moving solid; it would only follow the body.
        log::Warning("physics: a triangle mesh on a dynamic body follows it but does not weigh or turn it");
    }
    std::uint32_t slot = w.colliders.Add();
    ColliderRecord& collider = w.colliders.items[slot];
    collider.body = bodyId.index;
    collider.desc = desc;
    w.bodies.items[bodyId.index].colliders.push_back(slot);
    w.RebuildColliders(bodyId.index);
    // The id is valid even when the shape came out null, for example at zero scale;
    // IsColliderEnabled tells the two cases apart, and a later scale change can bring the shape to
    // life.
    return w.ColliderIdOf(slot);
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    Impl& w = *impl_;
    ColliderRecord* collider = w.Collider(id, "RemoveCollider");
    if (!collider) return;
    std::uint32_t bodySlot = collider->body;
    // If the pairs stayed and the slot were used again, the newcomer's first overlap could pass
    // for a continuing one.
    w.ForgetPairsOfCollider(id.index);
    std::erase(w.bodies.items[bodySlot].colliders, id.index);
    // The body's compound still holds the old shape until the rebuild lets go of it.
    w.RebuildColliders(bodySlot);
    w.DestroyColliderShape(w.colliders.items[id.index]);
    w.colliders.Remove(id.index);
}

bool PhysicsWorld::IsAlive(ColliderId collider) const { return impl_->colliders.Find(collider) != nullptr; }

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    const auto* collider = impl_->Collider(id, "ColliderBody");
    return collider ? impl_->BodyIdOf(collider->body) : BodyId{};
}

void PhysicsWorld::SetColliderScale(ColliderId id, Vec3 scale) {
    auto* collider = impl_->Collider(id, "SetColliderScale");
    if (!collider || collider->desc.scale == scale) return;
    collider->desc.scale = scale;
    impl_->RebuildColliders(collider->body);
}

void PhysicsWorld::SetColliderOffset(ColliderId id, Vec3 position, const Quat& rotation) {
    auto* collider = impl_->Collider(id, "SetColliderOffset");
    if (!collider) return;
    collider->desc.position = position;
    collider->desc.rotation = rotation;
    impl_->RebuildColliders(collider->body);
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    auto* collider = impl_->Collider(id, "SetColliderLayer");
    if (!collider) return;
    if (layer < 0 || layer >= PhysicsLayers::kCount) {
        log::Error("physics: SetColliderLayer got layer {}, outside 0..31", layer);
        return;
    }
    collider->desc.layer = layer;
    impl_->RefreshPairs(impl_->bodies.items[collider->body]);
}

int PhysicsWorld::ColliderLayer(ColliderId id) const {
    const auto* collider = impl_->Collider(id, "ColliderLayer");
    // A dead id answers 0, which is also a valid layer; IsAlive tells them apart.
    return collider ? collider->desc.layer : 0;
}

void PhysicsWorld::SetColliderMaterial(ColliderId id, float friction, float bounciness) {
    auto* collider = impl_->Collider(id, "SetColliderMaterial");
    if (!collider) return;
    collider->desc.friction = friction;
    collider->desc.bounciness = bounciness;
    // A compound child has no object to update: CombineMaterials reads its description when a
    // contact point is added.
    if (collider->attached) {
        collider->attached->setFriction(friction);
        collider->attached->setRestitution(bounciness);
    }
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const auto* collider = impl_->Collider(id, "IsColliderEnabled");
    return collider && collider->shape;
}

Box PhysicsWorld::ColliderBounds(ColliderId id) const {
    const auto* collider = impl_->Collider(id, "ColliderBounds");
    if (!collider || !collider->shape) return {};
    const BodyRecord& body = impl_->bodies.items[collider->body];
    // Computed from the body's current pose rather than read from an object, so it serves compound
    // children as well as attached colliders.
    btTransform transform = ToBt(Combine(ToPose(body.rigid->getWorldTransform()), impl_->ChildPose(*collider)));
    btVector3 min, max;
    collider->shape->getAabb(transform, min, max);
    return Box::FromMinMax(ToVec(min), ToVec(max));
}

}  // namespace hearth
