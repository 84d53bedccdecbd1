#include "stations/rolling/track/obstacle_group.h"

#include "stations/rolling/roll/roll.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(ComplexRollingObject);
HEARTH_COMPONENT(RollingObject);
HEARTH_COMPONENT(RollingCockroach);
HEARTH_COMPONENT(Cockroach);

void ComplexRollingObject::Describe(hearth::Fields&) {}
void ComplexRollingObject::Start() {}
void ComplexRollingObject::OnRegister() {}
bool ComplexRollingObject::Contains(hearth::Vec3) const { return false; }
void ComplexRollingObject::OnRolling(Roll&) {}
bool ComplexRollingObject::Contains(const hearth::Box&) const { return false; }
bool ComplexRollingObject::Intersects(const hearth::Box&) const { return false; }
bool ComplexRollingObject::Evaluate(Roll&) { return true; }
void ComplexRollingObject::rollSfxPlay() {}
void ComplexRollingObject::RegisterRollingObject(RollingObject&) {}
void ComplexRollingObject::UpdatePositionTo(hearth::Vec3) {}

void RollingObject::Describe(hearth::Fields&) {}
void RollingObject::OnRolled(Roll&) {}
void RollingObject::OnTouch(Roll&) { isRollNow_ = true; }
bool RollingObject::Intersect(const hearth::Box&) const { return false; }

void RollingCockroach::Describe(hearth::Fields&) {}
void RollingCockroach::Awake() {}
void RollingCockroach::OnTouch(Roll&) { isRollNow_ = true; }

void Cockroach::Describe(hearth::Fields&) {}
void Cockroach::Start() {}
hearth::Routine Cockroach::Breeding() { co_return; }
