#pragma once
// The roll-cutting knife rig. It carries the selected knife's model with its animator and, while the finger is
// held, chops the line of pieces it was given: each chop takes one piece off, and the knife, the camera and the
// pieces still to cut step on along +z. A roll takes three chops, its fourth piece comes off by itself, and the
// knife then jumps to the next roll's first cut. The third chop of the last roll ends the cutting.
//
//     co_await knife->PrepareSlice(rollsOffset, false);
//     knife->AddRolls(pieces);
//     co_await knife->Wait();

#include "stations/slicing/roll_cutting/drop_effector.h"
#include "stations/slicing/roll_cutting/knife_timing.h"

#include "core/items/item.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

class PlayerKnife : public hearth::Component {
public:
    /// The knife whose model stands in when the selected one has no roll knife.
    static constexpr const char* DEFAULT_KNIFE = "K_Default";
    static constexpr float kPieceStep = 1.2f;   ///< The knife's and camera's step after a chop.
    static constexpr float kPlaceStep = 0.2f;   ///< The pieces' step: they stand this far apart once cut.
    static constexpr float kFourthGap = 0.15f;  ///< The extra step that frees a roll's fourth piece.

    void Describe(hearth::Fields& fields) override;
    /// Makes the selected knife's model under `knifeRoot` and reads its chop time.
    void Awake() override;
    /// Holding the finger chops.
    void Update() override;

    /// Readies the knife: the first time ever, the hold-to-slice tip; the prepare pose; then input (or auto play).
    hearth::Routine PrepareSlice(float rollsOffset, bool autoPlay);
    /// Appends the pieces to those still to cut and puts them on the pieces' carrier.
    void AddRolls(const std::vector<hearth::Handle<hearth::Object>>& pieces);
    /// Ends 0.1 s after the last chop.
    hearth::Routine Wait();
    /// No more chops: the knife puts itself away.
    void End();

    void OnBeginSlice() {}
    /// The blade is through: the chop lands.
    void OnEndSlice();
    void OnEnd() {}
    void KnifeServingCutSfx();

    hearth::Object* CameraPivot() const { return cameraPivot.Get(); }
    bool IsInputEnable() const { return isInputEnable; }
    bool IsEndSicle() const { return isEndSicle; }
    bool IsSliceProcces() const { return isSliceProcces; }
    bool IsShowedTutorial() const { return isShowedTutorial; }
    int CutStep() const { return _cutStep; }
    const std::vector<hearth::Handle<hearth::Object>>& SlicedRolls() const { return slicedRolls; }
    /// The knife model's animator, once made.
    hearth::Animator* KnifeAnimator() const { return animator.Get(); }

    hearth::Handle<hearth::Object> knifeRoot;
    hearth::Handle<hearth::Animator> animator;
    hearth::Handle<hearth::Object> knifeOrgin;
    hearth::Handle<hearth::Object> placeOrgin;
    hearth::Handle<hearth::Object> cameraPivot;
    std::string slcieClip = "Chop";
    std::string parepareClip = "Prepare";
    std::string endClip = "End";
    float duration = 0.3f;
    float speedReturnPrepare = 5.f;
    float normalizeSlice = 0.8f;
    float normalizeEffect = 0.8f;
    float time = 0.f;
    bool isPossibleSlice = true;
    bool isPossibleEff = true;
    std::shared_ptr<hearth::Template> sliceFx;
    bool isInputEnable = false;
    bool isSliced = false;
    bool isEndSicle = false;
    std::vector<hearth::Handle<hearth::Object>> slicedRolls;
    hearth::Handle<DropEffector> _dropEffector;
    float _rollsOffset = 0.f;
    std::shared_ptr<Inventory::Item> _defaultItem;
    bool _autoPlay = false;
    bool isGuillotineSlice = false;
    float timeMod = 1.f;
    bool timeToNull = true;
    float time2 = 0.f;
    bool isShowedTutorial = false;
    hearth::TweenHandle knifeTweener, placeTweener, cameraTweener;
    hearth::Color _color{1.f};
    std::shared_ptr<hearth::Template> _sliceEffect;
    int _cutStep = 0;
    float _durationFix = 0.1f;
    float _defaultDuration = 0.3f;
    float _minDuration = 0.15f;
    bool isSliceProcces = false;

private:
    /// The selected knife's roll knife, or the default knife's when it has none.
    std::shared_ptr<hearth::Template> KnifeModel() const;
    void SetKnifeDuration();
    void OnSlicied();
    void OnLastSushiCut();
    void InitiateParticle();
    /// Steps that go on from where the last step of their kind was heading, so that steps cut short add up.
    void StepKnife(float dz);
    void StepCamera(float dz);
    void StepPlace(float dz);
    /// Frees the piece a gap step was about to leave behind, even when a later step cut that step short.
    void ReleasePending();

    float knifeTargetZ_ = 0.f, placeTargetZ_ = 0.f, cameraTargetZ_ = 0.f;
    bool knifeMoving_ = false, placeMoving_ = false, cameraMoving_ = false;
    hearth::Handle<hearth::Object> pendingPiece_;
};
