#pragma once
// A quadratic Bezier path that a tween walks, set on its owner in content: the chopsticks carry rolls along one.
//
//     {"path": {"p0": [0, 0, 0], "p1": [0, 2, 1], "p2": [0, 0, 2]}}
//
//     path.DoMoveFroward(roll, 0.6f).Ease(hearth::Easing::InOutSine).OnComplete([this] { Drop(); });
//
// The control points are in the local space of the moved object's parent. `t` belongs to the path, so every tween
// walking it shares it.

#include "platform/motion/tween.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

namespace hearth {
class Object;
}

struct BezierBase {
    hearth::Vec3 p0{0.f};
    hearth::Vec3 p1{0.f};
    hearth::Vec3 p2{0.f};
    float t = 0.f;  ///< The current parameter, 0..1.

    void Describe(hearth::Fields& fields) {
        fields("p0", p0);
        fields("p1", p1);
        fields("p2", p2);
        fields("t", t);
    }

    /// lerp(lerp(p0, p1, t), lerp(p1, p2, t), t), t clamped to 0..1.
    hearth::Vec3 GetPoint(float t) const;
    /// The same point taken through a matrix (as a point).
    hearth::Vec3 GetPoint(float t, const hearth::Mat4& matrix) const;
    /// Looking along p1 - p0 (start) or p2 - p1 (end), world up as up; identity when the two points coincide.
    hearth::Quat GetStartRotation() const;
    hearth::Quat GetEndRotation() const;

    /// Sets t to 0 and tweens it to 1 over `duration` game seconds; every step puts the transform's local position
    /// at GetPoint(t). The caller owns the tween (easing, callbacks, killing). The tween ends silently with the
    /// transform; this path must outlive it, so an owner that can go first kills it then.
    hearth::TweenHandle DoMoveFroward(hearth::Handle<hearth::Object> transform, float duration);
    /// The same from t = 1 back to 0.
    hearth::TweenHandle DoMoveBackward(hearth::Handle<hearth::Object> transform, float duration);

    /// For debug views: spheres of radius 0.2 at the three points and the lines p0-p1 and p1-p2, through matrix.
    void DrawGizmos(const hearth::Mat4& matrix) const;

private:
    hearth::TweenHandle Walk(hearth::Handle<hearth::Object> transform, float from, float to, float duration);
};
