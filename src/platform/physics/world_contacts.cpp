/*
 * Decides which objects may touch, mixes their materials, and turns Bullet's contacts into events
 * for the listeners. The pair filter judges whole objects, and ChildPairAllowed then judges the
 * single shapes inside compounds. CollectAndDispatch gathers solid contacts per pair of bodies and
 * trigger overlaps per pair of colliders, sorts both by key and merges them with the lists kept
 * from the previous call, which yields begin, stay and end. The kept lists must stay sorted for
 * that merge, and the ForgetPairs methods cut removed bodies and colliders out of them.
 */
#include "platform/physics/physics_world.h"
#include "platform/physics/world_impl.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <unordered_map>

namespace hearth {

namespace physics_detail {

namespace {

using Impl = PhysicsWorld::Impl;

/// The world and collider slot of one of our shapes; shapes made elsewhere (the solver's own triangles) answer null.
Impl* OwnerOf(const btCollisionShape* shape, std::uint32_t& slot) {
    // A compound is turned away because it stands for a whole body; layers and materials belong to
    // its children. The slot is written only when an owner is returned.
    if (!shape || !shape->getUserPointer() || shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) return nullptr;
    slot = static_cast<std::uint32_t>(shape->getUserIndex());
    return static_cast<Impl*>(shape->getUserPointer());
}

// Layers are per collider, so pairs of compound children are judged one by one.
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    std::uint32_t slot0 = 0, slot1 = 0;
    Impl* world = OwnerOf(shape0, slot0);
    // A shape that is not ours, or two shapes from different worlds, pass without a layer test.
    // The null check comes first, since two unowned shapes would otherwise compare equal.
    if (!world || OwnerOf(shape1, slot1) != world) return true;
    return world->layers.Collides(world->colliders.items[slot0].desc.layer, world->colliders.items[slot1].desc.layer);
}

const ColliderRecord* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
    // A contact on a mesh arrives with a temporary triangle that has no owner, so the walk goes up
    // through the parents until it meets the mesh shape that does.
    for (; wrapper; wrapper = wrapper->m_parent) {
        std::uint32_t slot = 0;
        if (Impl* world = OwnerOf(wrapper->getCollisionShape(), slot)) return &world->colliders.items[slot];
    }
    return nullptr;
}

// Friction and bounciness are per collider, and a touching pair takes the mean of its two.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                      const btCollisionObjectWrapper* wrapper1, int, int) {
    const ColliderRecord* a = ColliderOfWrapper(wrapper0);
    const ColliderRecord* b = ColliderOfWrapper(wrapper1);
    // Friction of 0.2 and 0.8 gives 0.5, where Bullet's own product would give 0.16. If either
    // side has no collider, Bullet's value stays.
    if (a && b) {
        point.m_combinedFriction = (a->desc.friction + b->desc.friction) * 0.5f;
        point.m_combinedRestitution = (a->desc.bounciness + b->desc.bounciness) * 0.5f;
    }
    return true;
}

// Asked by the broadphase before a pair is made, so whatever it refuses costs nothing later and
// never reaches CollectAndDispatch. When a compound is involved, layers are left to
// ChildPairAllowed, because one body can hold colliders on several layers.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(Impl& impl) : impl(impl) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        int body0 = object0->getUserIndex(), body1 = object1->getUserIndex();
        // An object without a body slot is let through, and has to be, since the lookups below
        // would index with -1.
        if (body0 < 0 || body1 < 0) return true;
        if (body0 == body1) return false;
        const BodyRecord& record0 = impl.bodies.items[body0];
        const BodyRecord& record1 = impl.bodies.items[body1];
        int collider0 = object0->getUserIndex2(), collider1 = object1->getUserIndex2();
        bool trigger0 = collider0 >= 0 && impl.colliders.items[collider0].desc.trigger;
        bool trigger1 = collider1 >= 0 && impl.colliders.items[collider1].desc.trigger;
        if (trigger0 && trigger1) return false;
        BodyKind kind0 = record0.desc.kind, kind1 = record1.desc.kind;
        if (trigger0 || trigger1) {
            // A trigger needs just one side that is not static, so a static trigger does notice a
            // kinematic body. Solid pairs are stricter and need a dynamic side.
            if (kind0 == BodyKind::Static && kind1 == BodyKind::Static) return false;
        } else if (kind0 != BodyKind::Dynamic && kind1 != BodyKind::Dynamic) {
            return false;
        }
        // Two own-object colliders never reach the child test, so their layers are judged here.
        if (collider0 >= 0 && collider1 >= 0 &&
            !impl.layers.Collides(impl.colliders.items[collider0].desc.layer,
                                  impl.colliders.items[collider1].desc.layer)) {
            return false;
        }
        // The search covers one body's list, and Bullet may hand over the proxies in either order,
        // so a pair is reliably kept apart when each body lists the other.
        const auto& apart = record0.noCollide;
        return std::find(apart.begin(), apart.end(), static_cast<std::uint32_t>(body1)) == apart.end();
    }

    Impl& impl;
};

// The first slot fills the high half, so sorting by key orders by a and then by b: (1, 9) comes
// before (2, 0).
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) { return (std::uint64_t{a} << 32) | b; }

}  // namespace

// These hooks are globals of Bullet, shared by all worlds in the process, which is why the
// callbacks find their world through the shape's user pointer.
void InstallSolverCallbacks() {
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    gContactAddedCallback = CombineMaterials;
}

// The caller owns the filter, and impl has to outlive it because the filter keeps a reference.
btOverlapFilterCallback* MakePairFilter(PhysicsWorld::Impl& impl) { return new PairFilter(impl); }

}  // namespace physics_detail

using namespace physics_detail;

// Meant to run after a step, when the manifolds hold its result. The new lists are complete and
// stored before the first listener is called.
void PhysicsWorld::Impl::CollectAndDispatch() {
    // Gather what touches now, keyed by slots; compare with the last step to tell begin, stay and end.
    std::vector<ContactEvent> touching;
    std::vector<std::uint64_t> touchingKeys;
    std::unordered_map<std::uint64_t, std::size_t> contactIndex;
    std::vector<TriggerPairState> overlapping;
    // Dynamic bodies as they came into the step, so that a hit reports its speed before the bounce; kinematic ones
    // as the step moved them.
    auto VelocityForReport = [&](std::uint32_t slot) {
        const BodyRecord& body = bodies.items[slot];
        if (body.desc.kind == BodyKind::Dynamic) return body.velocityBeforeStep;
        if (body.desc.kind == BodyKind::Kinematic) return ToVec(body.rigid->getLinearVelocity());
        return Vec3(0.f);
    };

    int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        int body0 = object0->getUserIndex(), body1 = object1->getUserIndex();
        // The pair filter lets objects without a body slot through, so they are dropped here
        // before their index is used.
        if (body0 < 0 || body1 < 0 || body0 == body1) continue;
        int own0 = object0->getUserIndex2(), own1 = object1->getUserIndex2();
        bool trigger0 = own0 >= 0 && colliders.items[own0].desc.trigger;
        bool trigger1 = own1 >= 0 && colliders.items[own1].desc.trigger;

        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points that are still apart, with a positive distance. With a
            // contactDistance of 0.01, a gap of 0.005 counts as touching and one of 0.03 does not.
            if (point.getDistance() > settings.contactDistance) continue;
            std::uint32_t collider0 = ResolveCollider(object0, point.m_index0);
            std::uint32_t collider1 = ResolveCollider(object1, point.m_index1);
            if (collider0 == kNone || collider1 == kNone) continue;

            if (trigger0 || trigger1) {
                // The pair filter refuses two triggers, so at most one side is a trigger and the
                // choice is clear. The key names colliders, so a trigger that covers two colliders
                // of one body reports each of them.
                std::uint32_t trigger = trigger0 ? collider0 : collider1;
                std::uint32_t other = trigger0 ? collider1 : collider0;
                std::uint64_t key = KeyOf(trigger, other);
                auto found = std::find_if(overlapping.begin(), overlapping.end(),
                                          [&](const TriggerPairState& state) { return state.key == key; });
                if (found == overlapping.end()) {
                    overlapping.push_back({key, ColliderIdOf(trigger), ColliderIdOf(other),
                                           BodyIdOf(colliders.items[trigger].body),
                                           BodyIdOf(colliders.items[other].body)});
                }
                continue;
            }

            // The lower slot is a; the solver's normal points from its second object to its first.
            bool swap = body1 < body0;
            std::uint32_t a = swap ? body1 : body0, b = swap ? body0 : body1;
            std::uint64_t key = KeyOf(a, b);
            // One pair of bodies can have several manifolds, as when a body has both a compound
            // and a mesh of its own; all of them feed one event. The stored number is the place
            // the new event is about to take in touching.
            auto [entry, added] = contactIndex.try_emplace(key, touching.size());
            if (added) {
                ContactEvent event;
                event.a = BodyIdOf(a);
                event.b = BodyIdOf(b);
                event.relativeVelocity = VelocityForReport(a) - VelocityForReport(b);
                touching.push_back(std::move(event));
                touchingKeys.push_back(key);
            }
            // Looked up again after the push, because the local event was moved from and the
            // vector may have moved its contents.
            ContactEvent& event = touching[entry->second];
            // The flip keeps the normal pointing from b to a whichever order Bullet used. With
            // body0 at 7 and body1 at 3, a is 3, and Bullet's normal, which runs from 3 to 7, is
            // turned around.
            Vec3 normal = ToVec(point.m_normalWorldOnB) * (swap ? -1.f : 1.f);
            ContactPoint report;
            report.point = (ToVec(point.getPositionWorldOnA()) + ToVec(point.getPositionWorldOnB())) * 0.5f;
            report.normal = normal;
            report.separation = point.getDistance();
            report.impulse = point.getAppliedImpulse();
            report.colliderA = ColliderIdOf(swap ? collider1 : collider0);
            report.colliderB = ColliderIdOf(swap ? collider0 : collider1);
            event.points.push_back(report);
            // Summed as vectors: impulses 2 and 3 along the same upward normal give 5 upward,
            // while opposite normals cancel.
            event.impulse += normal * report.impulse;
        }
    }

    // Indices are sorted instead of the events, since touchingKeys runs parallel to touching and
    // sorting one alone would break the match.
    std::vector<std::size_t> order(touching.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return touchingKeys[x] < touchingKeys[y]; });
    std::sort(overlapping.begin(), overlapping.end(), [](const auto& x, const auto& y) { return x.key < y.key; });

    std::vector<ContactEvent> contactEvents;
    std::vector<ContactPairState> nextContacts;
    std::size_t previous = 0;
    // Both lists are walked in key order. With keys 1, 3, 5 from the last call and 3, 4 now, 1
    // ends, 3 stays, 4 begins, and the loop after this one ends 5.
    for (std::size_t i : order) {
        std::uint64_t key = touchingKeys[i];
        for (; previous < contacts.size() && contacts[previous].key < key; ++previous) {
            contactEvents.push_back({ContactPhase::End, contacts[previous].a, contacts[previous].b});
        }
        bool stays = previous < contacts.size() && contacts[previous].key == key;
        if (stays) ++previous;
        touching[i].phase = stays ? ContactPhase::Stay : ContactPhase::Begin;
        // The ids are copied before the next line moves the event away.
        nextContacts.push_back({key, touching[i].a, touching[i].b});
        contactEvents.push_back(std::move(touching[i]));
    }
    for (; previous < contacts.size(); ++previous) {
        contactEvents.push_back({ContactPhase::End, contacts[previous].a, contacts[previous].b});
    }
    // Stored before any listener runs, so that a removal made by a listener cuts its pairs from
    // the new list. Storing it afterwards would bring them back.
    contacts = std::move(nextContacts);

    std::vector<TriggerEvent> triggerEvents;
    previous = 0;
    auto eventOf = [](TriggerPhase phase, const TriggerPairState& s) {
        return TriggerEvent{phase, s.trigger, s.triggerBody, s.other, s.otherBody};
    };
    // The same merge as for contacts, which relies on both lists being sorted by key.
    for (const TriggerPairState& state : overlapping) {
        for (; previous < overlaps.size() && overlaps[previous].key < state.key; ++previous) {
            triggerEvents.push_back(eventOf(TriggerPhase::Exit, overlaps[previous]));
        }
        bool stays = previous < overlaps.size() && overlaps[previous].key == state.key;
        if (stays) ++previous;
        triggerEvents.push_back(eventOf(stays ? TriggerPhase::Stay : TriggerPhase::Enter, state));
    }
    for (; previous < overlaps.size(); ++previous) {
        triggerEvents.push_back(eventOf(TriggerPhase::Exit, overlaps[previous]));
    }
    overlaps = std::move(overlapping);

    // Listeners may remove anything, so each report is checked against what is still alive.
    if (contactListener) {
        // The copy keeps the callable alive if the listener replaces or clears contactListener
        // while it runs.
        auto listener = contactListener;
        for (const ContactEvent& event : contactEvents) {
            if (bodies.Find(event.a) && bodies.Find(event.b)) listener(event);
        }
    }
    if (triggerListener) {
        auto listener = triggerListener;
        for (const TriggerEvent& event : triggerEvents) {
            // A collider removed by a contact listener, or by an earlier trigger report, silences
            // the rest of its reports, its exit included.
            if (colliders.Find(event.trigger) && colliders.Find(event.other)) listener(event);
        }
    }
}

// The pairs vanish without an end or exit event. Left in place, they would match the key of a new
// body in the same slot and turn its first touch into a stay. Erasing keeps the remaining order,
// so the lists stay sorted for the next merge.
void PhysicsWorld::Impl::ForgetPairsOfBody(std::uint32_t bodySlot) {
    std::erase_if(contacts, [&](const ContactPairState& s) { return s.a.index == bodySlot || s.b.index == bodySlot; });
    std::erase_if(overlaps, [&](const TriggerPairState& s) {
        return s.triggerBody.index == bodySlot || s.otherBody.index == bodySlot;
    });
}

// Contacts are left alone because they are kept per body: another collider may still hold the
// touch, and if none does, the next CollectAndDispatch reports the end.
void PhysicsWorld::Impl::ForgetPairsOfCollider(std::uint32_t colliderSlot) {
    std::erase_if(overlaps, [&](const TriggerPairState& s) {
        return s.trigger.index == colliderSlot || s.other.index == colliderSlot;
    });
}

}  // namespace hearth
