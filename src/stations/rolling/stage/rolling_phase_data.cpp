/*
 * Takes a rolling stage from level preparation to its end. Prepare reserves a stretch of the
 * environment's grid and remembers where it starts; Execute later places the stage there, makes
 * the track under it and goes on to LaunchPhase, which starts the controller, the order and then
 * the roll. The descriptor and the controller point at each other, and the controller reaches the
 * track through the descriptor. From then on LateUpdate checks each frame whether the roll has
 * reached the end, and Clear takes the stage down and empties the handles.
 */
#include "stations/rolling/stage/rolling_phase_data.h"

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/stage/roll_order.h"
#include "stations/rolling/stage/stage_rules.h"
#include "stations/rolling/track/level_object.h"

#include "rewards/keys/key_collector.h"

#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/level/environment.h"
#include "core/level/game_stash.h"
#include "core/level/level_data.h"
#include "core/screens/ui_screens.h"

#include "ui/screens/hud/stage_hud.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/widgets/phase_progress_bar.h"
#include "ui/widgets/widget_sushi_stash.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_RECORD(RollingPhaseData);

namespace {
// Reads the level's type, which is separate from the descriptor's own _isBonus flag. With no
// current level the answer is false.
bool IsBonusLevel() {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    return level && level->LevelType() == LevelData::LevelTypes::Bonus;
}

/// The length of the track a template lays, read from its source without making a copy.
float TrackLength(const std::shared_ptr<hearth::Template>& track) {
    // A missing template, source or LevelObject gives a length of 0, for which Prepare lays no
    // scenery.
    hearth::Object* source = track ? track->Source().Get() : nullptr;
    LevelObject* level = source ? source->Get<LevelObject>() : nullptr;
    return level ? level->Lenght() : 0.f;
}
}  // namespace

void RollingPhaseData::Describe(hearth::Fields& fields) {
    GamePhase::Describe(fields);
    fields("levelObject", levelObject);
    fields("rollSkin", rollSkin);
    fields("_isBonus", _isBonus);
    fields("_haveOrder", _haveOrder);
    fields("_goodIngredients", _goodIngredients);
    fields("_badIngredients", _badIngredients);
}

// Has to run before Execute, which places the stage from the curentPosition stored here.
void RollingPhaseData::Prepare(LevelData& levelData) {
    Environment& environment = Environment::Instance();
    environment.MoveNext(1);
    curentPosition = environment.CurrentPosition();
    const float length = TrackLength(levelObject);
    const float cell = environment.GridScale().x;
    EnvironmentData* scenery = levelData.environmentData.get();
    // Counts started cells: a length of 10 on cells of 4 takes 3, starting at 0, 4 and 8.
    const int cells = stage_rules::SceneryCells(length, cell);
    for (int i = 0; i < cells; ++i) {
        const int row = environment.CurrentPosition();
        if (scenery) {
            environment.CreatePart({0, 0, row}, scenery->GetTable());
            environment.CreatePart({-1, 0, row}, scenery->GetWall());
        }
        // Moves on even when there is no scenery to lay, so the track's cells are still used up
        // and whatever is laid next starts beyond them.
        environment.MoveNext(1);
    }
}

void RollingPhaseData::Execute() {
    if (!phase) {
        hearth::log::Error("RollingPhaseData: no stage template");
        return;
    }
    hearth::World& world = hearth::World::Current();
    stageObject_ = phase->Instantiate();
    Phases::Rolling::RollingPhase* controller =
        stageObject_ ? stageObject_->Get<Phases::Rolling::RollingPhase>() : nullptr;
    if (!controller) {
        hearth::log::Error("RollingPhaseData: the stage template has no Phases.Rolling.RollingPhase");
        // The object was already made from the template, so it is removed here; otherwise a stage
        // with no controller would stay in the world.
        if (stageObject_) world.Destroy(stageObject_);
        stageObject_ = {};
        return;
    }
    _rollingPhase = controller;
    // Set before LaunchPhase, because CheckForFinish and LateUpdate find the track through it.
    controller->descriptor = this;
    GameCycle::Instance().currentPhaseTransform = stageObject_;
    const float cell = Environment::Instance().GridScale().x;
    // Half a cell short of the stored position: with cells of 2 and position 5, the stage stands
    // at z = 9.
    stageObject_->SetPosition({0.f, 0.f, cell * (static_cast<float>(curentPosition) - 0.5f)});

    // Made with the stage object as parent, so the track is placed along with the stage.
    hearth::Handle<hearth::Object> track =
        levelObject ? levelObject->Instantiate(stageObject_) : hearth::Handle<hearth::Object>{};
    _levelObject = track ? track->Get<LevelObject>() : nullptr;
    if (LevelObject* level = _levelObject.Get())
        level->Launch();
    else
        hearth::log::Error("RollingPhaseData: the track template has no LevelObject");
    LaunchPhase();
}

// The result screen is cleared before LaunchOrder, because RegisterOrder adds this stage to it;
// the other way round the new entry would be wiped. The roll comes last, reset before it is
// launched, when the order is already registered.
void RollingPhaseData::LaunchPhase() {
    if (ScreenOrderCompletion* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>()) result->Clear();
    Phases::Rolling::RollingPhase* controller = _rollingPhase.Get();
    if (!controller) return;
    controller->Launch();
    controller->LaunchOrder(*this);
    if (PlayerRoll* owner = controller->GetPlayerRoll()) {
        owner->Reset(*this);
        owner->Launch(*this);
    }
}

void RollingPhaseData::Clear() {
    hearth::World& world = hearth::World::Current();
    if (Phases::Rolling::RollingPhase* controller = _rollingPhase.Get()) {
        // The bar hangs under the HUD, not under the stage: without this a restart would show two.
        if (PhaseProgressBar* bar = controller->GetPhaseProgressBar()) world.Destroy(bar->OwnerHandle());
        controller->_phaseProgressBar = {};
    }
    if (hearth::Object* stage = stageObject_.Get()) {
        // Switched off at once, so nothing of the old attempt runs in the rest of this frame.
        stage->SetActive(false);
        world.Destroy(stageObject_);
    }
    // With the handles emptied, the getters below return null until Execute makes a new stage.
    stageObject_ = {};
    _rollingPhase = {};
    _levelObject = {};
    if (WidgetSushiStash* stash = UIScreens::Instance().GetElement<WidgetSushiStash>()) stash->ResetStash();
}

void RollingPhaseData::LaunchLevelObject() {
    if (LevelObject* level = _levelObject.Get()) level->Launch();
}

LevelObject* RollingPhaseData::GetLevelObject() const { return _levelObject.Get(); }
Phases::Rolling::RollingPhase* RollingPhaseData::RollingPhase() const { return _rollingPhase.Get(); }
PlayerRoll* RollingPhaseData::GetPlayerRoll() const { return _rollingPhase ? _rollingPhase->GetPlayerRoll() : nullptr; }
XSystem* RollingPhaseData::GetXSystem() const { return _rollingPhase ? _rollingPhase->GetXSystem() : nullptr; }
RollOrder* RollingPhaseData::GetRollOrder() const { return _rollingPhase ? _rollingPhase->GetRollOrder() : nullptr; }

namespace Phases::Rolling {
HEARTH_COMPONENT_NAMED(RollingPhase, "Phases.Rolling.RollingPhase");

void RollingPhase::Describe(hearth::Fields& fields) {
    fields("playerRollTemplate", playerRollTemplate);
    fields("xSystemTemplate", xSystemTemplate);
    fields("progressBarTemplate", progressBarTemplate);
}

PlayerRoll* RollingPhase::GetPlayerRoll() const { return _playerRoll.Get(); }
XSystem* RollingPhase::GetXSystem() const { return _xSystem.Get(); }
RollOrder* RollingPhase::GetRollOrder() const { return _rollOrder.Get(); }
PhaseProgressBar* RollingPhase::GetPhaseProgressBar() const { return _phaseProgressBar.Get(); }

// Makes the roll owner, the speed system and the order on the first call. A later call on the same
// stage finds them in place and keeps them. Bonus levels get neither the HUD nor the progress bar
// and key stash.
void RollingPhase::Launch() {
    const bool bonus = IsBonusLevel();
    if (!bonus)
        if (ScreenRollGameplay* hud = UIScreens::Instance().GetElement<ScreenRollGameplay>()) hud->Show(true);
    if (!_playerRoll && !_xSystem) {
        hearth::Handle<hearth::Object> owner =
            playerRollTemplate ? playerRollTemplate->Instantiate(OwnerHandle()) : hearth::Handle<hearth::Object>{};
        hearth::Handle<hearth::Object> speed =
            xSystemTemplate ? xSystemTemplate->Instantiate(OwnerHandle()) : hearth::Handle<hearth::Object>{};
        _playerRoll = owner ? owner->Get<PlayerRoll>() : nullptr;
        _xSystem = speed ? speed->Get<XSystem>() : nullptr;
        if (!_playerRoll) hearth::log::Error("RollingPhase: the roll owner template has no PlayerRoll");
        if (!_xSystem) hearth::log::Error("RollingPhase: the speed system template has no XSystem");
        // The order sits on the stage's own object, and GetOrAdd reuses one that is already there.
        _rollOrder = &Owner().GetOrAdd<RollOrder>();
        _isCompleted = false;
        GameStash::PlayerRoll = _playerRoll;
        // The speed system is tied to the roll only when both were made; a failed template is
        // logged above and leaves its handle empty.
        if (XSystem* system = _xSystem.Get(); system && _playerRoll) system->InitializeWithRoll(*_playerRoll);
    }
    if (!bonus) StartRoutine(ActivatintProgressFeatures());
}

void RollingPhase::LaunchOrder(RollingPhaseData& rollingPhaseData) {
    if (RollOrder* order = _rollOrder.Get()) order->RegisterOrder(&rollingPhaseData);
}

// Runs on after Launch has returned, so the HUD is looked up only after the wait, and the routine
// ends quietly if there is none.
hearth::Routine RollingPhase::ActivatintProgressFeatures() {
    co_await hearth::Wait(0.3f);
    ScreenRollGameplay* screen = UIScreens::Instance().GetElement<ScreenRollGameplay>();
    if (!screen) co_return;
    ActivateProgressBar(*screen);
    ActivateKeysStash(*screen);
}

void RollingPhase::ActivateProgressBar(ScreenRollGameplay& screen) {
    hearth::ui::RectTransform* anchor = screen.ProgressBarTransform();
    if (!anchor || !progressBarTemplate) return;
    // Parented to the HUD's anchor and not to the stage, which is why Clear has to destroy the bar
    // separately.
    hearth::Handle<hearth::Object> made = progressBarTemplate->Instantiate(anchor->OwnerHandle());
    PhaseProgressBar* bar = made ? made->Get<PhaseProgressBar>() : nullptr;
    if (!bar) {
        if (made) hearth::World::Current().Destroy(made);
        hearth::log::Error("RollingPhase: the progress bar template has no PhaseProgressBar");
        return;
    }
    made->SetPosition(anchor->Owner().Position());
    made->SetRotation(anchor->Owner().Rotation());
    _phaseProgressBar = bar;
    bar->Activate(0.f);
}

void RollingPhase::ActivateKeysStash(ScreenRollGameplay& screen) {
    KeyCollector::Instance().ActivateKeyStashOn(screen);
}

void RollingPhase::DeactivateKeyStash() {
    if (ScreenRollGameplay* screen = UIScreens::Instance().GetElement<ScreenRollGameplay>())
        screen->DeactivateDisplayKey();
}

// Ends the stage once, in the first frame where the roll's z is at or past the track's ending
// point; a z equal to the end already counts. Without a roll or a track it does nothing.
void RollingPhase::CheckForFinish() {
    if (_isCompleted) return;
    PlayerRoll* owner = _playerRoll.Get();
    LevelObject* track = descriptor ? descriptor->GetLevelObject() : nullptr;
    if (!owner || !track || owner->Position().z < track->EndingPoint().z) return;
    DeactivateKeyStash();
    owner->Stop();
    // Set before ToNextPhase, so that the check at the top stops any later call from moving the
    // game on a second time.
    _isCompleted = true;
    if (XSystem* system = _xSystem.Get()) system->Stop();
    if (!IsBonusLevel())
        if (PhaseProgressBar* bar = _phaseProgressBar.Get()) bar->Hide();
    GameCycle::Instance().ToNextPhase();
}

// The finish check comes first, and the bar and track are looked up after it, so the update works
// with what the handles hold once a finish has been dealt with. The bar shows the same live result
// that the score is made from.
void RollingPhase::LateUpdate() {
    CheckForFinish();
    PhaseProgressBar* bar = _phaseProgressBar.Get();
    LevelObject* track = descriptor ? descriptor->GetLevelObject() : nullptr;
    if (bar && track) bar->UpdatePgrogressBar(track->GetResultStars());
}

}  // namespace Phases::Rolling
