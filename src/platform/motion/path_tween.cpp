/*
 * Measures a path once, then answers queries by length. The constructor walks each segment through
 * Raw and stores points beside their running distance, and At searches those distances and blends
 * the two neighbouring points. Both lists have the same size, and the distances start at 0 and
 * never fall, which the binary search needs.
 */
#include "platform/motion/path_tween.h"

#include "platform/math/math.h"

#include <algorithm>

namespace hearth {

PathSampler::PathSampler(std::vector<Vec3> points, PathKind kind, int samplesPerSegment)
    : points_(std::move(points)), kind_(kind) {
    if (points_.empty()) points_.push_back(Vec3(0.f));
    int segments = static_cast<int>(points_.size()) - 1;
    samples_.push_back(points_.front());
    distances_.push_back(0.f);
    // A straight segment needs only its end point; a curved one is cut into chords, so its length
    // is approximate.
    int perSegment = kind_ == PathKind::Linear ? 1 : std::max(1, samplesPerSegment);
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= perSegment; ++i) {
            Vec3 p = Raw(s, static_cast<float>(i) / static_cast<float>(perSegment));
            total_ += glm::distance(samples_.back(), p);
            samples_.push_back(p);
            distances_.push_back(total_);
        }
    }
}

Vec3 PathSampler::Raw(int segment, float t) const {
    const Vec3& p1 = points_[segment];
    const Vec3& p2 = points_[segment + 1];
    if (kind_ == PathKind::Linear) return glm::mix(p1, p2, t);
    // Catmull-Rom with mirrored end points.
    Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 + (p1 - p2);
    Vec3 p3 = segment + 2 < static_cast<int>(points_.size()) ? points_[segment + 2] : p2 + (p2 - p1);
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

Vec3 PathSampler::At(float progress) const {
    // Covers a single point and a path whose points all coincide, where there is no length to
    // divide.
    if (samples_.size() < 2 || total_ <= 0.f) return samples_.back();
    float target = Clamp01(progress) * total_;
    // With distances 0, 3, 7 and progress 0.5, the target is 3.5, the entry found is 7, and the
    // blend is 0.5 / 4 = 0.125.
    auto it = std::lower_bound(distances_.begin(), distances_.end(), target);
    if (it == distances_.begin()) return samples_.front();
    if (it == distances_.end()) return samples_.back();
    std::size_t i = static_cast<std::size_t>(it - distances_.begin());
    float span = distances_[i] - distances_[i - 1];
    float t = span > 0.f ? (target - distances_[i - 1]) / span : 0.f;
    return glm::mix(samples_[i - 1], samples_[i], t);
}

Vec3 PathSampler::AtDistance(float distance) const { return total_ > 0.f ? At(distance / total_) : samples_.back(); }

Vec3 PathSampler::DirectionAt(float distance) const {
    const float target = std::clamp(distance, 0.f, total_);
    // The first chord that ends at or beyond the distance and has a length of its own.
    for (std::size_t i = 1; i < samples_.size(); ++i)
        if (distances_[i] >= target && distances_[i] > distances_[i - 1])
            return glm::normalize(samples_[i] - samples_[i - 1]);
    return Vec3(0.f, 0.f, 1.f);
}

}  // namespace hearth
