#include "stations/rolling/track/level_object.h"

#include "core/level/game_stash.h"
#include "stations/rolling/complex_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/sheet_lengths.h"
#include "stations/rolling/track/finish_line.h"
#include "stations/rolling/track/obstacle_group.h"

#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

HEARTH_COMPONENT(LevelObject);
HEARTH_COMPONENT(LevelFinish);
HEARTH_COMPONENT(FinishLine);

void LevelObject::Describe(hearth::Fields& fields) { fields("finish", finish); }

void LevelObject::Update() { GetResultStars(); }

void LevelObject::Launch() {
    for (ComplexSurface* sheet : Owner().GetAllInChildren<ComplexSurface>()) RegisterSurface(*sheet);
    for (ComplexRollingObject* group : Owner().GetAllInChildren<ComplexRollingObject>()) RegisterObject(*group);
    std::vector<ComplexSurface*> sheets;
    for (const auto& sheet : surfaces_)
        if (sheet) sheets.push_back(sheet.Get());
    SheetLengths totals = SumSheetLengths(sheets, Owner().Name());
    totalGood_ = totals.good;
    totalBad_ = totals.bad;
}

void LevelObject::RegisterSurface(ComplexSurface& sheet) {
    if (std::find(surfaces_.begin(), surfaces_.end(), hearth::Handle<ComplexSurface>(&sheet)) != surfaces_.end())
        return;
    surfaces_.emplace_back(&sheet);
    sheet.OnRegister();
}

void LevelObject::RegisterSurface(ComplexSurface& sheet, float delay) { StartRoutine(RegisterLater(&sheet, delay)); }

hearth::Routine LevelObject::RegisterLater(hearth::Handle<ComplexSurface> sheet, float delay) {
    co_await hearth::Wait(delay);
    if (sheet) RegisterSurface(*sheet);
}

void LevelObject::UnregisterSurface(ComplexSurface& sheet) {
    std::erase(surfaces_, hearth::Handle<ComplexSurface>(&sheet));
}

void LevelObject::RegisterObject(ComplexRollingObject& group) {
    if (std::find(objects_.begin(), objects_.end(), hearth::Handle<ComplexRollingObject>(&group)) != objects_.end())
        return;
    objects_.emplace_back(&group);
    group.OnRegister();
}

void LevelObject::UnregisterObject(ComplexRollingObject& group) {
    std::erase(objects_, hearth::Handle<ComplexRollingObject>(&group));
}

float LevelObject::GetResultStars() {
    PlayerRoll* owner = GameStash::PlayerRoll.Get();
    if (!owner) return 1.f;
    if (owner->IsInPickUpProcess()) return _currentResult;
    // A track without good sheets was reported when it launched; its result is 0, never a division by 0.
    _currentResult = RolledResult({owner->TotalLenghtGoodSurfaces(), owner->TotalLenghtBadSurfaces()},
                                  {totalGood_, totalBad_}, badInfluence_);
    return _currentResult;
}

namespace {
/// v x 100 to the nearest integer, halves to even.
int Percent(float v) { return static_cast<int>(std::nearbyint(v * 100.f)); }
}  // namespace

int LevelObject::BStarts(float v) {
    int r = Percent(v);
    if (r < 21 || r > 100) return 0;
    if (r <= 80) return 1;
    if (r <= 90) return 2;
    return 3;
}

int LevelObject::AStarts(float v) {
    int r = Percent(v);
    if (r < 0 || r > 100) return 0;
    if (r <= 10) return 3;
    if (r <= 30) return 2;
    if (r <= 70) return 1;
    return 0;
}

hearth::Vec3 LevelObject::StartingPoint() const { return {0.f, 0.f, Owner().Position().z}; }

hearth::Vec3 LevelObject::EndingPoint() {
    FinishLine* line = Finish();
    return {0.f, 0.f, line ? line->Owner().Position().z : Owner().Position().z};
}

float LevelObject::Lenght() { return glm::distance(StartingPoint(), EndingPoint()); }

FinishLine* LevelObject::Finish() {
    if (!finish) finish = Owner().GetInChildren<FinishLine>(true);
    return finish.Get();
}

hearth::Routine LevelFinish::Finish() { co_return; }
