/*
 * Evaluates a three-point curve by nested interpolation and moves an object along it with a tween.
 * Both public moves differ only in the ends they pass to Walk, which keeps its progress in the
 * member t.
 */
#include "core/paths/bezier_base.h"

#include "core/scene/gizmos_scope.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"

using hearth::Vec3;

// With p0 (0, 0, 0), p1 (0, 2, 1), p2 (0, 0, 2) and t 0.5, the inner lerps give (0, 1, 0.5) and
// (0, 1, 1.5), the outer one (0, 1, 1).
Vec3 BezierBase::GetPoint(float t) const { return hearth::Lerp(hearth::Lerp(p0, p1, t), hearth::Lerp(p1, p2, t), t); }

Vec3 BezierBase::GetPoint(float t, const hearth::Mat4& matrix) const {
    // The w of 1 lets the matrix's translation apply.
    return Vec3(matrix * hearth::Vec4(GetPoint(t), 1.f));
}

hearth::Quat BezierBase::GetStartRotation() const { return hearth::LookRotation(hearth::Normalized(p1 - p0)); }
hearth::Quat BezierBase::GetEndRotation() const { return hearth::LookRotation(hearth::Normalized(p2 - p1)); }

hearth::TweenHandle BezierBase::DoMoveFroward(hearth::Handle<hearth::Object> transform, float duration) {
    return Walk(transform, 0.f, 1.f, duration);
}

hearth::TweenHandle BezierBase::DoMoveBackward(hearth::Handle<hearth::Object> transform, float duration) {
    return Walk(transform, 1.f, 0.f, duration);
}

hearth::TweenHandle BezierBase::Walk(hearth::Handle<hearth::Object> transform, float from, float to, float duration) {
    // The tween's getter reads t, so it must hold the start value first.
    t = from;
    // Tied to the transform, so that the tween ends when the carried object goes.
    return hearth::tween::To<float>(
        transform, [this] { return t; },
        [this, transform](const float& value) {
            t = value;
            transform->SetLocalPosition(GetPoint(t));
        },
        to, duration);
}

void BezierBase::DrawGizmos(const hearth::Mat4& matrix) const {
    GizmosScope scope(matrix);
    for (Vec3 p : {p0, p1, p2}) gizmos::DrawWireSphere(p, 0.2f);
    gizmos::DrawLine(p0, p1);
    gizmos::DrawLine(p1, p2);
}
