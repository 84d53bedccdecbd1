#pragma once
// The roll-cutting stage in a level's stage list: it takes one row of scenery, and cuts the rolls of the rolling
// stage before it.
//
//     {"type": "CutPhaseData", "phase": "stations/slicing/roll_cutting/cut_stage"}

#include "stations/slicing/roll_cutting/cut_phase.h"

#include "core/level/game_phase.h"

#include "platform/scene/handle.h"

class CutPhaseData : public GamePhase {
public:
    void Describe(hearth::Fields& fields) override;
    /// Makes the stage and hands it the rolling stage's roll owner.
    void Execute() override;
    void Clear() override;
    /// A table and a wall at the cursor row; the cursor moves on one row.
    void Prepare(LevelData& levelData) override;

    bool IsSkip() const { return false; }
    CutPhase* GetCutPhase() const { return cutPhase_.Get(); }

    bool _isSkip = false;
    int position = 0;  ///< The scenery row the stage was prepared at.

private:
    hearth::Handle<hearth::Object> stage_;
    hearth::Handle<CutPhase> cutPhase_;
};
