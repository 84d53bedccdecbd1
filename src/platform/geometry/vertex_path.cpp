/*
 * Turns a Bezier curve or a list of points into vertices with a frame at each, then answers
 * queries by distance along them. The builders fill the points and tangents in step and hand over
 * to Finish, which derives distances, times and normals from them and so has to run last. On a
 * closed path Finish relies on the last vertex being a copy of the first. Queries by time scale to
 * a distance, and those by distance go through Locate, which yields a vertex index and a blend
 * towards the next vertex.
 */
#include "platform/geometry/vertex_path.h"

#include "platform/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hearth {

namespace {

// Dense enough that chords follow the curve to a small share of a degree for any sane control net.
constexpr int kSamplesPerSegment = 128;

// Enough samples that consecutive ones turn by well under the allowed error: a segment turns at most as much as
// its control polygon does.
int SamplesFor(const BezierPath& path, std::size_t segment, float maxAngle) {
    auto [p0, p1, p2, p3] = path.Segment(segment);
    // With 180 degrees in total and an allowed error of 0.3, 4 * 180 / 0.3 asks for about 2400
    // samples, each turning a quarter of the error on average. A straight segment asks for 0 and
    // gets the lower bound instead.
    float turn = Angle(p1 - p0, p2 - p1) + Angle(p2 - p1, p3 - p2) + Angle(p1 - p0, p3 - p2);
    int wanted = static_cast<int>(std::ceil(4.f * turn / maxAngle));
    return std::clamp(wanted, kSamplesPerSegment, 8192);
}

Vec3 CurveTangent(const BezierPath& path, std::size_t segment, float t) {
    Vec3 d = Normalized(path.Derivative(segment, t));
    if (glm::length(d) > 0.f) return d;
    // A handle on its anchor: look a little way along instead.
    float t2 = t < 0.5f ? t + 1e-3f : t - 1e-3f;
    Vec3 chord = path.Evaluate(segment, t2) - path.Evaluate(segment, t);
    // From t = 0.5 on, t2 lies behind t, so the chord points backwards and is negated. Stepping
    // inwards keeps t2 within 0..1 at both ends.
    return Normalized(t < 0.5f ? chord : -chord);
}

}  // namespace

VertexPath VertexPath::ByAngleError(const BezierPath& path, float maxAngleError, float minVertexDistance) {
    VertexPath out;
    out.closed_ = path.IsClosed();
    std::size_t segments = path.SegmentCount();
    if (segments == 0) {
        if (!path.Anchors().empty()) out.points_.push_back(path.Anchors()[0]), out.tangents_.push_back(kForward);
        out.Finish(path.normalsAngle);
        return out;
    }
    // The floor also keeps SamplesFor from dividing by zero.
    float maxAngle = std::max(maxAngleError, 1e-3f);
    float cosMax = std::cos(maxAngle * kDegToRad);  // Compared as cosines: this runs for every sample.
    out.points_.push_back(path.Evaluate(0, 0.f));
    out.tangents_.push_back(CurveTangent(path, 0, 0.f));
    for (std::size_t s = 0; s < segments; ++s) {
        Vec3 previous = path.Evaluate(s, 0.f);
        float previousT = 0.f;
        int samples = SamplesFor(path, s, maxAngle);
        for (int k = 1; k <= samples; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(samples);
            Vec3 p = k == samples ? path.Segment(s)[3] : path.Evaluate(s, t);
            Vec3 last = out.points_.back();
            // Keep the previous sample once the chord to this one strays too far from the last vertex's tangent.
            Vec3 chord = p - last;
            // previousT is 0 only at a segment's start, which is the path's first vertex or an
            // anchor the previous segment has dealt with. The dot product is the cosine times the
            // chord's length, so scaling cosMax by that length saves normalising the chord.
            if (previousT > 0.f && previous != last &&
                glm::dot(chord, out.tangents_.back()) < cosMax * glm::length(chord) &&
                glm::length(previous - last) >= minVertexDistance) {
                out.points_.push_back(previous);
                out.tangents_.push_back(CurveTangent(path, s, previousT));
            }
            previous = p;
            previousT = t;
        }
        Vec3 end = path.Segment(s)[3];
        bool last = s + 1 == segments;
        float gap = glm::length(end - out.points_.back());
        // The path's end is always a vertex; it displaces a vertex that would sit too near it.
        if (last && gap < minVertexDistance && out.points_.size() > 1) {
            // With a minimum of 0.1 and the newest vertex 0.04 from the end, that vertex goes and
            // the end takes its place. The path's start is never dropped, as the size must be
            // above 1.
            out.points_.pop_back();
            out.tangents_.pop_back();
            gap = glm::length(end - out.points_.back());
        }
        // An inner anchor too near the last vertex is skipped; the path's end is left out only
        // when a vertex practically lies on it.
        if (gap > 1e-7f && (last || gap >= minVertexDistance)) {
            out.points_.push_back(end);
            out.tangents_.push_back(CurveTangent(path, s, 1.f));
        }
    }
    out.Finish(path.normalsAngle);
    return out;
}

// The length table starts with a 0, so entry s * kSamplesPerSegment + k belongs to step k of
// segment s. The lookup below depends on that layout.
VertexPath VertexPath::BySpacing(const BezierPath& path, float spacing) {
    VertexPath out;
    out.closed_ = path.IsClosed();
    std::size_t segments = path.SegmentCount();
    if (segments == 0) {
        if (!path.Anchors().empty()) out.points_.push_back(path.Anchors()[0]), out.tangents_.push_back(kForward);
        out.Finish(path.normalsAngle);
        return out;
    }
    // Arc length against curve parameter, then even distances read back into parameters.
    std::vector<float> length{0.f};
    Vec3 previous = path.Evaluate(0, 0.f);
    for (std::size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            Vec3 p = path.Evaluate(s, static_cast<float>(k) / static_cast<float>(kSamplesPerSegment));
            length.push_back(length.back() + glm::length(p - previous));
            previous = p;
        }
    float total = length.back();
    // Rounding up keeps steps from exceeding the spacing: length 1 at spacing 0.3 gives ceil(3.33)
    // = 4 steps of 0.25. Taking off 1e-4 keeps a ratio such as 10.00001 at 10 steps. The floor on
    // the spacing limits the count to about 100000 and copes with zero or less. A curve of no
    // length gets one step, hence two coinciding vertices.
    int count =
        total > 0.f ? std::max(1, static_cast<int>(std::ceil(total / std::max(spacing, total * 1e-5f) - 1e-4f))) : 1;
    for (int i = 0; i <= count; ++i) {
        float d = total * static_cast<float>(i) / static_cast<float>(count);
        auto it = std::upper_bound(length.begin(), length.end(), d);
        // The first entry beyond d closes the interval that holds it. At d = total there is none,
        // so the index is held at the last entry; a minimum of 1 leaves an entry before it.
        std::size_t j = std::min<std::size_t>(static_cast<std::size_t>(it - length.begin()), length.size() - 1);
        j = std::max<std::size_t>(j, 1);
        float span = length[j] - length[j - 1];
        float f = span > 0.f ? Clamp01((d - length[j - 1]) / span) : 0.f;
        // Table position back to curve parameter: j = 193 and f = 0.5 give 192.5 / 128 = 1.504,
        // which is segment 1 at t = 0.504.
        float global = (static_cast<float>(j - 1) + f) / static_cast<float>(kSamplesPerSegment);
        auto s = std::min<std::size_t>(static_cast<std::size_t>(global), segments - 1);
        float t = Clamp01(global - static_cast<float>(s));
        if (i == count) s = segments - 1, t = 1.f;
        out.points_.push_back(i == count ? path.Segment(s)[3] : path.Evaluate(s, t));
        out.tangents_.push_back(CurveTangent(path, s, t));
    }
    out.Finish(path.normalsAngle);
    return out;
}

VertexPath VertexPath::FromPolyline(std::vector<Vec3> points, bool closed, float normalsAngle) {
    VertexPath out;
    for (Vec3 p : points)
        if (out.points_.empty() || out.points_.back() != p) out.points_.push_back(p);
    // The repeated first point is taken off here and put back once the tangents are known, so that
    // the modulo below wraps to a true neighbour.
    if (closed && out.points_.size() > 1 && out.points_.front() == out.points_.back()) out.points_.pop_back();
    out.closed_ = closed && out.points_.size() >= 3;
    std::size_t n = out.points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = out.closed_ || i > 0, hasNext = out.closed_ || i + 1 < n;
        Vec3 in = hasPrev ? Normalized(out.points_[i] - out.points_[(i + n - 1) % n]) : Vec3{0.f};
        Vec3 next = hasNext ? Normalized(out.points_[(i + 1) % n] - out.points_[i]) : Vec3{0.f};
        // Adding unit edges bisects them whatever their lengths: an edge along x and then one
        // along y give 45 degrees. Where the path doubles straight back they cancel and the
        // outgoing edge is used; a lone point has neither and faces kForward.
        Vec3 t = Normalized(in + next);
        out.tangents_.push_back(glm::length(t) > 0.f ? t : (glm::length(next) > 0.f ? next : kForward));
    }
    if (out.closed_) out.points_.push_back(out.points_[0]), out.tangents_.push_back(out.tangents_[0]);
    out.Finish(normalsAngle);
    return out;
}

void VertexPath::Finish(float normalsAngle) {
    std::size_t n = points_.size();
    distances_.assign(n, 0.f);
    for (std::size_t i = 1; i < n; ++i) distances_[i] = distances_[i - 1] + glm::length(points_[i] - points_[i - 1]);
    float total = n ? distances_.back() : 0.f;
    times_.resize(n);
    for (std::size_t i = 0; i < n; ++i) times_[i] = total > 0.f ? distances_[i] / total : 0.f;
    // The seam needs a single tangent before the normals are carried along, or the twist below
    // would compare normals lying in two different planes.
    if (closed_ && n > 1) tangents_.back() = tangents_.front();

    normals_.assign(n, kUp);
    if (n == 0) return;
    // Start from world up laid flat against the tangent, then carry it along by double reflection, which
    // turns it only as much as the curve turns.
    Vec3 t0 = tangents_[0];
    Vec3 n0 = Normalized(kUp - t0 * glm::dot(kUp, t0));
    if (glm::length(n0) < 0.5f) n0 = Normalized(kForward - t0 * glm::dot(kForward, t0));
    normals_[0] = n0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vec3 v1 = points_[i + 1] - points_[i];
        float c1 = glm::dot(v1, v1);
        Vec3 r = normals_[i], t = tangents_[i];
        // The first reflection is in the plane halfway between the two points; the second takes
        // the reflected tangent onto the next one. Either is skipped when its vector is zero, as
        // with coinciding points, to avoid dividing by zero.
        if (c1 > 0.f) {
            r -= (2.f / c1) * glm::dot(v1, r) * v1;
            t -= (2.f / c1) * glm::dot(v1, t) * v1;
        }
        Vec3 v2 = tangents_[i + 1] - t;
        float c2 = glm::dot(v2, v2);
        if (c2 > 0.f) r -= (2.f / c2) * glm::dot(v2, r) * v2;
        Vec3 next = tangents_[i + 1];
        Vec3 flat = Normalized(r - next * glm::dot(r, next));
        normals_[i + 1] = glm::length(flat) > 0.f ? flat : normals_[i];
    }
    if (closed_ && n > 1 && total > 0.f) {
        // Once round a loop the frame comes back twisted; unwind it evenly along the length.
        float twist = SignedAngle(normals_.back(), normals_.front(), tangents_.front());
        // A twist of 40 degrees turns a vertex at half the length by 20 and the last by the full
        // 40, bringing it onto the first. The copy after the loop removes what rounding leaves.
        for (std::size_t i = 1; i < n; ++i)
            normals_[i] = AngleAxis(twist * distances_[i] / total, tangents_[i]) * normals_[i];
        normals_.back() = normals_.front();
    }
    if (normalsAngle != 0.f)
        for (std::size_t i = 0; i < n; ++i) normals_[i] = AngleAxis(normalsAngle, tangents_[i]) * normals_[i];
}

// The index returned has a vertex after it as long as the path has two; callers handle shorter
// paths before reading index + 1.
VertexPath::Place VertexPath::Locate(float distance, PathEnd end) const {
    float total = Length();
    if (points_.size() < 2 || total <= 0.f) return {0, 0.f};
    switch (end) {
        case PathEnd::Stop:
            distance = Clamp(distance, 0.f, total);
            break;
        case PathEnd::Loop:
            distance = Repeat(distance, total);
            break;
        case PathEnd::Reverse:
            distance = PingPong(distance, total);
            break;
    }
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    // For distances 0, 2, 5 and a distance of 3, the first larger entry is number 2, so the index
    // becomes 1 and the blend (3 - 2) / 3 = 0.33. The clamp puts the full length on the last edge
    // with blend 1.
    std::size_t i = static_cast<std::size_t>(it - distances_.begin());
    i = std::clamp<std::size_t>(i, 1, distances_.size() - 1) - 1;
    float span = distances_[i + 1] - distances_[i];
    return {i, span > 0.f ? Clamp01((distance - distances_[i]) / span) : 0.f};
}

Vec3 VertexPath::PointAtDistance(float distance, PathEnd end) const {
    if (points_.empty()) return Vec3{0.f};
    Place at = Locate(distance, end);
    if (points_.size() < 2) return points_[0];
    return LerpUnclamped(points_[at.index], points_[at.index + 1], at.blend);
}

Vec3 VertexPath::DirectionAtDistance(float distance, PathEnd end) const {
    if (tangents_.empty()) return kForward;
    Place at = Locate(distance, end);
    if (tangents_.size() < 2) return tangents_[0];
    Vec3 d = Normalized(LerpUnclamped(tangents_[at.index], tangents_[at.index + 1], at.blend));
    return glm::length(d) > 0.f ? d : tangents_[at.index];
}

Vec3 VertexPath::NormalAtDistance(float distance, PathEnd end) const {
    if (normals_.empty()) return kUp;
    Place at = Locate(distance, end);
    if (normals_.size() < 2) return normals_[0];
    Vec3 d = DirectionAtDistance(distance, end);
    Vec3 n = LerpUnclamped(normals_[at.index], normals_[at.index + 1], at.blend);
    // A blended normal is no longer quite square to the direction, so its part along the direction
    // is removed before RotationAtDistance pairs the two.
    n = Normalized(n - d * glm::dot(n, d));
    return glm::length(n) > 0.f ? n : normals_[at.index];
}

Quat VertexPath::RotationAtDistance(float distance, PathEnd end) const {
    return LookRotation(DirectionAtDistance(distance, end), NormalAtDistance(distance, end));
}

// Time is not clamped here: 1.25 becomes 1.25 lengths, and the end mode decides what that reads
// as.
Vec3 VertexPath::DirectionAtTime(float time, PathEnd end) const { return DirectionAtDistance(time * Length(), end); }
Vec3 VertexPath::NormalAtTime(float time, PathEnd end) const { return NormalAtDistance(time * Length(), end); }
Quat VertexPath::RotationAtTime(float time, PathEnd end) const { return RotationAtDistance(time * Length(), end); }

// Projects the point onto each edge in turn, so the cost grows with the vertex count. On a tie the
// earlier edge wins, and a path with fewer than two vertices gives 0.
float VertexPath::ClosestDistance(Vec3 point) const {
    float best = 0.f, bestSq = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        Vec3 a = points_[i], ab = points_[i + 1] - a;
        float len2 = glm::dot(ab, ab);
        float f = len2 > 0.f ? Clamp01(glm::dot(point - a, ab) / len2) : 0.f;
        Vec3 q = a + ab * f;
        float d2 = glm::dot(point - q, point - q);
        if (d2 < bestSq) bestSq = d2, best = distances_[i] + (distances_[i + 1] - distances_[i]) * f;
    }
    return best;
}

VertexPath VertexPath::Transformed(const Mat4& matrix) const {
    VertexPath out = *this;
    Mat3 linear(matrix);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        out.points_[i] = Vec3(matrix * Vec4(points_[i], 1.f));
        out.tangents_[i] = Normalized(linear * tangents_[i]);
        Vec3 n = linear * normals_[i];
        n = Normalized(n - out.tangents_[i] * glm::dot(n, out.tangents_[i]));  // Square again under shear.
        out.normals_[i] = glm::length(n) > 0.f ? n : normals_[i];
    }
    // Lengths are summed again because an uneven scale stretches each edge differently, which also
    // shifts the times.
    float total = 0.f;
    for (std::size_t i = 1; i < out.points_.size(); ++i) {
        total += glm::length(out.points_[i] - out.points_[i - 1]);
        out.distances_[i] = total;
    }
    for (std::size_t i = 0; i < out.points_.size(); ++i) out.times_[i] = total > 0.f ? out.distances_[i] / total : 0.f;
    return out;
}

}  // namespace hearth
