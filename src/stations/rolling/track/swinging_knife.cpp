/*
 * Swings root between two angles by the sine of a running phase, time, which Update advances after
 * using it. While the sine rises the blade carries one trail, made from the template; when it
 * stops rising the trail is cut loose and told to hide, and it then fades and destroys itself
 * without the knife. Update also refreshes the ray from the blade towards its parent.
 */
#include "stations/rolling/track/swinging_knife.h"

#include "stations/rolling/track/track_moves.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

#include <cmath>

HEARTH_COMPONENT(Knife);
HEARTH_COMPONENT(KnifeTrail);

// ---- KnifeTrail

void KnifeTrail::Start() {
    _trails.clear();
    for (hearth::TrailRenderer* t : Owner().GetAllInChildren<hearth::TrailRenderer>(true)) _trails.emplace_back(t);
}

void KnifeTrail::Hide() {
    // The tween captures this copy rather than the component, so each fade step works on handles
    // it can check.
    std::vector<hearth::Handle<hearth::TrailRenderer>> trails = _trails;
    if (trails.empty())  // hidden before it started
        for (hearth::TrailRenderer* t : Owner().GetAllInChildren<hearth::TrailRenderer>(true)) trails.emplace_back(t);
    hearth::Handle<hearth::Object> self = OwnerHandle();
    hearth::tween::Value(1.f, 0.f, 0.3f,
                         [trails](float value) {
                             for (const auto& t : trails)
                                 if (t) t->SetColor(hearth::Color(1.f, 1.f, 1.f, value));
                         })
        .Target(self)
        .OnComplete([self] {
            hearth::tween::DelayedCall(0.1f, [self] {
                if (self) hearth::Destroy(self);
            }).Target(self);
        });
}

// ---- Knife

void Knife::Describe(hearth::Fields& fields) {
    fields("angle", angle);
    fields("speed", speed);
    fields("axis", axis);
    fields("root", root);
    fields("yPositionAtRollRadius", yPositionAtRollRadius);
    fields("fxSlice", fxSlice);
    fields("time", time);
    fields("trail", trail);
    fields("_sliceSpawnPosition", _sliceSpawnPosition);
}

void Knife::Start() { _startPosition = Position(); }

void Knife::Update() {
    if (!root) return;
    const float t = time, step = hearth::time::Delta() * speed;
    // Compares the sine now with one step earlier. With a step of 0.1, phase 1.5 is still rising
    // (0.997 against 0.985), while 1.7 is falling (0.992 against 1.0). A step of 0 counts as not
    // rising.
    if (std::sin(t) > std::sin(t - step)) {
        if (!_sliceTrail && trail) {
            if (hearth::Handle<hearth::Object> made = trail->Instantiate(root)) {
                made->SetPosition(_sliceSpawnPosition ? _sliceSpawnPosition->Position() : root->Position());
                made->SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
                _sliceTrail = made->Get<KnifeTrail>();
                if (!_sliceTrail) {
                    // Nothing would ever hide it, and a new one would come every frame of the swing.
                    hearth::log::Error("Knife '{}': its trail template has no KnifeTrail; it swings without one",
                                       Owner().Name());
                    hearth::Destroy(made);
                    trail.reset();
                }
            }
        }
    } else if (KnifeTrail* drawn = _sliceTrail.Get()) {
        // Detached first, so that the trail stays where it was drawn while the blade swings back.
        drawn->Owner().SetParent({});
        drawn->Hide();
        // Forgetting the trail keeps Hide from being called again each frame and lets the next
        // forward swing make a new one.
        _sliceTrail = nullptr;
    }
    // Maps the sine from -1..1 onto angle.x..angle.y: with -45 and 45, a sine of 0 gives 0 degrees
    // and 0.5 gives 22.5.
    float swing = angle.x + (angle.y - angle.x) * (std::sin(t) + 1.f) * 0.5f;
    if (glm::dot(axis, axis) > 0.f) root->SetLocalRotation(glm::angleAxis(glm::radians(swing), glm::normalize(axis)));
    time = t + step;
    hearth::Object* parent = root->Parent().Get();
    // The parent's origin as seen from the blade, in the parent's space; the parent's rotation
    // turns it into world space.
    hearth::Vec3 toParent = -root->LocalPosition();
    hearth::Vec3 direction = parent ? parent->Rotation() * toParent : toParent;
    ray_ = {root->Position(), glm::dot(direction, direction) > 0.f ? glm::normalize(direction) : hearth::kUp};
}

hearth::Routine Knife::Slice() { co_return; }

void Knife::OnSliceResult(hearth::Handle<hearth::Object> neg, hearth::Handle<hearth::Object> pos) {
    ThrowApart(neg, pos);
}

void Knife::UpdatePositionTo(hearth::Vec3 newPosition) { MoveAlongTrack(Owner(), _startPosition, newPosition); }
