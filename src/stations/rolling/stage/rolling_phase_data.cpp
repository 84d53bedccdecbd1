#include "stations/rolling/stage/rolling_phase_data.h"

#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/stage/roll_order.h"
#include "stations/rolling/track/level_object.h"

#include "ui/screens/hud/stage_hud.h"
#include "ui/widgets/phase_progress_bar.h"

#include "platform/scene/object.h"

HEARTH_RECORD(RollingPhaseData);

void RollingPhaseData::Describe(hearth::Fields& fields) {
    GamePhase::Describe(fields);
    fields("levelObject", levelObject);
    fields("rollSkin", rollSkin);
    fields("_isBonus", _isBonus);
    fields("_haveOrder", _haveOrder);
    fields("_goodIngredients", _goodIngredients);
    fields("_badIngredients", _badIngredients);
}

void RollingPhaseData::Execute() {}
void RollingPhaseData::Clear() {}
void RollingPhaseData::Prepare(LevelData&) {}
void RollingPhaseData::LaunchPhase() {}
void RollingPhaseData::LaunchLevelObject() {}
PlayerRoll* RollingPhaseData::GetPlayerRoll() const {
    return _rollingPhase ? _rollingPhase->GetPlayerRoll() : nullptr;
}
XSystem* RollingPhaseData::GetXSystem() const { return _rollingPhase ? _rollingPhase->GetXSystem() : nullptr; }
RollOrder* RollingPhaseData::GetRollOrder() const {
    return _rollingPhase ? _rollingPhase->GetRollOrder() : nullptr;
}

namespace Phases::Rolling {
HEARTH_COMPONENT_NAMED(RollingPhase, "Phases.Rolling.RollingPhase");

void RollingPhase::Describe(hearth::Fields&) {}
PlayerRoll* RollingPhase::GetPlayerRoll() const { return _playerRoll.Get(); }
XSystem* RollingPhase::GetXSystem() const { return _xSystem.Get(); }
RollOrder* RollingPhase::GetRollOrder() const { return _rollOrder.Get(); }
PhaseProgressBar* RollingPhase::GetPhaseProgressBar() const { return _phaseProgressBar.Get(); }
void RollingPhase::LateUpdate() {}
void RollingPhase::Launch() {}
void RollingPhase::LaunchOrder(RollingPhaseData&) {}
void RollingPhase::ActivateProgressBar(ScreenRollGameplay&) {}
void RollingPhase::ActivateKeysStash(ScreenRollGameplay&) {}
void RollingPhase::DeactivateKeyStash() {}
void RollingPhase::CheckForFinish() {}
hearth::Routine RollingPhase::ActivatintProgressFeatures() { co_return; }
}  // namespace Phases::Rolling
LevelObject* RollingPhaseData::GetLevelObject() const { return _levelObject.Get(); }
Phases::Rolling::RollingPhase* RollingPhaseData::RollingPhase() const { return _rollingPhase.Get(); }
