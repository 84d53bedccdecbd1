#pragma once
// Flies objects along quadratic Bezier curves at a steady speed, spinning them as they go: the fish scales that fly
// off the blade. One component keeps many flights.
//
//     way->FollowWay(scale, start, start + Vec3(0, 2, 0), bin, 6.f);
//
// Each frame, for every flight: the object is put on the curve at the flight's t (world space), turned by its spin,
// then t becomes distance / lenght (the distance before this frame) and the distance grows by speed x frame time.
// A flight whose new t passes 1 ends and is removed; the object stays where it was last put, within one step of
// point3, and the caller decides what becomes of it. A flight of speed 0 never ends; one over a path of no sampled
// length ends in its first frame; one whose object is gone is dropped.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <vector>

class BezierWay : public hearth::Component {
public:
    struct BezierProcess {
        hearth::Handle<hearth::Object> transform;            ///< The moved object.
        hearth::Vec3 point1{0.f}, point2{0.f}, point3{0.f};  ///< World space.
        float speed = 0.f;                                   ///< Units a second along the path.
        float lenght = 0.f;                                  ///< Sampled path length (GetLenght).
        float distance = 0.f;                                ///< Travelled so far.
        float t = 0.f;                                       ///< Path parameter.
        hearth::Vec3 angle{0.f};                             ///< Spin, degrees a second about x, y and z.
    };

    void Update() override;

    /// Starts a flight from point1 over point2 to point3, spinning about a random axis at 60 degrees a second.
    void FollowWay(hearth::Handle<hearth::Object> obj, hearth::Vec3 point1, hearth::Vec3 point2, hearth::Vec3 point3,
                   float speed);

    /// The flight as a routine of its own, for StartRoutine: the same steps without the spin; it ends at the first
    /// resume at which t has passed 1 (or at once when its object is gone).
    hearth::Routine Following(hearth::Handle<hearth::Object> obj, hearth::Vec3 point1, hearth::Vec3 point2,
                              hearth::Vec3 point3, float speed);

    /// Length of the curve in the plane of point1's z (x and y from the curve, z held at point1's): the sum of the
    /// 19 chords between t = 0, 0.05, ..., 0.95. The stretch from 0.95 to 1 is left out.
    static float GetLenght(hearth::Vec3 point1, hearth::Vec3 point2, hearth::Vec3 point3);

    /// The flights in progress, oldest first.
    std::vector<BezierProcess> bezierProcesses;
};
