/*
 * Carries the cutting stage through its life in a level: Prepare lays the scenery, Execute
 * instantiates the stage and launches its CutPhase, and Clear destroys that instance. If no
 * CutPhase is found, Execute moves the game cycle on so that the level does not stall.
 */
#include "stations/slicing/roll_cutting/cut_phase_data.h"

#include "stations/rolling/owner/player_roll.h"

#include "core/conductors/level/game_cycle.h"
#include "core/level/environment.h"
#include "core/level/game_stash.h"
#include "core/level/level_data.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_RECORD(CutPhaseData);

void CutPhaseData::Describe(hearth::Fields& f) {
    GamePhase::Describe(f);
    f("_isSkip", _isSkip);
}

void CutPhaseData::Prepare(LevelData& levelData) {
    Environment& environment = Environment::Instance();
    // Read before MoveNext, so it names the row the parts are placed at.
    position = environment.CurrentPosition();
    if (levelData.environmentData) {
        environment.CreatePart({0, 0, position}, levelData.environmentData->GetTable());
        environment.CreatePart({-1, 0, position}, levelData.environmentData->GetWall());
    }
    environment.MoveNext(1);
}

void CutPhaseData::Execute() {
    if (phase) stage_ = phase->Instantiate();
    cutPhase_ = stage_ ? stage_->Get<CutPhase>() : nullptr;
    if (!cutPhase_) {
        hearth::log::Error("The cutting stage has no CutPhase to run.");
        GameCycle::Instance().ToNextPhase();
        return;
    }
    GameCycle::Instance().currentPhaseTransform = stage_;
    // Launch only stores its arguments; CutPhase::Start reads them, so this must come first.
    cutPhase_->Launch(GameStash::PlayerRoll.Get(), false);
}

void CutPhaseData::Clear() {
    if (stage_) hearth::Destroy(stage_);
    stage_ = {};
    cutPhase_ = {};
}
