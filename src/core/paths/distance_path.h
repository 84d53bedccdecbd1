#pragma once
// A path through a few points of its object, sampled by distance: what the room's guests walk to their seats, the
// street's cars drive along and the kitchen's cooks pace. The points are in the object's space; every answer is in
// the world's, so a room built anywhere, turned or scaled, walks the same.

#include "platform/math/types.h"
#include "platform/motion/path_tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

#include <memory>
#include <vector>

class DistancePath : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    /// World length of the path.
    float Length() const;
    /// The world point that far along, clamped to the ends.
    hearth::Vec3 PointAtDistance(float distance) const;
    /// The world direction of travel that far along (a unit vector).
    hearth::Vec3 DirectionAtDistance(float distance) const;

    std::vector<hearth::Vec3> points;  ///< In the object's space, from the start (distance 0) to the end.
    hearth::PathKind kind = hearth::PathKind::Linear;

private:
    /// Sampled again whenever the points or the object's place have changed since the last question.
    const hearth::PathSampler& Sampler() const;

    mutable std::unique_ptr<hearth::PathSampler> sampler_;
    mutable std::vector<hearth::Vec3> sampledPoints_;
    mutable hearth::Mat4 sampledPlace_{1.f};
    mutable hearth::PathKind sampledKind_ = hearth::PathKind::Linear;
};
