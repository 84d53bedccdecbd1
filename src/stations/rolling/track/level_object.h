#pragma once
// The track of a roll level, on the track template's root: it registers the sheets and obstacle groups under it,
// knows its start and end, and keeps the live result of the stage from the good and bad length the owner's rolls
// have rolled up.

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <vector>

class ComplexSurface;
class ComplexRollingObject;
class FinishLine;

class LevelObject : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    /// Keeps the stored result current.
    void Update() override;

    /// Registers the sheets and groups on the root and its active children, and sums the sheets' lengths.
    void Launch();
    void RegisterSurface(ComplexSurface& sheet);
    /// The same after `delay` seconds of game time.
    void RegisterSurface(ComplexSurface& sheet, float delay);
    void UnregisterSurface(ComplexSurface& sheet);
    void RegisterObject(ComplexRollingObject& group);
    void UnregisterObject(ComplexRollingObject& group);
    void AddBadInfluence(float inf) { badInfluence_ += inf; }
    /// The live result: rolled good over the track's good, less the bad share and the obstacles' influence. 1 without
    /// a roll owner; held while the owner picks a roll up at a gate.
    float GetResultStars();
    static int BStarts(float v);
    static int AStarts(float v);

    hearth::Vec3 StartingPoint() const;
    hearth::Vec3 EndingPoint();
    float Lenght();
    FinishLine* Finish();
    std::vector<hearth::Handle<ComplexSurface>>& Surfaces() { return surfaces_; }
    std::vector<hearth::Handle<ComplexRollingObject>>& Objects() { return objects_; }
    float TotalLenghtGoodSurfaces() const { return totalGood_; }
    float TotalLenghtBadSurfaces() const { return totalBad_; }
    float BadInfluence() const { return badInfluence_; }

    hearth::Handle<FinishLine> finish;
    float _currentResult = 0.f;

private:
    hearth::Routine RegisterLater(hearth::Handle<ComplexSurface> sheet, float delay);

    std::vector<hearth::Handle<ComplexSurface>> surfaces_;
    std::vector<hearth::Handle<ComplexRollingObject>> objects_;
    float totalGood_ = 0.f;
    float totalBad_ = 0.f;
    float badInfluence_ = 0.f;
};

/// A module of the level cycle that does nothing.
class LevelFinish : public hearth::Component {
public:
    hearth::Routine Finish();
};
