/*
 * Links scene components to a PhysicsWorld. Enabled components wait in queues until Flush builds
 * them, bodies before colliders before joints, and the ids that come back are mapped to their
 * owners by handle. A step first runs Sync, which pushes object changes into the physics world by
 * comparing stored transform versions, then advances the simulation and writes moved poses back to
 * the objects. Contact and trigger events travel the other way, from ids through the owner maps to
 * component callbacks. Ray queries run Sync too, so they see components enabled since the last
 * step.
 */
#include "platform/bodies/physics_system.h"

#include "platform/base/log.h"
#include "platform/bodies/collider.h"
#include "platform/bodies/joint.h"
#include "platform/bodies/rigidbody.h"
#include "platform/scene/layers.h"

#include <algorithm>

namespace hearth {

namespace {
WorldSettings SettingsFor(World& world) {
    WorldSettings settings;
    // Two solver steps to each of the world's physics steps: chains of small bodies hold far better at 120 Hz.
    settings.fixedStep = world.FixedDelta() * 0.5f;
    return settings;
}

Pose PoseOf(const Object& o) { return {o.Position(), o.Rotation()}; }
}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world), physics_(SettingsFor(world)) {
    // Layers without a name are skipped, so physics_ is told nothing about them.
    for (int i = 0; i < layers::kCount; ++i)
        if (!layers::Name(i).empty()) physics_.SetLayerName(i, layers::Name(i));
    physics_.SetContactListener([this](const ContactEvent& e) { OnContact(e); });
    physics_.SetTriggerListener([this](const TriggerEvent& e) { OnTrigger(e); });
    // The hook's lambda holds this, so its number is kept and the destructor takes the hook out of
    // the world again.
    hook_ = world.AddHook(Stage::PhysicsStep, [this] { Step(); });
}

PhysicsSystem::~PhysicsSystem() { world_.RemoveHook(hook_); }

PhysicsSystem& Physics() { return World::Current().Service<PhysicsSystem>(); }

Rigidbody* PhysicsSystem::BodyOf(BodyId id) const {
    // Index and generation are both part of the key: index 3 with generation 2 gives 3 * 2^32 + 2.
    // An id with the same index but another generation therefore finds nothing.
    auto it = bodyOwners_.find(Key(id.index, id.generation));
    // A static collider's own body is in this map as well, with the Collider as owner. The cast
    // turns that case into null, so a result means a real Rigidbody.
    return it == bodyOwners_.end() ? nullptr : dynamic_cast<Rigidbody*>(it->second.Get());
}

Collider* PhysicsSystem::ColliderOf(ColliderId id) const {
    auto it = colliderOwners_.find(Key(id.index, id.generation));
    return it == colliderOwners_.end() ? nullptr : dynamic_cast<Collider*>(it->second.Get());
}

// ---- bodies and colliders

void PhysicsSystem::Queue(Rigidbody& body) { queuedBodies_.emplace_back(&body); }
void PhysicsSystem::Queue(Collider& collider) { queuedColliders_.emplace_back(&collider); }
void PhysicsSystem::Queue(ConfigurableJoint& joint) { queuedJoints_.emplace_back(&joint); }

// Joints need no matching Unregister here: the queue is the one place where this class stores
// them.
void PhysicsSystem::Unqueue(ConfigurableJoint& joint) {
    std::erase(queuedJoints_, Handle<ConfigurableJoint>(&joint));
}

void PhysicsSystem::Flush() {
    // Bodies first, so that colliders find them; joints last, so that both their bodies exist.
    std::vector<Handle<Rigidbody>> bodies;
    // The loop runs over a local list. Whatever is queued or unqueued while components are being
    // built changes the member queue and cannot invalidate the iteration.
    bodies.swap(queuedBodies_);
    // A component may have been destroyed or disabled since it was queued, so both are checked
    // again. One queued twice is harmless, because Register returns at once when its id is set.
    for (Handle<Rigidbody> b : bodies)
        if (Rigidbody* body = b.Get(); body && body->IsActiveAndEnabled()) Register(*body);
    std::vector<Handle<Collider>> colliders;
    // Swapped after the bodies are built, not before: registering a body also registers the
    // enabled colliders below it, and Unregister takes those off queuedColliders_, so they are no
    // longer in this list.
    colliders.swap(queuedColliders_);
    for (Handle<Collider> c : colliders)
        if (Collider* collider = c.Get(); collider && collider->IsActiveAndEnabled()) Register(*collider);
    std::vector<Handle<ConfigurableJoint>> joints;
    joints.swap(queuedJoints_);
    for (Handle<ConfigurableJoint> j : joints)
        if (ConfigurableJoint* joint = j.Get(); joint && joint->IsActiveAndEnabled()) joint->Build();
}

void PhysicsSystem::Register(Rigidbody& body) {
    if (body.body_) return;
    body.body_ = physics_.CreateBody(body.Desc());
    // Desc() has just read the current pose, so this version counts as synced and the next Sync
    // does not send the same pose again.
    body.syncedVersion_ = body.Owner().TransformVersion();
    bodyOwners_[Key(body.body_.index, body.body_.generation)] = Handle<Component>(&body);
    bodies_.push_back(&body);
    // Colliders already enabled below it (and not under a nearer body) join it.
    for (Collider* c : body.Owner().GetAllInChildren<Collider>()) {
        // With body A above body B above a collider, registering A skips the collider, because its
        // nearest body is B.
        if (!c->IsActiveAndEnabled() || c->GetInParent<Rigidbody>() != &body) continue;
        // The collider may already stand in the world as a static wall with a body of its own.
        // Register would return early on its old id, so it is taken out first and then attached
        // afresh. This relies on body.body_ being set above, which AttachCollider checks.
        Unregister(*c);
        Register(*c);
    }
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    // Done before the id check, so that a body disabled while still waiting in the queue is
    // dropped too.
    std::erase(queuedBodies_, Handle<Rigidbody>(&body));
    if (!body.body_) return;
    // Collected in a list of their own, because Unregister erases from colliders_ and would upset
    // a loop over it.
    std::vector<Collider*> orphans;
    for (Collider* c : colliders_)
        if (c->attached_.Get() == &body) orphans.push_back(c);
    // The colliders leave while their body still exists; DestroyBody comes after.
    for (Collider* c : orphans) Unregister(*c);
    bodyOwners_.erase(Key(body.body_.index, body.body_.generation));
    physics_.DestroyBody(body.body_);
    // Must be cleared before the orphans are registered again. GetInParent can still find this
    // component, and the empty id is what makes AttachCollider choose the static branch.
    body.body_ = {};
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    // What was attached stays in the world as static walls, as colliders without a body are.
    for (Collider* c : orphans)
        if (c->IsActiveAndEnabled()) Register(*c);
}

void PhysicsSystem::Register(Collider& collider) {
    if (collider.collider_) return;
    AttachCollider(collider);
    // The maps and colliders_ take the collider only when AddCollider gave a valid id, so Sync
    // never meets an entry without one.
    if (collider.collider_) {
        colliderOwners_[Key(collider.collider_.index, collider.collider_.generation)] = Handle<Component>(&collider);
        colliders_.push_back(&collider);
    }
}

// Works from any state: merely queued, attached to a Rigidbody, or standing on its own static
// body. Each part is checked separately, and the ids are reset so that a later Register builds
// everything anew.
void PhysicsSystem::Unregister(Collider& collider) {
    std::erase(queuedColliders_, Handle<Collider>(&collider));
    if (collider.collider_) {
        colliderOwners_.erase(Key(collider.collider_.index, collider.collider_.generation));
        physics_.RemoveCollider(collider.collider_);
        collider.collider_ = {};
    }
    if (collider.ownBody_) {
        bodyOwners_.erase(Key(collider.ownBody_.index, collider.ownBody_.generation));
        physics_.DestroyBody(collider.ownBody_);
        collider.ownBody_ = {};
    }
    collider.attached_ = {};
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

void PhysicsSystem::AttachCollider(Collider& collider) {
    Object& object = collider.Owner();
    ColliderDesc desc;
    collider.FillShape(desc);
    desc.center = collider.center;
    desc.trigger = collider.isTrigger;
    desc.friction = collider.friction;
    desc.bounciness = collider.bounciness;
    desc.layer = object.Layer();
    desc.scale = object.LossyScale();
    // A Rigidbody that is found but has no id yet, or no longer has one, does not count: the
    // collider then becomes static. When that body is registered later, Register(Rigidbody&) moves
    // the collider over.
    Rigidbody* body = collider.GetInParent<Rigidbody>();
    BodyId target;
    if (body && body->body_) {
        const Object& bodyObject = body->Owner();
        Quat inverse = Inverse(bodyObject.Rotation());
        // Expresses the collider's place in the body's frame. With the body at (2,0,0) turned 90
        // degrees about z and the collider at (2,2,0), the difference (0,2,0) turns back to
        // (2,0,0).
        desc.position = inverse * (object.Position() - bodyObject.Position());
        // A product of quaternions drifts from unit length through rounding, hence the normalize.
        desc.rotation = glm::normalize(inverse * object.Rotation());
        target = body->body_;
        collider.attached_ = body;
    } else {
        // Here the pose goes into the body, and desc keeps its default position and rotation;
        // setting both would apply the offset twice.
        BodyDesc statics;
        statics.kind = BodyKind::Static;
        statics.pose = PoseOf(object);
        collider.ownBody_ = physics_.CreateBody(statics);
        // Registered under the collider, so that OnContact finds an owner for a wall just as it
        // does for a Rigidbody.
        bodyOwners_[Key(collider.ownBody_.index, collider.ownBody_.generation)] = Handle<Component>(&collider);
        target = collider.ownBody_;
    }
    collider.collider_ = physics_.AddCollider(target, desc);
    collider.syncedVersion_ = object.TransformVersion();
    collider.syncedLayer_ = object.Layer();
    collider.syncedScale_ = desc.scale;
}

// ---- the step

void PhysicsSystem::Sync() {
    Flush();
    for (Rigidbody* body : bodies_) {
        Object& o = body->Owner();
        // The stored version tells whether the object's transform changed since physics last read
        // or wrote it; unchanged bodies cost one comparison.
        if (o.TransformVersion() == body->syncedVersion_) continue;
        if (body->isKinematic) physics_.MoveTo(body->body_, PoseOf(o));
        else physics_.SetPose(body->body_, PoseOf(o));  // Moved by code or with an ancestor: it follows.
        body->syncedVersion_ = o.TransformVersion();
    }
    for (Collider* c : colliders_) {
        Object& o = c->Owner();
        // Checked before the transform version, so a layer change is picked up on an object that
        // has not moved.
        if (o.Layer() != c->syncedLayer_) {
            physics_.SetColliderLayer(c->collider_, o.Layer());
            c->syncedLayer_ = o.Layer();
        }
        if (o.TransformVersion() == c->syncedVersion_) continue;
        c->syncedVersion_ = o.TransformVersion();
        Vec3 scale = o.LossyScale();
        // Reached after a transform change; the scale is compared as well, so plain movement does
        // not set it again.
        if (scale != c->syncedScale_) {
            physics_.SetColliderScale(c->collider_, scale);
            c->syncedScale_ = scale;
        }
        // A static collider moves its own body. One on a child of a Rigidbody gets a new offset,
        // worked out as in AttachCollider. One on the body's own object needs neither, since it
        // moves with the body.
        if (c->ownBody_) {
            physics_.SetPose(c->ownBody_, PoseOf(o));
        } else if (Rigidbody* body = c->attached_.Get(); body && &body->Owner() != &o) {
            const Object& bodyObject = body->Owner();
            Quat inverse = Inverse(bodyObject.Rotation());
            physics_.SetColliderOffset(c->collider_, inverse * (o.Position() - bodyObject.Position()),
                                       glm::normalize(inverse * o.Rotation()));
        }
    }
}

void PhysicsSystem::Step() {
    Sync();
    // Passes the world's whole step, twice the fixedStep set in SettingsFor: 1/60 s against 1/120
    // s, for example.
    physics_.Step(world_.FixedDelta());
    physics_.ForEachMovedBody([this](BodyId id, const Pose& pose) {
        Rigidbody* body = BodyOf(id);
        if (!body) return;
        Object& o = body->Owner();
        o.SetPose(pose.position, pose.rotation);
        // SetPose changes the object's transform, so the new version is stored at once. Otherwise
        // the next Sync would take this write for a move by code and push the pose back into the
        // body.
        body->syncedVersion_ = o.TransformVersion();
    });
}

// ---- events

namespace {
Handle<Object> ObjectOf(Component* owner) { return owner ? owner->OwnerHandle() : Handle<Object>(); }
}  // namespace

void PhysicsSystem::OnContact(const ContactEvent& event) {
    auto ownerOf = [this](BodyId id) -> Component* {
        auto it = bodyOwners_.find(Key(id.index, id.generation));
        return it == bodyOwners_.end() ? nullptr : it->second.Get();
    };
    Component* a = ownerOf(event.a);
    Component* b = ownerOf(event.b);
    // Both sides must still have an owner. Once a body is unregistered its map entry is gone, and
    // an event that names it, an end of contact included, reaches neither side.
    if (!a || !b) return;
    // The first point stands for the whole contact when the colliders are named. Without points
    // the ids stay at their defaults.
    ColliderId colliderA = event.points.empty() ? ColliderId{} : event.points[0].colliderA;
    ColliderId colliderB = event.points.empty() ? ColliderId{} : event.points[0].colliderB;
    auto tell = [&](Component* self, Component* other, ColliderId own, ColliderId theirs, bool flip) {
        Collision collision;
        collision.other = ObjectOf(other);
        collision.otherBody = dynamic_cast<Rigidbody*>(other);
        collision.otherCollider = ColliderOf(theirs);
        collision.ownCollider = ColliderOf(own);
        collision.points = event.points;
        collision.impulse = flip ? -event.impulse : event.impulse;
        collision.relativeVelocity = flip ? -event.relativeVelocity : event.relativeVelocity;
        // The event is written from a's side. For b the signs turn and the colliders swap: a
        // normal of (0,1,0) told to a becomes (0,-1,0). The points were copied into collision, so
        // the event itself stays unchanged.
        if (flip)
            for (ContactPoint& p : collision.points) {
                p.normal = -p.normal;
                std::swap(p.colliderA, p.colliderB);
            }
        Handle<Object> target = ObjectOf(self);
        if (!target) return;
        // A callback may add or remove components, which would invalidate a loop over the object's
        // own list, so the pointers are copied first.
        std::vector<Component*> listeners;
        for (const auto& c : target->Components()) listeners.push_back(c.get());
        Handle<Object> keep = target;
        for (Component* c : listeners) {
            if (!keep || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            world_.Guarded("a contact callback", c, [&] {
                switch (event.phase) {
                    case ContactPhase::Begin: c->OnCollisionEnter(collision); break;
                    case ContactPhase::Stay: c->OnCollisionStay(collision); break;
                    case ContactPhase::End: c->OnCollisionExit(collision); break;
                }
            });
        }
    };
    // Callbacks on a's side may destroy b, so b is looked up again through a handle before its
    // turn.
    Handle<Component> keepB(b);
    tell(a, b, colliderA, colliderB, false);
    if (Component* stillB = keepB.Get()) tell(stillB, a, colliderB, colliderA, true);
}

void PhysicsSystem::OnTrigger(const TriggerEvent& event) {
    Collider* trigger = ColliderOf(event.trigger);
    Collider* other = ColliderOf(event.other);
    if (!trigger || !other) return;
    auto tell = [&](Collider& self, Collider& argument) {
        // The collider's own object hears it, and so does its body's object when that is another one.
        std::vector<Handle<Object>> targets{self.OwnerHandle()};
        // A collider on a child is heard by both child and body object. A static collider has no
        // attached body, so just its own object is told.
        if (Rigidbody* body = self.attached_.Get(); body && body->OwnerHandle() != self.OwnerHandle())
            targets.push_back(body->OwnerHandle());
        Handle<Component> keepArgument(&argument);
        for (Handle<Object> target : targets) {
            if (!target) continue;
            std::vector<Component*> listeners;
            for (const auto& c : target->Components()) listeners.push_back(c.get());
            for (Component* c : listeners) {
                // Tested before each call, since an earlier callback may have destroyed the
                // argument or disabled this listener.
                if (!keepArgument || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
                world_.Guarded("a trigger callback", c, [&] {
                    switch (event.phase) {
                        case TriggerPhase::Enter: c->OnTriggerEnter(argument); break;
                        case TriggerPhase::Stay: c->OnTriggerStay(argument); break;
                        case TriggerPhase::Exit: c->OnTriggerExit(argument); break;
                    }
                });
            }
        }
    };
    Handle<Component> keepTrigger(trigger), keepOther(other);
    tell(*trigger, *other);
    // The second round needs both colliders, one as listener and one as argument, so it is dropped
    // if the first round destroyed either.
    if (keepTrigger && keepOther) tell(*other, *trigger);
}

// ---- queries

std::optional<SceneRaycastHit> PhysicsSystem::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                      QueryTriggers triggers) {
    // Queued components are built and changed objects passed on before the ray is cast, so a
    // collider enabled earlier in the same frame can be hit.
    Sync();
    auto hit = physics_.Raycast(ray, maxDistance, LayerMask(layerMask), triggers);
    if (!hit) return std::nullopt;
    SceneRaycastHit out;
    out.collider = ColliderOf(hit->collider);
    // Null for a wall: its body belongs to a Collider, which BodyOf does not return.
    out.body = BodyOf(hit->body);
    out.object = out.collider ? out.collider->OwnerHandle() : Handle<Object>();
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    return out;
}

std::vector<SceneRaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                       QueryTriggers triggers) {
    Sync();
    std::vector<SceneRaycastHit> out;
    // Hits keep the order in which PhysicsWorld returns them; nothing is sorted or dropped here.
    for (const RaycastHit& hit : physics_.RaycastAll(ray, maxDistance, LayerMask(layerMask), triggers)) {
        SceneRaycastHit h;
        h.collider = ColliderOf(hit.collider);
        h.body = BodyOf(hit.body);
        h.object = h.collider ? h.collider->OwnerHandle() : Handle<Object>();
        h.point = hit.point;
        h.normal = hit.normal;
        h.distance = hit.distance;
        out.push_back(h);
    }
    return out;
}

}  // namespace hearth
