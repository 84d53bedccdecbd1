/*
 * Runs the owner's trip along the track as routines that overlap in time. Reset places the owner
 * and lowers the stop flag, Launch waits for the camera and drops the first roll, and a gate the
 * owner has passed starts a pickup and, a second later, another drop. The drop and pickup routines
 * await Sticks, which moves a roll and its chopsticks along a path. They share roll_, which a drop
 * replaces while the old roll may still be in the air. Stop raises stopped_, which the launching,
 * dropping and gate routines read after their waits.
 */
#include "stations/rolling/owner/player_roll.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/roll/roll_mover.h"
#include "stations/rolling/speed/camera_target.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/level_object.h"

#include "core/audio/audio_manager.h"
#include "core/screens/ui_screens.h"

#include "ui/widgets/widget_sushi_stash.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(Sticks);
HEARTH_COMPONENT(PlayerRoll);
HEARTH_COMPONENT(RollGateChanger);

namespace {
/// How far a tween has come, 0..1.
float Fraction(const hearth::TweenHandle& tween) {
    float duration = tween.Duration();
    // A tween without a duration counts as finished, which also avoids dividing by zero. At 0.125
    // s of 0.5 s the result is 0.25.
    return duration > 0.f ? std::clamp(tween.Elapsed() / duration, 0.f, 1.f) : 1.f;
}

void PlaceSticks(Sticks& sticks, float radius) {
    if (hearth::Object* a = sticks.stickRootA.Get()) a->SetLocalPosition({0.f, -radius, 0.f});
    if (hearth::Object* b = sticks.stickRootB.Get()) b->SetLocalPosition({0.f, radius, 0.f});
}

/// Shows a state at a normalized time with the animator's own clock held, so the clip runs exactly with `t`.
void Scrub(Sticks& sticks, const std::string& state, float t) {
    hearth::Animator* animator = sticks.StickAnimator();
    if (!animator || state.empty()) return;
    animator->speed = 0.f;
    animator->Play(state, 0, t);
}

hearth::Vec3 RootPosition(const Roll& roll) {
    hearth::Object* root = roll.Root();
    return root ? root->Position() : roll.Position();
}
}  // namespace

// ---- Sticks

void Sticks::Describe(hearth::Fields& fields) {
    fields("stickRootA", stickRootA);
    fields("stickRootB", stickRootB);
    fields("stickAnimator", stickAnimator);
    fields("namePickup", namePickup);
    fields("durationPickup", durationPickup);
    fields("nameDrop", nameDrop);
    fields("durationDrop", durationDrop);
}

hearth::Animator* Sticks::StickAnimator() {
    if (!stickAnimator) stickAnimator = Get<hearth::Animator>();
    return stickAnimator.Get();
}

// The sticks carry the roll down, the clip plays, and they travel back alone: about 0.5 + 0.2 +
// 0.5 = 1.2 s with the default clip. The path is a raw pointer used across the waits, so it must
// outlive the routine; PlayerRoll passes its own member.
hearth::Routine Sticks::DoDrop(hearth::Handle<Roll> roll, BezierBase* path, float duration) {
    if (!roll || !path) co_return;
    Owner().SetActive(true);
    PlaceSticks(*this, roll->CalculatedRadius());
    roll->SetLocalPosition(path->p0);
    Scrub(*this, nameDrop, 0.f);

    hearth::TweenHandle carry = path->DoMoveFroward(roll->OwnerHandle(), duration);
    Brevano::AudioManager::PlaySfx(&Sounds::chopsticksPlace);
    const hearth::Quat from = path->GetStartRotation(), to = path->GetEndRotation();
    while (carry.IsActive() && roll) {
        SetPosition(RootPosition(*roll));
        // The plain mix of two unit quaternions is shorter than 1, about 0.92 halfway between
        // turns 90 degrees apart, so it is normalized before it serves as a rotation.
        Owner().SetLocalRotation(glm::normalize(glm::lerp(from, to, Fraction(carry))));
        co_await hearth::NextFrame();
    }

    for (float t = 0.f; t < durationDrop; t += hearth::World::Current().Delta()) {
        Scrub(*this, nameDrop, t / durationDrop);
        co_await hearth::NextFrame();
    }
    // The loop ends before the last pose: with 0.2 s and frames of 0.06 s the last time it shows
    // is 0.18 / 0.2 = 0.9.
    Scrub(*this, nameDrop, 1.f);

    co_await path->DoMoveBackward(OwnerHandle(), duration);
    Owner().SetActive(false);
    co_await hearth::NextFrame();
}

// The drop in reverse: the sticks go out alone, the clip plays, then the roll is tweened back
// along the path while the sticks copy its position.
hearth::Routine Sticks::DoPickup(hearth::Handle<Roll> roll, BezierBase* path, float duration) {
    if (!roll || !path) co_return;
    Owner().SetActive(true);
    PlaceSticks(*this, roll->CalculatedRadius());
    Owner().SetLocalPosition(path->p0);
    Scrub(*this, namePickup, 0.f);

    const hearth::Quat from = path->GetStartRotation(), to = path->GetEndRotation();
    hearth::TweenHandle reach = path->DoMoveFroward(OwnerHandle(), duration);
    Brevano::AudioManager::PlaySfx(&Sounds::chopsticksPickup);
    while (reach.IsActive()) {
        Owner().SetLocalRotation(glm::normalize(glm::lerp(from, to, Fraction(reach))));
        co_await hearth::NextFrame();
    }

    for (float t = 0.f; t < durationPickup; t += hearth::World::Current().Delta()) {
        Scrub(*this, namePickup, t / durationPickup);
        co_await hearth::NextFrame();
    }
    Scrub(*this, namePickup, 1.f);

    if (roll) {
        hearth::TweenHandle lift = path->DoMoveBackward(roll->OwnerHandle(), duration);
        while (lift.IsActive() && roll) {
            SetPosition(RootPosition(*roll));
            Owner().SetLocalRotation(glm::normalize(glm::lerp(to, from, Fraction(lift))));
            co_await hearth::NextFrame();
        }
    }
    Owner().SetActive(false);
    co_await hearth::NextFrame();
}

hearth::RoutineHandle Sticks::AnimateSticks(hearth::Handle<hearth::Object>) {
    return StartRoutine([]() -> hearth::Routine { co_return; }());
}

// ---- PlayerRoll

void PlayerRoll::Describe(hearth::Fields& fields) {
    fields("rollTemplate", rollTemplate);
    fields("innerIngraident", innerIngraident);
    fields("pathDrop", pathDrop);
    fields("sticksDrop", sticksDrop);
    fields("pathPickup", pathPickup);
    fields("sticksPickup", sticksPickup);
    fields("maxHeightPosition", maxHeightPosition);
    fields("mover", mover);
    fields("cameraFollower", cameraFollower);
}

void PlayerRoll::Awake() {
    if (Sticks* sticks = sticksDrop.Get()) sticks->Owner().SetActive(false);
    if (Sticks* sticks = sticksPickup.Get()) sticks->Owner().SetActive(false);
}

RollMover* PlayerRoll::Mover() {
    if (!mover) mover = Get<RollMover>();
    return mover.Get();
}

CameraTarget* PlayerRoll::CameraFollower() {
    if (!cameraFollower) cameraFollower = Get<CameraTarget>();
    return cameraFollower.Get();
}

Roll* PlayerRoll::GetRoll() const { return roll_.Get(); }
void PlayerRoll::SetRoll(Roll* roll) { roll_ = roll; }

LevelObject* PlayerRoll::CurrentRollLevelObject() const {
    return _rollingPhaseData ? _rollingPhaseData->GetLevelObject() : nullptr;
}

// The one place that lowers stopped_: after a Stop, Launch drops nothing until this has run.
void PlayerRoll::Reset(RollingPhaseData& descriptor) {
    _rollingPhaseData = &descriptor;
    hearth::Vec3 start = Position();
    if (LevelObject* track = descriptor.GetLevelObject()) start = track->StartingPoint();
    SetPosition({start.x, maxHeightPosition, start.z});
    isRuning_ = false;
    stopped_ = false;
    _hidedRolls.clear();
    stashRolls.clear();
    if (RollMover* m = Mover()) m->Reset();
}

void PlayerRoll::Launch(RollingPhaseData& descriptor) {
    startZPosition = Position().z;
    _rollingPhaseData = &descriptor;
    if (CameraTarget* follower = CameraFollower()) follower->Prepare();
    StartRoutine(Launching(descriptor._levelObject));
    InitializeRollGates();
}

hearth::Routine PlayerRoll::Launching(hearth::Handle<LevelObject> levelObject) {
    if (CameraTarget* follower = CameraFollower()) {
        follower->SetActive(false);
        co_await follower->SetCameraPosition();
    }
    // Stop may have come during the wait; going on would drop a roll after the end of the run.
    if (stopped_) co_return;
    if (CameraTarget* follower = CameraFollower()) follower->SetActive(true);
    DropRoll();
    isRuning_ = true;
    hearth::Vec3 start = levelObject ? levelObject->StartingPoint() : Position();
    SetPosition({start.x, maxHeightPosition, start.z});
}

void PlayerRoll::Stop() {
    isRuning_ = false;
    stopped_ = true;
    if (Roll* lifted = pickingUp_.Get()) {
        if (roll_.Get() == lifted) {
            // No roll has come after it: it stays the current one, since the cutting stage starts from the current
            // roll, and the chopsticks let go of it where rolls rest.
            StopRoutine(pickingUpRoutine_);
            // The lift is a tween on the roll's own transform, separate from the routine, so it is
            // ended as well; otherwise it could carry the roll off again.
            hearth::tween::Kill(lifted->OwnerHandle());
            lifted->SetLocalPosition(pathDrop.p2);
            if (Sticks* sticks = sticksPickup.Get()) sticks->Owner().SetActive(false);
            pickingUp_ = {};
            _inPickUpProcess = false;
        } else {
            // Its successor is down: it is stashed now, so the cutting stage finds it once, in the stash.
            StashRoll(*lifted);
        }
    }
    if (Roll* roll = roll_.Get()) {
        // The sheet under the roll is finished first, so its copy is baked and the speed system stops collecting.
        roll->EndSheet();
        roll->StopEmissionAll();
        // The current roll's Update is what calls the mover, so disabling the roll also halts the
        // owner.
        roll->SetEnabled(false);
    }
    if (CameraTarget* follower = CameraFollower()) follower->SetActive(false);
}

void PlayerRoll::DropRoll() { StartRoutine(Dropping()); }
// The routine is kept so that Stop can cancel a lift; a drop is not, because it checks stopped_
// itself.
void PlayerRoll::PickupRoll() { pickingUpRoutine_ = StartRoutine(PickingUp()); }

hearth::Routine PlayerRoll::Dropping() {
    if (stopped_ || !rollTemplate) co_return;
    hearth::Handle<hearth::Object> made = rollTemplate->Instantiate(OwnerHandle());
    Roll* roll = made ? made->Get<Roll>() : nullptr;
    if (!roll) {
        hearth::log::Error("PlayerRoll: the roll template has no Roll");
        co_return;
    }
    RollingPhaseData* descriptor = _rollingPhaseData;
    if (descriptor) {
        roll->SetLevelObject(descriptor->GetLevelObject());
        roll->SetXSystem(descriptor->GetXSystem());
        // The core sets the roll's radius, which DoDrop reads to space the sticks, so this has to
        // come before the drop.
        roll->SetIngradient(descriptor->RollSkin());
    }
    roll->Setup(*this);
    // The new roll is current before the first wait, so it moves the owner from the start of its
    // own drop.
    roll_ = roll;
    hearth::Handle<Roll> dropped = roll;
    if (Sticks* sticks = sticksDrop.Get()) co_await sticks->DoDrop(dropped, &pathDrop, kPathSeconds);

    _inPickUpProcess = false;
    if (CameraTarget* follower = CameraFollower()) follower->Setup(*this);
    if (stopped_) co_return;
    if (XSystem* speed = descriptor ? descriptor->GetXSystem() : nullptr) speed->IsActive(true);
}

// The lift works on a handle of its own, because roll_ may name the next roll before it ends: a
// gate starts the next drop after 1 s, while the lift takes about 1.2 s with the default clip.
hearth::Routine PlayerRoll::PickingUp() {
    _inPickUpProcess = true;
    hearth::Handle<Roll> kept = roll_;
    pickingUp_ = kept;
    if (CameraTarget* follower = CameraFollower()) follower->Setup(*this);
    if (XSystem* speed = _rollingPhaseData ? _rollingPhaseData->GetXSystem() : nullptr) speed->IsActive(false);
    if (Sticks* sticks = sticksPickup.Get(); sticks && kept) co_await sticks->DoPickup(kept, &pathPickup, kPathSeconds);

    if (pickingUp_.Get() == kept.Get()) pickingUp_ = {};
    if (Roll* roll = kept.Get()) {
        roll->Owner().SetActive(false);
        roll->SetEnabled(false);
        StashRoll(*roll);
        // Normally the next roll has replaced it by now; if not, it is no longer the current one.
        if (roll_.Get() == roll) roll_ = {};
    }
}

// Stop and the end of PickingUp can both hand in the same roll, so each list is searched first. A
// second entry in _hidedRolls would count the roll's lengths twice in the totals.
void PlayerRoll::StashRoll(Roll& roll) {
    auto listed = [&roll](const std::vector<hearth::Handle<Roll>>& list) {
        return std::any_of(list.begin(), list.end(), [&roll](const auto& r) { return r.Get() == &roll; });
    };
    if (!listed(stashRolls)) stashRolls.emplace_back(&roll);
    if (!listed(_hidedRolls)) _hidedRolls.emplace_back(&roll);
}

void PlayerRoll::InitializeRollGates() {
    for (RollGateChanger* gate : hearth::World::Current().FindAll<RollGateChanger>()) gate->SetPlayerRoll(this);
}

void PlayerRoll::DestroyRoll() {
    if (Roll* roll = roll_.Get()) hearth::World::Current().Destroy(roll->OwnerHandle());
}

// The current roll and the hidden ones do not overlap, since PickingUp clears roll_ when the roll
// it stashes is still current. With no current roll the result is 0.
float PlayerRoll::TotalLenghtGoodSurfaces() const {
    const Roll* current = roll_.Get();
    if (!current) return 0.f;
    float total = current->TotalLenghtGoodSurfaces();
    for (const auto& hidden : _hidedRolls)
        if (const Roll* roll = hidden.Get()) total += roll->TotalLenghtGoodSurfaces();
    return total;
}

float PlayerRoll::TotalLenghtBadSurfaces() const {
    const Roll* current = roll_.Get();
    if (!current) return 0.f;
    float total = current->TotalLenghtBadSurfaces();
    for (const auto& hidden : _hidedRolls)
        if (const Roll* roll = hidden.Get()) total += roll->TotalLenghtBadSurfaces();
    return total;
}

// ---- RollGateChanger

void RollGateChanger::Describe(hearth::Fields& fields) {
    fields("_surface", _surface);
    fields("_offsetPositionZ", _offsetPositionZ);
}

// The start is recorded once, so enabling the gate again after it was moved keeps the first
// position.
void RollGateChanger::OnEnable() {
    if (recorded_) return;
    recorded_ = true;
    _startPosition = Position();
}

// Fires once, when the owner is strictly past the gate: for a gate at z 12, an owner at 12.0 does
// nothing and one at 12.1 starts the change.
void RollGateChanger::Update() {
    PlayerRoll* owner = _playerRoll.Get();
    if (!owner || isChanged) return;
    if (owner->Position().z > Position().z) {
        StartRoutine(Change(owner));
        isChanged = true;
    }
}

void RollGateChanger::SetPlayerRoll(PlayerRoll* owner) { _playerRoll = owner; }

// The pickup is started but not awaited, so the second below counts from its start. The owner is
// held by a handle because it may be gone after the wait.
hearth::Routine RollGateChanger::Change(hearth::Handle<PlayerRoll> owner) {
    if (!owner) co_return;
    owner->PickupRoll();
    co_await hearth::Wait(1.f);
    // Past the finish nothing new is dropped, or the fresh roll would drive the owner on for ever; and the roll
    // stayed the current one, so the stash shows nothing more.
    if (!owner || owner->IsStopped()) co_return;
    owner->DropRoll();
    if (WidgetSushiStash* stash = UIScreens::Instance().GetElement<WidgetSushiStash>()) stash->UpdateSushiStash();
}

void RollGateChanger::RegisterSurfaceAndOffset(ComplexSurface& sheet, float offsetZ) {
    _surface = &sheet;
    _offsetPositionZ = offsetZ;
}

// The argument is not used: with the sheet ending at z 20 and an offset of 1.5 the gate stands at
// 21.5. Without a sheet it stays where it is.
void RollGateChanger::UpdatePositionTo(hearth::Vec3) {
    if (ComplexSurface* sheet = _surface.Get()) SetPosition({0.f, 0.f, sheet->WorldMaxZ() + _offsetPositionZ});
}
