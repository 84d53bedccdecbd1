/*
 * Handles groups of pieces that stick to a roll as it goes over them. Evaluate drives this: it
 * tests each piece in rollingObjects against the roll's box, calls OnTouch at first contact, and
 * once the roll is past the piece calls OnRolled and drops it from the list. OnRegister fills that
 * list from the children, while Cockroach::Breeding adds its walkers one by one as it makes them.
 * Start must run before UpdatePositionTo, which measures from the position stored there.
 */
#include "stations/rolling/track/obstacle_group.h"

#include "stations/rolling/track/track_moves.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/camera/emoji_shower.h"
#include "core/screens/ui_screens.h"
#include "stations/rolling/roll/roll.h"
#include "ui/screens/hud/gameplay_hud.h"

#include "platform/content/content.h"
#include "platform/motion/path_follower.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(ComplexRollingObject);
HEARTH_COMPONENT(RollingObject);
HEARTH_COMPONENT(RollingCockroach);
HEARTH_COMPONENT(Cockroach);

namespace {

/// The box that holds `local` (in the object's own space) after turning it by `rotation`, about its moved centre.
hearth::Box TurnedBox(const hearth::Box& local, const hearth::Object& object, hearth::Vec3 extents) {
    // Only the centre is transformed here; the caller passes extents it has already turned or
    // scaled.
    return {object.TransformPoint(local.center), extents};
}

void ShowBadWord() {
    if (auto* hud = UIScreens::Instance().GetElement<ScreenGameplay>()) hud->ShowWord(ScreenGameplay::WordType::Bad);
}

}  // namespace

// ---- ComplexRollingObject

void ComplexRollingObject::Describe(hearth::Fields& fields) {
    fields("_badEffect", _badEffect);
    fields("_depleteLenght", _depleteLenght);
    fields("bounds", bounds);
    fields("_objectType", _objectType);
}

void ComplexRollingObject::Start() { _startPosition = Position(); }

void ComplexRollingObject::OnRegister() {
    // Cleared first, so that registering a group again does not list its pieces twice.
    rollingObjects.clear();
    for (RollingObject* piece : Owner().GetAllInChildren<RollingObject>()) rollingObjects.emplace_back(piece);
}

bool ComplexRollingObject::Contains(hearth::Vec3 point) const {
    // The point is tested in the group's own space, and only along z and against the top. With the
    // default bounds, local z must lie between -0.5 and 0.5 and y below 1; x and the underside are
    // left open.
    hearth::Vec3 local = Owner().InverseTransformPoint(point);
    hearth::Vec3 min = bounds.Min(), max = bounds.Max();
    return local.z > min.z && local.z < max.z && local.y < max.y;
}

bool ComplexRollingObject::Contains(const hearth::Box& box) const {
    hearth::Vec3 side(box.extents.x, 0.f, 0.f);
    return box.Contains(Position() + side) && box.Contains(Position() - side);
}

bool ComplexRollingObject::Intersects(const hearth::Box& box) const {
    // The size turned by the group's rotation, as the box that holds the turned box.
    hearth::Mat3 turn = glm::mat3_cast(Rotation());
    hearth::Vec3 extents{0.f};
    // Each turned axis adds its absolute share to the world extents. Extents of (2, 0.5, 0.5)
    // turned 90 degrees about y become (0.5, 0.5, 2).
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(turn[axis]) * bounds.extents[axis];
    return TurnedBox(bounds, Owner(), extents).Intersects(box);
}

bool ComplexRollingObject::Evaluate(Roll& roll) {
    const float rollZ = roll.Position().z;  // pieces the roll has passed lie on the plane's positive side
    // The loop walks a copy, because pieces are erased from rollingObjects on the way.
    std::vector<hearth::Handle<RollingObject>> remaining = rollingObjects;
    for (const hearth::Handle<RollingObject>& handle : remaining) {
        RollingObject* piece = handle.Get();
        if (!piece) {
            std::erase(rollingObjects, handle);
            continue;
        }
        rollSfxPlay();
        if (!piece->Intersect(roll.Bounds())) continue;
        // Both versions of OnTouch set the flag that IsRollNow reads, and that is what limits the
        // touch to one call per piece. A new override must set it too.
        if (!piece->IsRollNow()) piece->OnTouch(roll);
        // A touched piece waits until its centre is behind the roll's. With the roll at z 10, a
        // piece at 10.2 stays listed for a later call and one at 9.8 is stuck on now.
        if (!(piece->Position().z < rollZ)) continue;
        piece->OnRolled(roll);
        // The vibration, emoji and word belong to the group's first rolled piece; isRolled_ keeps
        // later pieces quiet.
        if (!isRolled_) {
            VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Failure);
            OnRolling(roll);
        }
        isRolled_ = true;
        std::erase(rollingObjects, handle);
    }
    return true;
}

void ComplexRollingObject::OnRolling(Roll&) {
    bool cockroach = _objectType == ObjectType::Cockroach;
    EmojiShower::Instance().ShowEmoji(cockroach ? EmojiShower::Type::BadObject : EmojiShower::Type::BadSurface, false);
    ShowBadWord();
    if (_objectType == ObjectType::Pin)
        Brevano::AudioManager::PlaySfx(&Sounds::rollPin);
    else if (cockroach)
        Brevano::AudioManager::PlaySfx(&Sounds::rollCockroach);
}

void ComplexRollingObject::rollSfxPlay() {
    bool known = _objectType == ObjectType::Pin || _objectType == ObjectType::Cockroach;
    Brevano::AudioManager::PlaySfx(known ? &Sounds::rollCockroach : &Sounds::rollBad);
}

void ComplexRollingObject::RegisterRollingObject(RollingObject& piece) { rollingObjects.emplace_back(&piece); }

// Despite its name, newPosition is an offset, added to the position stored in Start.
void ComplexRollingObject::UpdatePositionTo(hearth::Vec3 newPosition) {
    MoveAlongTrack(Owner(), _startPosition, newPosition);
}

// ---- RollingObject

void RollingObject::Describe(hearth::Fields& fields) { fields("bounds", bounds); }

void RollingObject::OnTouch(Roll&) { isRollNow_ = true; }

// Places the piece on the roll's surface, straight out from the axis, which is the root's local x.
// With a radius of 1 and a layer of 0.1, a piece at local (0.5, 0.3, 0.4) has the outward
// direction (0, 0.6, 0.8) and ends at (0.5, 0.66, 0.88).
void RollingObject::OnRolled(Roll& roll) {
    hearth::Object* root = roll.Root();
    if (!root) return;
    Owner().SetParent(root);
    // Read after the parenting, so that it is measured from the roll's root.
    hearth::Vec3 local = LocalPosition();
    hearth::Vec3 across(0.f, local.y, local.z);
    // A piece exactly on the axis has no direction of its own: it goes on top.
    hearth::Vec3 out = glm::dot(across, across) > 1e-12f ? glm::normalize(across) : hearth::Vec3(0.f, 1.f, 0.f);
    SetLocalPosition(hearth::Vec3(local.x, 0.f, 0.f) + out * (roll.CalculatedRadius() + roll.LayerThickness()));
}

bool RollingObject::Intersect(const hearth::Box& box) const {
    // The extents follow the local scale but not the rotation. The absolute value keeps them
    // positive when a piece is mirrored by a scale of -1.
    return TurnedBox(bounds, Owner(), bounds.extents * glm::abs(Owner().LocalScale())).Intersects(box);
}

// ---- RollingCockroach

void RollingCockroach::Describe(hearth::Fields& fields) {
    RollingObject::Describe(fields);
    fields("deadModel", deadModel);
    fields("acitveModel", acitveModel);
    fields("deathEffect", deathEffect);
}

void RollingCockroach::Awake() {
    if (deadModel) deadModel->SetActive(false);
    if (acitveModel) acitveModel->SetActive(true);
}

void RollingCockroach::OnTouch(Roll&) {
    // This override does not call the base, so it sets the flag itself; otherwise each later
    // Evaluate that touches the piece would make another puff.
    isRollNow_ = true;
    if (deadModel) deadModel->SetActive(true);
    if (acitveModel) acitveModel->SetActive(false);
    if (deathEffect) {
        hearth::Handle<hearth::Object> puff = deathEffect->Instantiate();
        if (puff) {
            puff->SetPosition(Position());
            puff->SetRotation(hearth::Quat(1.f, 0.f, 0.f, 0.f));
        }
    }
}

// ---- Cockroach

void Cockroach::Describe(hearth::Fields& fields) {
    ComplexRollingObject::Describe(fields);
    fields("count", count);
    fields("walker", walker);
    fields("path", path);
    fields("pathOffset", pathOffset);
    fields("randomizeSpeed", randomizeSpeed);
    fields("randomizeTime", randomizeTime);
}

void Cockroach::Start() {
    // The base stores _startPosition, which UpdatePositionTo needs.
    ComplexRollingObject::Start();
    StartRoutine(Breeding());
}

// Makes count paths with two walkers on each, pausing between them, so the group fills up over
// time. The routine ends early if a template is not set or an instance cannot be made.
hearth::Routine Cockroach::Breeding() {
    float rev = 1.f;
    for (int i = 0; i < count; ++i) {
        if (!path || !walker) co_return;
        hearth::Handle<hearth::Object> line = path->Instantiate(OwnerHandle());
        if (!line) co_return;
        // The first path stays where it was made. With a pathOffset of 1.5, the third (i = 2) is
        // moved 3 units forward.
        if (i > 0) line->SetPosition(line->Position() + hearth::kForward * (pathOffset * static_cast<float>(i)));
        for (int j = 0; j < 2; ++j) {
            hearth::Handle<hearth::Object> bug = walker->Instantiate(OwnerHandle());
            if (!bug) co_return;
            hearth::Handle<hearth::PathFollower> follower = bug->Get<hearth::PathFollower>();
            if (follower) {
                follower->path = line->Get<hearth::PathComponent>();
                // With a randomizeSpeed of 0.5 the speed is multiplied by 1 to 1.5, and on every
                // second path by -1 to -1.5, so those walkers go the other way.
                follower->speed *= hearth::Rng().Range(1.f, randomizeSpeed + 1.f) * rev;
            }
            bug->SetLocalScale(hearth::Vec3(1.f, 1.f, rev));
            // The follower sets the walker's rotation from the path each frame, so this turn only holds until then;
            // the walker's model is turned to look right under the path's rotation.
            bug->SetRotation(glm::angleAxis(glm::radians(90.f), hearth::kUp) *
                             glm::angleAxis(glm::radians(180.f), hearth::Vec3(1, 0, 0)) * bug->Rotation());
            co_await hearth::WaitRealtime(0.1f);
            // The walker may have been destroyed during the wait, so its handle is checked before
            // use.
            if (!bug) continue;
            if (RollingCockroach* piece = bug->GetInChildren<RollingCockroach>(true)) RegisterRollingObject(*piece);
            // The pair shares one path: the first walker is set at distance 0, the second at 0.5.
            if (follower) follower->distance = static_cast<float>(j) * 0.5f;
        }
        rev = -rev;
        co_await hearth::WaitRealtime(hearth::Rng().Range(0.f, randomizeTime));
    }
}
