#pragma once
// Values of a particle effect that may vary: by chance between two values, or over time (the effect's duration
// for start values, a particle's life for over-lifetime values) by curve or gradient.
//
// A number in content:  2 | [1, 3] (random between) | {"curve": [[0, 1], [1, 0]], "scale": 2}
//                       | {"curves": [[[0, 0], [1, 1]], [[0, 1], [1, 2]]]} (random between two curves).
// A colour in content:  "#FFC93C" | "coin" | [r, g, b(, a)] | {"between": [colour, colour]}
//                       | {"colors": ..., "alphas": ...} (a gradient over time) | {"gradients": [gradient, gradient]}
//                       | {"pick": gradient} (a random colour from the gradient).

#include "platform/motion/curve.h"
#include "platform/particles/gradient.h"

namespace hearth {

class VaryingFloat {
public:
    enum class Mode { Constant, Between, Curve, BetweenCurves };

    VaryingFloat() = default;
    VaryingFloat(float value) : max_(value), min_(value) {}  // NOLINT: a constant reads as a number
    static VaryingFloat Between(float min, float max);
    static VaryingFloat Over(Curve curve, float scale = 1.f);
    static VaryingFloat BetweenCurves(Curve min, Curve max, float scale = 1.f);

    /// t is the normalised time (0..1), random a value 0..1 fixed for the particle or the draw.
    float Evaluate(float t, float random) const {
        switch (mode_) {
            case Mode::Constant:
                return max_;
            case Mode::Between:
                return min_ + (max_ - min_) * random;
            case Mode::Curve:
                return curveMax_.Evaluate(t) * scale_;
            case Mode::BetweenCurves: {
                float a = curveMin_.Evaluate(t), b = curveMax_.Evaluate(t);
                return (a + (b - a) * random) * scale_;
            }
        }
        return max_;
    }
    Mode GetMode() const { return mode_; }
    /// Whether it depends on a random value (so a particle keeps its own).
    bool IsRandom() const { return mode_ == Mode::Between || mode_ == Mode::BetweenCurves; }
    /// The constant, or the upper value.
    float Max() const { return max_; }

private:
    friend struct FieldTraits<VaryingFloat>;
    Mode mode_ = Mode::Constant;
    float max_ = 0.f;
    float min_ = 0.f;
    float scale_ = 1.f;
    Curve curveMin_;
    Curve curveMax_;
};

class VaryingColor {
public:
    enum class Mode { Constant, Between, Gradient, BetweenGradients, Pick };

    VaryingColor() = default;
    VaryingColor(Color color) : max_(color), min_(color) {}  // NOLINT: a constant reads as a colour
    static VaryingColor Between(Color min, Color max);
    static VaryingColor Over(Gradient gradient);
    static VaryingColor BetweenGradients(Gradient min, Gradient max);
    static VaryingColor Pick(Gradient gradient);

    Color Evaluate(float t, float random) const {
        switch (mode_) {
            case Mode::Constant:
                return max_;
            case Mode::Between:
                return min_ + (max_ - min_) * random;
            case Mode::Gradient:
                return gradientMax_.Evaluate(t);
            case Mode::BetweenGradients: {
                Color a = gradientMin_.Evaluate(t), b = gradientMax_.Evaluate(t);
                return a + (b - a) * random;
            }
            case Mode::Pick:
                return gradientMax_.Evaluate(random);
        }
        return max_;
    }
    Mode GetMode() const { return mode_; }

private:
    friend struct FieldTraits<VaryingColor>;
    Mode mode_ = Mode::Constant;
    Color max_{1.f};
    Color min_{1.f};
    Gradient gradientMin_;
    Gradient gradientMax_;
};

template <>
struct FieldTraits<VaryingFloat> : PlainFieldTraits<VaryingFloat> {
    static void Read(const DataNode& node, VaryingFloat& value, ReadContext& context);
};

template <>
struct FieldTraits<VaryingColor> : PlainFieldTraits<VaryingColor> {
    static void Read(const DataNode& node, VaryingColor& value, ReadContext& context);
};

}  // namespace hearth
