#pragma once
// The roll serving stage in a level's stage list. It takes no scenery of its own: the dish stands where the stages
// before it ended.
//
//     {"type": "RollsSurvingPhaseData", "phase": "stations/rolling/serving/serving_stage"}

#include "stations/rolling/serving/rolls_serving_phase.h"

#include "core/level/game_phase.h"

#include "platform/scene/handle.h"

class RollsSurvingPhaseData : public GamePhase {
public:
    void Describe(hearth::Fields& fields) override;
    /// Makes the stage from its template and starts serving.
    void Execute() override;
    /// Removes the stage, dish and all.
    void Clear() override;
    void Prepare(LevelData&) override {}

    RollsSurvingPhase* GetRollsSurvingPhase() const { return _rollsSurvingPhase.Get(); }

private:
    hearth::Handle<hearth::Object> stage_;
    hearth::Handle<RollsSurvingPhase> _rollsSurvingPhase;
};
