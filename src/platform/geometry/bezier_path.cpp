#include "platform/geometry/bezier_path.h"

#include "platform/math/math.h"

namespace hearth {

BezierPath::BezierPath(std::vector<Vec3> points, bool closed, float controlSpacing)
    : anchors_(std::move(points)), closed_(closed), controlSpacing_(controlSpacing) {
    // A closing repeat of the first point would make a zero-length segment.
    if (closed_ && anchors_.size() > 1 && anchors_.front() == anchors_.back()) anchors_.pop_back();
    if (closed_ && anchors_.size() < 3) closed_ = false;
    PlaceControls();
}

void BezierPath::SetAnchor(std::size_t index, Vec3 position) {
    if (index >= anchors_.size()) return;
    anchors_[index] = position;
    PlaceControls();
}

std::size_t BezierPath::SegmentCount() const {
    if (anchors_.size() < 2) return 0;
    return closed_ ? anchors_.size() : anchors_.size() - 1;
}

void BezierPath::PlaceControls() {
    std::size_t n = anchors_.size(), segments = SegmentCount();
    controls_.assign(segments * 2, Vec3{0.f});
    if (segments == 0) return;
    auto anchor = [&](std::ptrdiff_t i) {
        auto count = static_cast<std::ptrdiff_t>(n);
        return anchors_[static_cast<std::size_t>((i % count + count) % count)];
    };
    // Each inner anchor's handle lies along the bisector of its two neighbours' directions, and reaches a share
    // of the distance on each side: uneven spacing then bends no tighter than the points ask for.
    for (std::size_t i = 0; i < n; ++i) {
        bool inner = closed_ || (i > 0 && i + 1 < n);
        if (!inner) continue;
        auto s = static_cast<std::ptrdiff_t>(i);
        Vec3 a = anchor(s), prev = anchor(s - 1), next = anchor(s + 1);
        float before = glm::length(a - prev), after = glm::length(next - a);
        Vec3 dir = Normalized(Normalized(a - prev) + Normalized(next - a));
        if (glm::length(dir) == 0.f) dir = Normalized(next - a);
        std::size_t in = (i + segments - 1) % segments;  // Segment ending at this anchor.
        controls_[in * 2 + 1] = a - dir * before * controlSpacing_;
        if (i < segments) controls_[i * 2] = a + dir * after * controlSpacing_;
    }
    if (!closed_) {
        // Open ends aim at the neighbouring handle, so the curve leaves them without a kink.
        if (n == 2) {
            controls_[0] = Lerp(anchors_[0], anchors_[1], 1.f / 3.f);
            controls_[1] = Lerp(anchors_[0], anchors_[1], 2.f / 3.f);
        } else {
            controls_[0] = anchors_[0] + (controls_[1] - anchors_[0]) * 0.5f;
            std::size_t last = segments - 1;
            controls_[last * 2 + 1] = anchors_[n - 1] + (controls_[last * 2] - anchors_[n - 1]) * 0.5f;
        }
    }
}

std::array<Vec3, 4> BezierPath::Segment(std::size_t index) const {
    std::size_t n = anchors_.size();
    return {anchors_[index % n], controls_[index * 2], controls_[index * 2 + 1], anchors_[(index + 1) % n]};
}

Vec3 BezierPath::Evaluate(std::size_t segment, float t) const {
    auto [p0, p1, p2, p3] = Segment(segment);
    float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierPath::Derivative(std::size_t segment, float t) const {
    auto [p0, p1, p2, p3] = Segment(segment);
    float u = 1.f - t;
    return 3.f * (u * u * (p1 - p0) + 2.f * u * t * (p2 - p1) + t * t * (p3 - p2));
}

}  // namespace hearth
