#pragma once
// A curve of keys with tangents, evaluated by cubic Hermite segments: content-set easings, gauges, arm poses.
// In content: [[time, value], [time, value, inTangent, outTangent], ...]; missing tangents are made smooth.

#include "platform/scene/fields.h"

#include <vector>

namespace hearth {

struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

class Curve {
public:
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}
    /// Straight from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: a soft start and stop.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& Keys() const { return keys_; }
    void AddKey(CurveKey key);
    /// Gives keys read without tangents smooth (Catmull-Rom like) tangents.
    void SmoothTangents();
    Wrap before = Wrap::Clamp;
    Wrap after = Wrap::Clamp;

private:
    std::vector<CurveKey> keys_;
};

template <>
struct FieldTraits<Curve> : PlainFieldTraits<Curve> {
    static void Read(const DataNode& node, Curve& curve, ReadContext& context);
    static void Write(const Curve& curve, JsonWriter& w) {
        w.BeginArray();
        for (const CurveKey& k : curve.Keys()) {
            w.BeginArray();
            w.Number(k.time);
            w.Number(k.value);
            w.Number(k.inTangent);
            w.Number(k.outTangent);
            w.EndArray();
        }
        w.EndArray();
    }
};

}  // namespace hearth
