/*
 * Builds the ring of capsules from the described fields. Generate first clears away the old ring,
 * then makes a parent turned to the axis, and places the segments in that parent's space, so the
 * loop works in a flat circle whatever the axis is.
 */
#include "core/scene/collider_tor.h"

#include "platform/bodies/collider.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <cmath>

HEARTH_COMPONENT(ColliderTor);

void ColliderTor::Describe(hearth::Fields& fields) {
    fields("axis", axis);
    fields("radius", radius);
    fields("thickness", thickness);
    fields("countSegments", countSegments);
}

void ColliderTor::Generate() {
    hearth::World& world = hearth::World::Current();
    // Destruction waits for the frame's end; switched off and taken out of the tree, the old ring is gone at once
    // for the physics and for Find.
    if (hearth::Handle<hearth::Object> old = Owner().Find("Colliders")) {
        old->SetActive(false);
        old->SetParent({}, false);
        world.Destroy(old);
    }
    // Checked after the old ring has gone, and before the division by the count.
    if (countSegments <= 0) return;

    hearth::Handle<hearth::Object> ring = world.Create("Colliders", OwnerHandle());
    ring->SetLocalRotation(hearth::LookRotation(axis));
    const float step = 360.f / static_cast<float>(countSegments);
    // With the defaults the step is 45 degrees, so the height is 2 x 0.5 x tan(22.5) + 2 x 0.2,
    // about 0.81.
    const float height = 2.f * radius * std::tan(step * 0.5f * hearth::kDegToRad) + 2.f * thickness;
    for (int i = 0; i < countSegments; ++i) {
        hearth::Handle<hearth::Object> segment = world.Create("Collider " + std::to_string(i), ring);
        hearth::Quat turn = hearth::AngleAxis(step * static_cast<float>(i), hearth::kForward);
        segment->SetLocalPose(turn * hearth::kUp * radius, turn);
        auto& capsule = segment->Add<hearth::CapsuleCollider>();
        // Local x, which the turn keeps at right angles to the spoke, so the capsule runs along
        // the ring.
        capsule.direction = 0;
        capsule.radius = thickness;
        capsule.height = height;
        capsule.Refresh();
    }
}
