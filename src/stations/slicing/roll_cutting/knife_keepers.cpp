/*
 * Breaks a knife into physics parts and, separately, finds knife objects by name; the two
 * components share no state. DestroyKnife hides the whole knife, turns the parts into bodies,
 * schedules their removal and starts Throw, which pushes them after the next fixed step.
 */
#include "stations/slicing/roll_cutting/knife_keepers.h"

#include "platform/bodies/collider.h"
#include "platform/bodies/rigidbody.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(KnifeDestroyer);
HEARTH_COMPONENT(KnifeDatabaseOld);

void KnifeDestroyer::Describe(hearth::Fields& f) {
    f("realKnife", realKnife);
    f("knifeParts", knifeParts);
}

void KnifeDestroyer::DestroyKnife() {
    if (realKnife) realKnife->SetActive(false);
    // Has to come before the loop, which detaches the parts and so cuts the way to their parent.
    if (!knifeParts.empty() && knifeParts.front())
        if (hearth::Object* parent = knifeParts.front()->Parent().Get()) parent->SetActive(true);
    for (const hearth::Handle<hearth::Object>& part : knifeParts) {
        if (!part) continue;
        part->GetOrAdd<hearth::Rigidbody>();
        if (auto* filter = part->Get<hearth::MeshFilter>()) {
            hearth::MeshCollider& hull = part->GetOrAdd<hearth::MeshCollider>();
            hull.mesh = filter->SharedMesh();
            hull.convex = true;
        }
        part->SetParent({}, true);
        // The handle is tested again when the delay ends, as the part may have been destroyed by
        // then.
        hearth::tween::DelayedCall(kLifetime, [part] {
            if (part) hearth::Destroy(part);
        }).Target(part);
    }
    hearth::tween::DelayedCall(kLifetime, [self = OwnerHandle()] {
        if (self) hearth::Destroy(self);
    }).Target(OwnerHandle());
    StartRoutine(Throw(knifeParts));
}

// Takes the list by value, so the waiting routine keeps its own copy.
hearth::Routine KnifeDestroyer::Throw(std::vector<hearth::Handle<hearth::Object>> parts) {
    co_await hearth::NextFixedStep();  // a new body joins the physics at its next step
    hearth::Random& random = hearth::World::Current().Rng();
    for (const hearth::Handle<hearth::Object>& part : parts)
        if (auto* body = part ? part->Get<hearth::Rigidbody>() : nullptr) {
            // Each axis is drawn separately; with limits of 3 and 5 every component is positive,
            // so the parts all fly towards +x, +y and +z.
            const hearth::Vec3 push{random.Range(minForce, maxForce), random.Range(minForce, maxForce),
                                    random.Range(minForce, maxForce)};
            body->AddForce(push, hearth::ForceMode::Impulse);
        }
}

void KnifeDatabaseOld::Describe(hearth::Fields& f) { f("knifes", knifes); }

void KnifeDatabaseOld::Setup() { hearth::World::Current().KeepAcrossLoads(OwnerHandle()); }

// With duplicate names the first in the list wins.
hearth::Object* KnifeDatabaseOld::GetKnife(std::string_view name) const {
    for (const hearth::Handle<hearth::Object>& knife : knifes)
        if (knife && knife->Name() == name) return knife.Get();
    return knifes.empty() ? nullptr : knifes.front().Get();
}
