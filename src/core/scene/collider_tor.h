#pragma once
// A ring of capsule colliders around an axis, standing in for a torus (bowl rims, rings). Generate builds it; it is
// a tool action for authoring, and nothing calls it while the game runs.
//
// Under a child "Colliders" that looks along `axis`, child i ("Collider i") is turned 360 / countSegments x i
// degrees about its forward axis and placed `radius` out along its turned up; its capsule lies along its local x,
// `thickness` thick and long enough that neighbours meet: 2 x radius x tan(180 / countSegments) + 2 x thickness.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

class ColliderTor : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    /// Replaces any child "Colliders" with a new ring from the current values; countSegments of 0 or less leaves
    /// no ring at all.
    void Generate();

    hearth::Vec3 axis = hearth::kForward;
    float radius = 0.5f;     ///< From the axis to the middle of the ring.
    float thickness = 0.2f;  ///< Capsule radius.
    int countSegments = 8;
};
