/*
 * Answers distance queries in world space from a cached sampler. Each query goes through
 * Sampler(), which rebuilds the cache when the points, the kind or the owner's matrix differ from
 * the copies taken at the last build.
 */
#include "core/paths/distance_path.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(DistancePath);

void DistancePath::Describe(hearth::Fields& fields) {
    fields("points", points);
    fields("kind", kind);
}

const hearth::PathSampler& DistancePath::Sampler() const {
    const hearth::Mat4& place = Owner().LocalToWorld();
    if (!sampler_ || sampledPoints_ != points || sampledPlace_ != place || sampledKind_ != kind) {
        std::vector<hearth::Vec3> world;
        world.reserve(points.size());
        for (const hearth::Vec3& point : points) world.push_back(Owner().TransformPoint(point));
        // A path of no points stands where its object does.
        if (world.empty()) world.push_back(Owner().Position());
        sampler_ = std::make_unique<hearth::PathSampler>(std::move(world), kind);
        sampledPoints_ = points;
        sampledPlace_ = place;
        sampledKind_ = kind;
    }
    // The reference holds only until a later call rebuilds the sampler, so the queries below use
    // it at once and don't keep it.
    return *sampler_;
}

float DistancePath::Length() const { return Sampler().Length(); }

hearth::Vec3 DistancePath::PointAtDistance(float distance) const { return Sampler().AtDistance(distance); }

hearth::Vec3 DistancePath::DirectionAtDistance(float distance) const { return Sampler().DirectionAt(distance); }
