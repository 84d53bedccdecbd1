/*
 * Casts rays into the Bullet world and turns what they meet into RaycastHit records, either the
 * nearest hit or one hit per collider. Both public calls go through Cast, which hands Bullet a
 * RayCollector: Bullet asks it which objects to test, then reports hits in no order of distance,
 * and the collector filters and keeps them. Distances stay fractions of the ray until Cast scales
 * them, fills in the points and sorts.
 */
#include "platform/math/math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_impl.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace hearth {

using namespace physics_detail;

namespace {

// An unlimited ray still needs two ends; levels are a few hundred units long.
constexpr float kLongestRay = 100000.f;

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const PhysicsWorld::Impl& impl, LayerMask mask, QueryTriggers triggers, bool all)
        : impl(impl), mask(mask), triggers(triggers), all(all) {}

    // Replaces Bullet's group test with the trigger rule. Layers wait for addSingleResult, since
    // the children of a compound may differ in layer and the child is known only there.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        int own = object->getUserIndex2();
        if (object->getUserIndex() < 0) return false;
        return triggers == QueryTriggers::Hit || own < 0 || !impl.colliders.items[own].desc.trigger;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A compound child reports its index as the triangle index, with no part.
        int child = result.m_localShapeInfo && result.m_localShapeInfo->m_shapePart < 0
                        ? result.m_localShapeInfo->m_triangleIndex
                        : -1;
        std::uint32_t slot = impl.ResolveCollider(result.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray at its length, so a collider on a
        // masked-out layer does not hide what lies behind it.
        if (slot == kNone || !(mask & LayerBit(impl.colliders.items[slot].desc.layer))) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.body = impl.BodyIdOf(static_cast<std::uint32_t>(result.m_collisionObject->getUserIndex()));
        hit.collider = impl.ColliderIdOf(slot);
        hit.normal = Normalized(ToVec(normal));
        hit.distance = result.m_hitFraction;  // turned into a distance by the caller
        m_collisionObject = result.m_collisionObject;
        if (all) {
            // A mesh crossed twice, or a hull hit on several faces, still counts once: its nearest hit.
            auto same =
                std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
            if (same == hits.end()) {
                hits.push_back(hit);
            } else if (hit.distance < same->distance) {
                *same = hit;
            }
            // The fraction stays as it was here too, so that Bullet goes on reporting farther
            // colliders.
            return m_closestHitFraction;
        }
        if (hits.empty() || hit.distance < hits[0].distance) hits.assign(1, hit);
        // Shortening the ray lets Bullet skip what lies beyond this hit.
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    const PhysicsWorld::Impl& impl;
    LayerMask mask;
    QueryTriggers triggers;
    bool all;
    std::vector<RaycastHit> hits;
};

std::vector<RaycastHit> Cast(const PhysicsWorld::Impl& impl, const Ray& ray, float maxDistance, LayerMask mask,
                             QueryTriggers triggers, bool all) {
    Vec3 direction = Normalized(ray.direction);
    float length = std::isinf(maxDistance) ? kLongestRay : std::min(maxDistance, kLongestRay);
    // Written as a negation so that a NaN length is turned away too.
    if (!(length > 0.f) || direction == Vec3(0.f) || mask == 0) return {};
    RayCollector collector(impl, mask, triggers, all);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
    impl.world->rayTest(from, to, collector);
    for (RaycastHit& hit : collector.hits) {
        // Scaled before the point is worked out, which needs it: a fraction of 0.2 on a ray 50
        // long is 10 units from the origin.
        hit.distance *= length;
        hit.point = ray.origin + direction * hit.distance;
    }
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A member is not moved from implicitly on return, so without std::move the vector would be
    // copied.
    return std::move(collector.hits);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
    auto hits = Cast(*impl_, ray, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits[0];
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
    return Cast(*impl_, ray, maxDistance, mask, triggers, true);
}

}  // namespace hearth
