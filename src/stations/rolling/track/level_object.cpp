/*
 * Answers for a track with fixed values: a result of 1, star counts of 0, start and end at the
 * origin and a length of 0. The register and unregister calls leave the lists and totals as they
 * are, and the routines end at once.
 */
#include "stations/rolling/track/level_object.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/track/finish_line.h"
#include "stations/rolling/track/obstacle_group.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(LevelObject);
HEARTH_COMPONENT(LevelFinish);
HEARTH_COMPONENT(FinishLine);

void LevelObject::Describe(hearth::Fields&) {}
void LevelObject::Update() {}
void LevelObject::Launch() {}
void LevelObject::RegisterSurface(ComplexSurface&) {}
void LevelObject::RegisterSurface(ComplexSurface&, float) {}
void LevelObject::UnregisterSurface(ComplexSurface&) {}
void LevelObject::RegisterObject(ComplexRollingObject&) {}
void LevelObject::UnregisterObject(ComplexRollingObject&) {}
float LevelObject::GetResultStars() { return 1.f; }
int LevelObject::BStarts(float) { return 0; }
int LevelObject::AStarts(float) { return 0; }
hearth::Vec3 LevelObject::StartingPoint() const { return hearth::Vec3(0.f); }
hearth::Vec3 LevelObject::EndingPoint() { return hearth::Vec3(0.f); }
float LevelObject::Lenght() { return 0.f; }
// The one answer here that depends on a member; callers must be ready for null when the handle is
// empty.
FinishLine* LevelObject::Finish() { return finish.Get(); }
hearth::Routine LevelObject::RegisterLater(hearth::Handle<ComplexSurface>, float) { co_return; }
hearth::Routine LevelFinish::Finish() { co_return; }
