/*
 * Stores keys in time order and evaluates between them with cubic Hermite segments. Evaluate first
 * brings the time into the keys' range by the wrap modes, then finds the surrounding pair by
 * binary search, so unsorted keys would give wrong segments. Reading from content checks that
 * order and fills in missing tangents.
 */
#include "platform/motion/curve.h"

#include "platform/math/math.h"

#include <algorithm>
#include <cmath>

namespace hearth {

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

void Curve::AddKey(CurveKey key) {
    // A key with the time of an existing one goes in before it.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const CurveKey& k, float t) { return k.time < t; });
    keys_.insert(it, key);
}

// An end key stands in for its own missing neighbour, which makes its slope one-sided. Keys (0,0),
// (1,2), (3,3) get slopes 2, 1 and 0.5.
void Curve::SmoothTangents() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const CurveKey& prev = keys_[i == 0 ? i : i - 1];
        const CurveKey& next = keys_[i + 1 < keys_.size() ? i + 1 : i];
        float dt = next.time - prev.time;
        float slope = dt > 0.f ? (next.value - prev.value) / dt : 0.f;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_[0].value;
    float start = keys_.front().time, end = keys_.back().time, length = end - start;
    auto wrap = [&](Wrap mode, float t) {
        if (length <= 0.f) return start;
        switch (mode) {
            case Wrap::Clamp: return Clamp(t, start, end);
            // With keys from 0 to 2, time 5 loops to 1.
            case Wrap::Loop: return start + Repeat(t - start, length);
            case Wrap::PingPong: return start + PingPong(t - start, length);
        }
        return t;
    };
    if (time < start) time = wrap(before, time);
    else if (time > end) time = wrap(after, time);
    // Finds the first key strictly later than time, so where two keys share a time the second
    // one's value applies from that instant: a jump.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    if (it == keys_.end()) return keys_.back().value;
    const CurveKey& a = *(it - 1);
    const CurveKey& b = *it;
    float dt = b.time - a.time;
    if (dt <= 0.f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // A step.
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    // Tangents are per unit of time while t runs 0 to 1, hence the factor dt below. Flat tangents
    // from 0 to 1 give 0.15625 at t 0.25.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Builds the keys aside and assigns curve last, so an early return on an error leaves it as it
// was.
void FieldTraits<Curve>::Read(const DataNode& node, Curve& curve, ReadContext& context) {
    if (!node.IsArray()) return detail::TypeError(node, context, "a list of [time, value] keys");
    std::vector<CurveKey> keys;
    std::vector<bool> given;
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const DataNode& k = node.At(i);
        float v[4] = {0, 0, 0, 0};
        std::size_t n = k.IsArray() ? k.Size() : 0;
        if (n != 2 && n != 4) return context.Error(k, "a key is [time, value] or [time, value, in, out]");
        if (!detail::ReadFloats(k, context, v, n, "numbers")) return;
        keys.push_back({v[0], v[1], v[2], v[3]});
        given.push_back(n == 4);
        // Equal times pass, which allows a jump in content.
        if (i > 0 && keys[i].time < keys[i - 1].time) return context.Error(k, "keys must be in time order");
    }
    // SmoothTangents overwrites the tangents of every key, so it works on a copy, and keys that
    // gave their own keep them.
    Curve smooth(keys);
    smooth.SmoothTangents();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!given[i]) keys[i] = smooth.Keys()[i];
    curve = Curve(std::move(keys));
}

}  // namespace hearth
