/*
 * Spins the blade and, on each update, casts a ray up from the saw against the box of the player's
 * roll. A hit within reach starts Slice, which ends the sheet, stops the speed system, splits the
 * roll, gives the pieces physics bodies and pushes them apart, then restarts the phase after a
 * wait. The handle in sliceRoutine ties the two together: once it has an id, Update starts no
 * further cut.
 */
#include "stations/rolling/track/saw.h"

#include "stations/rolling/track/track_moves.h"

#include "core/conductors/level/game_cycle.h"
#include "core/level/game_stash.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/speed/x_system.h"

#include "platform/bodies/physics_system.h"
#include "platform/bodies/rigidbody.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <array>
#include <limits>

HEARTH_COMPONENT(Saw);

// Narrows the range from near to far by the box's two faces on each axis, and misses when nothing
// is left. From the origin straight up to a box spanning y 0.5 to 1.5 around that line, x and z
// only check the origin, y gives 0.5 and 1.5, and the answer is 0.5.
std::optional<float> RayHitsBox(const hearth::Ray& ray, const hearth::Box& box) {
    // Starting near at 0 rules out boxes behind the origin.
    float near = 0.f, far = std::numeric_limits<float>::max();
    hearth::Vec3 min = box.Min(), max = box.Max();
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to these faces cannot cross them, so only its origin matters; dividing by
        // such a small direction is avoided.
        if (std::abs(ray.direction[a]) < 1e-8f) {
            if (ray.origin[a] < min[a] || ray.origin[a] > max[a]) return std::nullopt;
            continue;
        }
        float t0 = (min[a] - ray.origin[a]) / ray.direction[a], t1 = (max[a] - ray.origin[a]) / ray.direction[a];
        // A ray going the negative way meets the max face first.
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

void Saw::Describe(hearth::Fields& fields) {
    fields("speed", speed);
    fields("axis", axis);
    fields("root", root);
    fields("yPositionAtRollRadius", yPositionAtRollRadius);
    fields("fxSlice", fxSlice);
    fields("time", time);
    fields("_startRootPoint", _startRootPoint);
}

void Saw::Start() { _startPosition = Position(); }

void Saw::Update() {
    // A zero axis cannot be normalized, so it means no spin.
    if (root && glm::dot(axis, axis) > 0.f)
        root->SetLocalRotation(root->LocalRotation() * glm::angleAxis(glm::radians(speed), glm::normalize(axis)));
    ray_ = {Position(), hearth::kUp};
    // Without a marker the reach is 0, and the saw cuts only when its own position is in the
    // roll's box.
    float reach = _startRootPoint ? glm::length(_startRootPoint->LocalPosition()) : 0.f;
    PlayerRoll* owner = GameStash::PlayerRoll.Get();
    Roll* roll = owner ? owner->GetRoll() : nullptr;
    if (!roll || sliceRoutine.Id() != 0) return;
    std::optional<float> hit = RayHitsBox(ray_, roll->Bounds());
    if (hit && *hit <= reach) sliceRoutine = StartRoutine(Slice());
}

hearth::Routine Saw::Slice() {
    PlayerRoll* owner = GameStash::PlayerRoll.Get();
    Roll* roll = owner ? owner->GetRoll() : nullptr;
    if (!roll) co_return;
    // The sheet being rolled is ended first, so its copy is baked into the pieces; then the speed system lets go,
    // so that the scenery's colours are back before the stage starts again and keeps them.
    roll->EndSheet();
    if (XSystem* speed = XSystem::Instance()) speed->Stop();
    hearth::Vec3 at = roll->Root() ? roll->Root()->Position() : roll->Position();
    std::array<hearth::Handle<hearth::Object>, 4> pieces = roll->GetSplitedRolls();
    if (fxSlice) {
        if (hearth::Handle<hearth::Object> burst = fxSlice->Instantiate()) {
            burst->SetPosition(at);
            burst->SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
            burst->SetLocalScale(3.f);
        }
    }
    // Bodies are added in one loop and pushed in another, so that a single flush serves them all.
    // A missing piece leaves a null entry, which is skipped.
    std::array<hearth::Rigidbody*, 4> bodies{};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]) bodies[i] = &pieces[i]->Add<hearth::Rigidbody>();
    // Added bodies join the physics world at its next step; they must be in it now, or the pushes are lost.
    hearth::Physics().Flush();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i]) continue;
        bodies[i]->WakeUp();
        // The first piece flies towards negative x and the other three towards positive x, all
        // with the same forward push.
        bodies[i]->AddForce(hearth::Vec3(i == 0 ? -1.f : 1.f, 0.f, 1.f) * 5.f, hearth::ForceMode::Impulse);
        bodies[i]->AddTorque(hearth::Rng().InsideUnitSphere() * 20.f, hearth::ForceMode::Impulse);
        // A piece tumbles at most 7 radians a second: spun faster, the four bat one another far off the counter.
        hearth::Vec3 spin = bodies[i]->AngularVelocity();
        const float most = glm::degrees(7.f);
        if (glm::length(spin) > most) bodies[i]->SetAngularVelocity(glm::normalize(spin) * most);
    }
    co_await hearth::Wait(2.f);
    GameCycle::Instance().RestartCurrentPhase();
}

void Saw::OnSliceResult(hearth::Handle<hearth::Object> neg, hearth::Handle<hearth::Object> pos) {
    ThrowApart(neg, pos);
}

void Saw::UpdatePositionTo(hearth::Vec3 newPosition) { MoveAlongTrack(Owner(), _startPosition, newPosition); }
