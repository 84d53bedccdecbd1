/*
 * Chops a queue of roll pieces for as long as input is held. PrepareSlice opens the input,
 * AddRolls fills the queue, and Update starts a chop whenever none is running. OnEndSlice finishes
 * the chop through OnSlicied, which frees the front piece and steps the knife, the camera and the
 * carrier of the uncut pieces. Every third chop also passes on the roll's fourth piece and jumps
 * to the next roll, so the queue relies on four consecutive pieces a roll. End closes the input
 * and lets Wait return.
 */
#include "stations/slicing/roll_cutting/player_knife.h"

#include "ui/tutorials/widget_tutorial.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/scene/color_ability.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/input/input_queue.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(PlayerKnife);

void PlayerKnife::Describe(hearth::Fields& f) {
    f("knifeRoot", knifeRoot);
    f("animator", animator);
    f("knifeOrgin", knifeOrgin);
    f("placeOrgin", placeOrgin);
    f("cameraPivot", cameraPivot);
    f("slcieClip", slcieClip);
    f("parepareClip", parepareClip);
    f("endClip", endClip);
    f("duration", duration);
    f("speedReturnPrepare", speedReturnPrepare);
    f("normalizeSlice", normalizeSlice);
    f("normalizeEffect", normalizeEffect);
    f("isPossibleSlice", isPossibleSlice);
    f("isPossibleEff", isPossibleEff);
    f("sliceFx", sliceFx);
    f("_defaultItem", _defaultItem);
    f("_color", _color);
    f("_sliceEffect", _sliceEffect);
    f("_durationFix", _durationFix);
    f("_minDuration", _minDuration);
}

// Tries the selected knife first and DEFAULT_KNIFE second. It returns null when neither has a roll
// knife, and Awake then looks for a model already standing under knifeRoot.
std::shared_ptr<hearth::Template> PlayerKnife::KnifeModel() const {
    Database& database = Database::Instance();
    std::shared_ptr<Inventory::Knife> knife = database.GetSelectedItemByType<Inventory::Knife>();
    if (knife && knife->rollKnife) return knife->rollKnife;
    auto fallback = std::dynamic_pointer_cast<Inventory::Knife>(database.GetItemByName(DEFAULT_KNIFE));
    if (fallback && fallback->rollKnife) {
        if (knife) hearth::log::Warning("The knife '{}' has no roll knife; the default knife cuts.", knife->Name());
        return fallback->rollKnife;
    }
    hearth::log::Error("No roll knife to cut with: neither the selected knife nor '{}' has one.", DEFAULT_KNIFE);
    return nullptr;
}

void PlayerKnife::Awake() {
    if (!knifeRoot) knifeRoot = OwnerHandle();
    hearth::Handle<hearth::Object> model;
    if (std::shared_ptr<hearth::Template> knife = KnifeModel()) model = knife->Instantiate(knifeRoot);
    if (!model && knifeRoot->ChildCount() > 0) model = knifeRoot->Child(0);
    animator = model ? model->GetInChildren<hearth::Animator>(true) : nullptr;
    // The effector is looked up on the animator's own object, so a model without an animator
    // leaves no drops.
    _dropEffector = animator ? animator->Owner().Get<DropEffector>() : nullptr;
    // Needs the animator found above, since its clips give the chop time.
    SetKnifeDuration();
}

void PlayerKnife::SetKnifeDuration() {
    std::vector<KnifeClip> clips;
    if (hearth::Animator* knife = animator.Get())
        for (const std::shared_ptr<hearth::Clip>& clip : knife->Clips())
            if (clip) clips.push_back({clip->Name(), clip->length});
    // The present duration is the fallback, so it stays as it is when no clip has a known chop
    // name.
    KnifeTiming timing = KnifeTimingFromClips(clips, duration);
    duration = timing.duration;
    if (timing.isGuillotine) {
        isGuillotineSlice = true;
        timeToNull = false;
        timeMod = 0.5f;
    }
    _defaultDuration = duration;
}

hearth::Routine PlayerKnife::PrepareSlice(float rollsOffset, bool autoPlay) {
    PlayerData& data = PlayerData::Instance();
    if (!data.tutorials.Value().isShowedCut && !autoPlay) {
        if (auto* tip = UIScreens::Instance().GetElement<WidgetTutorial>())
            tip->ShowTutor("tutorial_hold_to_slice").SetWindowPosition(0.f, 500.f);
        // Saved as soon as the tip is due, so that later stages do not show it again.
        data.tutorials.Value().isShowedCut = true;
        data.tutorials.Save();
        // Tells the first chop to take the tip down.
        isShowedTutorial = true;
    }
    // Cleared here because Wait returns once it is true.
    isEndSicle = false;
    _rollsOffset = rollsOffset;
    if (hearth::Animator* knife = animator.Get()) {
        knife->speed = 1.f;
        knife->Play(parepareClip);
    }
    co_await hearth::Wait(0.7f);
    _autoPlay = autoPlay;
    // Update runs if either this flag or _autoPlay is set, so exactly one of them drives the
    // chops, and only after the pause above.
    isInputEnable = !autoPlay;
    co_await hearth::NextFrame();
}

void PlayerKnife::AddRolls(const std::vector<hearth::Handle<hearth::Object>>& pieces) {
    for (const hearth::Handle<hearth::Object>& piece : pieces) {
        // Queue order is cutting order. An empty handle is queued too and still takes up a place
        // in the count of four.
        slicedRolls.push_back(piece);
        // Uncut pieces hang on the carrier, so StepPlace moves them all with one tween.
        if (piece && placeOrgin) piece->SetParent(placeOrgin, true);
    }
}

// Polls the flag that End sets, so it belongs after PrepareSlice, which clears it. If End has
// already been called, as CutPhase does when there are no pieces, only the short closing wait
// remains.
hearth::Routine PlayerKnife::Wait() {
    while (!isEndSicle) co_await hearth::NextFrame();
    co_await hearth::Wait(0.1f);
}

void PlayerKnife::End() {
    _autoPlay = false;
    isInputEnable = false;
    if (hearth::Animator* knife = animator.Get()) knife->SetTrigger("End");
    isEndSicle = true;
}

void PlayerKnife::Update() {
    if (!isInputEnable && !_autoPlay) return;
    const hearth::InputTick& input = hearth::input::ThisTick();
    // Holding counts as much as pressing, so a finger kept down starts the next chop once the last
    // one has ended.
    const bool held = input.down || input.fingers > 0 || _autoPlay;
    if (!held || isSliceProcces) return;
    // Stays set until OnEndSlice, which keeps chops from overlapping.
    isSliceProcces = true;
    if (hearth::Animator* knife = animator.Get()) {
        knife->SetTrigger("Cut");
        return;
    }
    // A knife without a model still cuts, on its own time, so the stage cannot hang.
    hearth::tween::DelayedCall(duration, [this] { OnEndSlice(); }).Target(this);
}

void PlayerKnife::OnEndSlice() {
    isSliceProcces = false;
    OnSlicied();
}

void PlayerKnife::KnifeServingCutSfx() {
    Brevano::AudioManager::PlaySfx(&Sounds::cutDefault);
    Brevano::AudioManager::PlaySfx(&Sounds::knockDefault);
}

void PlayerKnife::OnSlicied() {
    KnifeServingCutSfx();
    if (isShowedTutorial) {
        if (auto* tip = UIScreens::Instance().GetElement<WidgetTutorial>()) tip->StopTutoral(false);
        isShowedTutorial = false;
    }
    if (slicedRolls.empty()) return;
    ++_cutStep;
    VibrationInitiator::Instance().VibrateByType(hearth::HapticImpulse::Rigid);
    // Must run before the erase below, because it takes its colour from the front piece.
    InitiateParticle();
    // Leaving the carrier keeps the cut piece behind when the others step on.
    if (hearth::Object* piece = slicedRolls.front().Get()) piece->SetParent(Owner().Parent(), true);
    // Only a roll's first two chops step by one piece; after the third, OnLastSushiCut makes the
    // longer move.
    if (slicedRolls.size() > 1 && _cutStep <= 2) {
        StepKnife(kPieceStep);
        StepCamera(kPieceStep);
        StepPlace(kPlaceStep);
    }
    // The size still includes the piece just cut. Two rolls of four give sizes 8, 7, 6, 4, 3 and
    // 2, so End comes on the sixth chop, with only the last fourth piece left, which needs no cut
    // of its own.
    if (slicedRolls.size() < 3) End();
    slicedRolls.erase(slicedRolls.begin());
    if (_cutStep >= 3) OnLastSushiCut();
}

void PlayerKnife::OnLastSushiCut() {
    _cutStep = 0;
    if (slicedRolls.empty()) return;
    // The step this one cuts short frees the piece it carried; this fourth piece rides on with the gap step.
    ReleasePending();
    StepPlace(kFourthGap);
    // Set only after StepPlace, which would free a pending piece at once if it interrupted a
    // running step.
    pendingPiece_ = slicedRolls.front();
    // Frees the piece when the gap step runs to its end; if another step interrupts it, StepPlace
    // does so instead. The handle makes a late callback do nothing once the knife is gone.
    placeTweener.OnComplete([self = hearth::Handle<PlayerKnife>(this)] {
        if (self) self->ReleasePending();
    });
    slicedRolls.erase(slicedRolls.begin());
    // Land on the next roll's first cut, wherever that roll stands; past the last roll, move on as far.
    float jump = _rollsOffset + 2.f * kPieceStep;
    if (slicedRolls.size() >= 2 && slicedRolls[0] && slicedRolls[1] && placeOrgin && knifeOrgin) {
        // The carrier has only just begun its gap step, so the line is worked out for where the
        // pieces will come to rest.
        const float line = NextCutLineZ(slicedRolls[0]->Position().z, slicedRolls[1]->Position().z,
                                        placeOrgin->Position().z, placeTargetZ_);
        // Measured from where the knife is heading, because StepKnife adds the jump to that
        // target. With the knife at 11 on its way to 12 and the line at 18, the jump is 6, not 7.
        jump = line - (knifeTweener.IsActive() ? knifeTargetZ_ : knifeOrgin->Position().z);
    }
    StepKnife(jump);
    StepCamera(jump);
}

void PlayerKnife::InitiateParticle() {
    if (slicedRolls.empty()) return;
    hearth::Color color{1.f};
    if (hearth::Object* piece = slicedRolls.front().Get())
        if (ColorAbility* holder = piece->Get<ColorAbility>()) color = holder->Color();
    if (DropEffector* effector = _dropEffector.Get()) {
        hearth::ParticleEffect* drop = effector->DropEffect();
        if (drop) {
            drop->PlayFromStart();
            drop->SetEmission(true);
            drop->SetStartColor(color);
        }
        // The splashes take the burst's duration, or keep their own last one when there is no
        // burst.
        if (DropPartiecle* drops = effector->GetDropPartiecle())
            drops->SetColor(color, drop ? drop->Settings().duration : drops->_duration);
    }
    if (_sliceEffect && knifeOrgin)
        if (hearth::Handle<hearth::Object> fx = _sliceEffect->Instantiate()) {
            fx->SetPose(knifeOrgin->Position() + hearth::Vec3(0.f, 1.2f, 0.f), hearth::Quat(1.f, 0.f, 0.f, 0.f));
            if (auto* effect = fx->Get<hearth::ParticleEffect>()) effect->SetStartColor(color, true);
            for (hearth::ParticleEffect* effect : fx->GetAllInChildren<hearth::ParticleEffect>(true))
                effect->SetStartColor(color, false);
        }
}

// Steps add up on a stored target, so quick chops lose no distance: a step from 10 to 12
// interrupted at 11 by another step of 2 ends at 14, not 13.
void PlayerKnife::StepKnife(float dz) {
    if (!knifeOrgin) return;
    // Checked before the Kill, which would otherwise make a running step look finished and restart
    // the sum from a halfway position.
    if (!knifeTweener.IsActive()) knifeTargetZ_ = knifeOrgin->Position().z;
    knifeTweener.Kill();
    knifeTargetZ_ += dz;
    hearth::Vec3 to = knifeOrgin->Position();
    to.z = knifeTargetZ_;
    knifeTweener = knifeOrgin->Move(to, duration);
}

void PlayerKnife::StepCamera(float dz) {
    hearth::Object& rig = Eye::Instance().Owner();
    // With no step running, the target is read afresh from the rig, so camera moves made elsewhere
    // are taken into account.
    if (!cameraTweener.IsActive()) cameraTargetZ_ = rig.Position().z;
    cameraTweener.Kill();
    cameraTargetZ_ += dz;
    hearth::Vec3 to = rig.Position();
    to.z = cameraTargetZ_;
    cameraTweener = rig.Move(to, duration);
}

void PlayerKnife::StepPlace(float dz) {
    if (!placeOrgin) return;
    if (placeTweener.IsActive()) {
        placeTweener.Kill();
        // The interrupted step may have been carrying a fourth piece, which must not ride on with
        // this one.
        ReleasePending();
    } else {
        placeTargetZ_ = placeOrgin->Position().z;
    }
    placeTargetZ_ += dz;
    hearth::Vec3 to = placeOrgin->Position();
    to.z = placeTargetZ_;
    placeTweener = placeOrgin->Move(to, duration);
}

void PlayerKnife::ReleasePending() {
    if (hearth::Object* piece = pendingPiece_.Get()) piece->SetParent(Owner().Parent(), true);
    // Clearing the handle makes a repeated call do nothing, which matters because steps, the last
    // cut and the tween's completion can all call this.
    pendingPiece_ = {};
}
