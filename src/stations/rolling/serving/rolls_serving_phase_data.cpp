/*
 * Makes the serving stage on the first Execute and reuses it until Clear destroys it and empties
 * both handles, after which the next Execute builds a fresh one. If no RollsSurvingPhase is found,
 * it logs an error and moves the level on.
 */
#include "stations/rolling/serving/rolls_serving_phase_data.h"

#include "core/conductors/level/game_cycle.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_RECORD(RollsSurvingPhaseData);

void RollsSurvingPhaseData::Describe(hearth::Fields& f) { GamePhase::Describe(f); }

void RollsSurvingPhaseData::Execute() {
    if (!stage_) {
        if (phase) stage_ = phase->Instantiate();
        _rollsSurvingPhase = stage_ ? stage_->Get<RollsSurvingPhase>() : nullptr;
    }
    if (!_rollsSurvingPhase) {
        hearth::log::Error("The roll serving stage has no RollsSurvingPhase to run.");
        GameCycle::Instance().ToNextPhase();
        return;
    }
    GameCycle::Instance().currentPhaseTransform = stage_;
    _rollsSurvingPhase->Launch();
}

void RollsSurvingPhaseData::Clear() {
    if (stage_) hearth::Destroy(stage_);
    stage_ = {};
    _rollsSurvingPhase = {};
}
