/*
 * Runs the serving as one routine started by Launch: it makes the dish, shows it, waits for the
 * pieces and then the sauce, and only then moves the level on. The dish is kept in _finishDish,
 * which the mesh switch and the sauce spots read, so without a dish they do nothing and return an
 * empty list. Both ways out of the routine clear serving_ before calling ToNextPhase.
 */
#include "stations/rolling/serving/rolls_serving_phase.h"

#include "core/conductors/level/game_cycle.h"
#include "core/level/environment.h"
#include "core/level/game_stash.h"

#include "platform/base/log.h"
#include "platform/bodies/collider.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(RollsSurvingPhase);

namespace {
/// The dish stands a hundred units a scenery row along, where the plate stage puts its plate.
constexpr float kDishRowStep = 100.f;
}  // namespace

void RollsSurvingPhase::Describe(hearth::Fields& f) {
    f("finishDishTemplate", finishDishTemplate);
    f("_souceSurving", _souceSurving);
    f("presentedScale", presentedScale);
    f("presentedShift", presentedShift);
    f("presentSeconds", presentSeconds);
}

void RollsSurvingPhase::Launch() {
    if (!_souceSurving) _souceSurving = Get<SouceSurving>();
    // The list is passed by value, so the routine keeps its own copy of the pieces across its
    // waits.
    StartRoutine(Serving(GameStash::RollsOnPlate));
}

void RollsSurvingPhase::SetFinishDishMesh(bool on) {
    FinishDish* dish = _finishDish.Get();
    if (!dish) return;
    if (auto* body = dish->Owner().Get<hearth::MeshRenderer>()) body->SetEnabled(on);
    if (auto* collider = dish->Owner().Get<hearth::Collider>()) collider->SetEnabled(on);
}

std::vector<hearth::Handle<hearth::Object>> RollsSurvingPhase::SouceSurvingTranforms() const {
    if (FinishDish* dish = _finishDish.Get()) return dish->DefaultSoucesTransforms();
    return {};
}

hearth::Routine RollsSurvingPhase::Serving(std::vector<hearth::Handle<hearth::Object>> pieces) {
    serving_ = true;
    hearth::Handle<hearth::Object> made =
        finishDishTemplate ? finishDishTemplate->Instantiate(OwnerHandle()) : hearth::Handle<hearth::Object>{};
    // A missing template, a failed Instantiate and an object without a FinishDish all end as a
    // null _finishDish, and the level then moves on without serving.
    _finishDish = made ? made->Get<FinishDish>() : nullptr;
    if (!_finishDish) {
        hearth::log::Error("The roll serving stage on '{}' has no dish to serve on.", Owner().Path());
        serving_ = false;
        GameCycle::Instance().ToNextPhase();
        co_return;
    }
    // Row 2, for example, puts the dish at z = 200.
    const float row = static_cast<float>(Environment::Instance().CurrentPosition());
    made->SetPosition({0.f, 0.f, kDishRowStep * row});
    SetFinishDishMesh(false);
    co_await hearth::Wait(0.2f);

    SetFinishDishMesh(true);
    GameStash::FinishDish = made;
    co_await hearth::Wait(0.1f);

    co_await _finishDish->Serving(pieces);
    if (_souceSurving) co_await _souceSurving->Surv(SouceSurvingTranforms(), made);
    // It settles on the customer's counter as the view pulls back, so the shrink reads as distance.
    if (made && presentedScale != 1.f) made->Scale(made->LocalScale() * presentedScale, presentSeconds);
    // Neither tween is awaited, so the stage changes at once while they run over presentSeconds.
    // The dish is tested again because it may have been destroyed during the waits.
    if (made && presentedShift != hearth::Vec3(0.f)) made->Move(made->Position() + presentedShift, presentSeconds);
    serving_ = false;
    GameCycle::Instance().ToNextPhase();
}
