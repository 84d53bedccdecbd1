#include "stations/rolling/roll/roll_mover.h"

#include "stations/rolling/owner/player_roll.h"

HEARTH_COMPONENT(RollMover);

std::vector<RollMover::ScaleSettings>& RollMover::scales() {
    static std::vector<ScaleSettings> table{{IngredientTypes::All, 0.35f, 0.f, 0.08f, ABVersion::A}};
    return table;
}

void RollMover::Describe(hearth::Fields&) {}
void RollMover::Awake() {}
void RollMover::OnEnable() {}
void RollMover::OnDisable() {}
float RollMover::MaxHeightLevel() const { return 1.f; }
float RollMover::MinHeightLevel() const { return 0.f; }
void RollMover::Dive(bool isDiving) { isDiving_ = isDiving; }
void RollMover::UpdateMove(bool) {}
hearth::Vec3 RollMover::GetDestination(bool) const { return hearth::Vec3(0.f); }
void RollMover::UpdateScale(IngredientTypes) {}
hearth::Routine RollMover::ScalingRoll(float, float, float) { co_return; }
void RollMover::Reset() { moveSpeed = defaultSpeed; }
hearth::Routine RollMover::HoldToRollTutorial() { co_return; }
