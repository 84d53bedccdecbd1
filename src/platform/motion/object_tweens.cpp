// The transform tweens of Object, declared with it.

#include "platform/motion/path_tween.h"
#include "platform/motion/tween.h"

#include <algorithm>

namespace hearth {

namespace {
// Shared builder for the tweens that run to an end value. Callers name T explicitly because it
// cannot be deduced from a lambda that still has to convert to std::function.
template <class T>
TweenHandle Of(Object* o, std::function<T()> get, std::function<void(const T&)> set, T end, float seconds) {
    return tween::To<T>(TweenTarget(o), std::move(get), std::move(set), end, seconds);
}
}  // namespace

TweenHandle Object::Move(Vec3 to, float seconds) {
    // The getter and setter run in later frames, so they hold a handle by value instead of a raw
    // this. They use it without a null check: TweenRunner::Advance ends a tween whose target has
    // died before it reaches them.
    Handle<Object> h = Self();
    return Of<Vec3>(this, [h] { return h->Position(); }, [h](const Vec3& v) { h->SetPosition(v); }, to, seconds);
}

// Defines one single-axis tween. The setter reads the whole vector again on each write and
// replaces one component, so tweens on different axes of the same object can run together without
// undoing each other. A value remembered from the start would overwrite the other axes.
#define AXIS_TWEEN(Name, Get, Set, Axis)                                                       \
    TweenHandle Object::Name(float to, float seconds) {                                        \
        Handle<Object> h = Self();                                                             \
        return Of<float>(                                                                      \
            this, [h] { return h->Get()[Axis]; },                                              \
            [h](const float& v) {                                                              \
                Vec3 value = h->Get();                                                         \
                value[Axis] = v;                                                               \
                h->Set(value);                                                                 \
            },                                                                                 \
            to, seconds);                                                                      \
    }
AXIS_TWEEN(MoveX, Position, SetPosition, 0)
AXIS_TWEEN(MoveY, Position, SetPosition, 1)
AXIS_TWEEN(MoveZ, Position, SetPosition, 2)
AXIS_TWEEN(MoveLocalX, LocalPosition, SetLocalPosition, 0)
AXIS_TWEEN(MoveLocalY, LocalPosition, SetLocalPosition, 1)
AXIS_TWEEN(MoveLocalZ, LocalPosition, SetLocalPosition, 2)
AXIS_TWEEN(ScaleX, LocalScale, SetLocalScale, 0)
AXIS_TWEEN(ScaleY, LocalScale, SetLocalScale, 1)
AXIS_TWEEN(ScaleZ, LocalScale, SetLocalScale, 2)
#undef AXIS_TWEEN

TweenHandle Object::MoveLocal(Vec3 to, float seconds) {
    Handle<Object> h = Self();
    return Of<Vec3>(this, [h] { return h->LocalPosition(); }, [h](const Vec3& v) { h->SetLocalPosition(v); }, to,
                    seconds);
}

// Without beyond360 the angles become a quaternion, which holds an orientation and no count of
// turns: 450 degrees about one axis ends like 90. With it the three angles are tweened as plain
// numbers, so going from 0 to 720 turns twice.
TweenHandle Object::Rotate(Vec3 degrees, float seconds, bool beyond360) {
    Handle<Object> h = Self();
    if (!beyond360) return RotateTo(Euler(degrees), seconds);
    return Of<Vec3>(this, [h] { return h->EulerAngles(); }, [h](const Vec3& v) { h->SetRotation(Euler(v)); },
                    degrees, seconds);
}

TweenHandle Object::RotateLocal(Vec3 degrees, float seconds, bool beyond360) {
    Handle<Object> h = Self();
    if (!beyond360) return RotateLocalTo(Euler(degrees), seconds);
    return Of<Vec3>(this, [h] { return h->LocalEulerAngles(); },
                    [h](const Vec3& v) { h->SetLocalRotation(Euler(v)); }, degrees, seconds);
}

TweenHandle Object::RotateTo(Quat to, float seconds) {
    Handle<Object> h = Self();
    return Of<Quat>(this, [h] { return h->Rotation(); }, [h](const Quat& q) { h->SetRotation(q); }, to, seconds);
}

TweenHandle Object::RotateLocalTo(Quat to, float seconds) {
    Handle<Object> h = Self();
    return Of<Quat>(this, [h] { return h->LocalRotation(); }, [h](const Quat& q) { h->SetLocalRotation(q); }, to,
                    seconds);
}

TweenHandle Object::Scale(Vec3 to, float seconds) {
    Handle<Object> h = Self();
    return Of<Vec3>(this, [h] { return h->LocalScale(); }, [h](const Vec3& v) { h->SetLocalScale(v); }, to, seconds);
}

TweenHandle Object::Scale(float to, float seconds) { return Scale(Vec3(to), seconds); }

// The punch is an offset added to the scale read at the start, and it dies out to nothing, so the
// object ends at that scale. With strength 0.2, scale 1 and vibrato 1, the half-way value is 1 +
// 0.2 * 1 * 0.5 = 1.1.
TweenHandle Object::PunchScale(Vec3 strength, float seconds, int vibrato, float elasticity) {
    Handle<Object> h = Self();
    return tween::Punch(TweenTarget(this), [h] { return h->LocalScale(); },
                        [h](const Vec3& v) { h->SetLocalScale(v); }, strength, seconds, vibrato, elasticity);
}

TweenHandle Object::PunchPosition(Vec3 strength, float seconds, int vibrato, float elasticity) {
    Handle<Object> h = Self();
    return tween::Punch(TweenTarget(this), [h] { return h->LocalPosition(); },
                        [h](const Vec3& v) { h->SetLocalPosition(v); }, strength, seconds, vibrato, elasticity);
}

TweenHandle Object::PunchRotation(Vec3 degrees, float seconds, int vibrato, float elasticity) {
    Handle<Object> h = Self();
    // Shared because the getter and the setter are separate closures that need the same
    // quaternion. The value stored here is replaced when the tween starts, so a rotation made
    // during a delay is respected.
    auto base = std::make_shared<Quat>(LocalRotation());
    return tween::Punch(
        TweenTarget(this),
        [h, base] {
            *base = h->LocalRotation();
            // The punch starts from zero, so the setter receives a pure offset in degrees and
            // composes it onto the base rotation. Adding to Euler angles read back from the object
            // is avoided this way.
            return Vec3(0.f);
        },
        [h, base](const Vec3& v) { h->SetLocalRotation(*base * Euler(v)); }, degrees, seconds, vibrato, elasticity);
}

TweenHandle Object::ShakePosition(Vec3 strength, float seconds, int vibrato, float randomness) {
    Handle<Object> h = Self();
    return tween::Shake(TweenTarget(this), [h] { return h->LocalPosition(); },
                        [h](const Vec3& v) { h->SetLocalPosition(v); }, strength, seconds, vibrato, randomness);
}

TweenHandle Object::ShakeRotation(Vec3 degrees, float seconds, int vibrato, float randomness) {
    Handle<Object> h = Self();
    // Holds the rotation at the start, as in PunchRotation; each shake offset is applied to it and
    // not to the rotation of the previous frame, so offsets do not pile up.
    auto base = std::make_shared<Quat>(LocalRotation());
    return tween::Shake(
        TweenTarget(this),
        [h, base] {
            *base = h->LocalRotation();
            return Vec3(0.f);
        },
        [h, base](const Vec3& v) { h->SetLocalRotation(*base * Euler(v)); }, degrees, seconds, vibrato, randomness);
}

TweenHandle Object::ShakeScale(Vec3 strength, float seconds, int vibrato, float randomness) {
    Handle<Object> h = Self();
    return tween::Shake(TweenTarget(this), [h] { return h->LocalScale(); },
                        [h](const Vec3& v) { h->SetLocalScale(v); }, strength, seconds, vibrato, randomness);
}

TweenHandle Object::MovePath(std::vector<Vec3> points, float seconds, PathKind kind, bool local) {
    Handle<Object> h = Self();
    // Filled by the getter and read by the setter. PathSampler has no default constructor, so the
    // inner pointer stays empty until the path can be built.
    auto path = std::make_shared<std::unique_ptr<PathSampler>>();
    auto waypoints = std::make_shared<std::vector<Vec3>>(std::move(points));
    // The path starts where the object is when the tween starts.
    return tween::To<float>(
        TweenTarget(this),
        [h, path, waypoints, kind, local] {
            // The waypoints must be in the same space as this first point: the parent's when local
            // is set, the world's otherwise. With no waypoints the path is a single point and the
            // object stays where it started.
            std::vector<Vec3> all{local ? h->LocalPosition() : h->Position()};
            all.insert(all.end(), waypoints->begin(), waypoints->end());
            *path = std::make_unique<PathSampler>(std::move(all), kind);
            // The tweened value is progress along the path, from 0 here to the end value 1.
            // PathSampler::At clamps it, so an overshooting easing stops at the ends of the path.
            return 0.f;
        },
        [h, path, local](const float& progress) {
            if (!*path) return;
            Vec3 p = (*path)->At(progress);
            if (local) h->SetLocalPosition(p);
            else h->SetPosition(p);
        },
        1.f, seconds);
}

// Returns how many tweens were ended. Those inside a sequence are passed over, since the sequence
// drives them.
int Object::KillTweens(bool complete) { return tween::Kill(TweenTarget(this), complete); }

}  // namespace hearth
