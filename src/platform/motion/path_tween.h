#pragma once
// Even-speed motion through a few points, straight or smoothly curved.

#include "platform/math/types.h"
#include "platform/scene/fields.h"

#include <vector>

namespace hearth {

enum class PathKind { Linear, CatmullRom };

/// Points of a path sampled by length, so that a 0..1 progress moves at an even speed.
class PathSampler {
public:
    PathSampler(std::vector<Vec3> points, PathKind kind, int samplesPerSegment = 16);
    Vec3 At(float progress) const;
    /// The point that far along the path, clamped to its ends.
    Vec3 AtDistance(float distance) const;
    /// The unit direction of travel that far along: the sampled chord the point lies on (the last one at or past
    /// the end, the first one before the start); (0, 0, 1) on a path that goes nowhere.
    Vec3 DirectionAt(float distance) const;
    float Length() const { return total_; }

private:
    Vec3 Raw(int segment, float t) const;
    std::vector<Vec3> points_;
    PathKind kind_;
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
    float total_ = 0.f;
};

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::PathKind, Linear, CatmullRom);
