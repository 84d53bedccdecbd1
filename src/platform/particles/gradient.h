#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended linearly (or held, when fixed).
// In content: {"colors": [[0, "#FFC93C"], [1, "coin"]], "alphas": [[0, 1], [0.8, 1], [1, 0]], "fixed": false}.
// Without colour keys the colour is white; without alpha keys the alpha is 1.

#include "platform/scene/fields.h"

#include <vector>

namespace hearth {

struct GradientColorKey {
    float time = 0.f;
    Color color{1.f};  ///< Its alpha is not used; alpha keys carry that.
};

struct GradientAlphaKey {
    float time = 0.f;
    float alpha = 1.f;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    /// From one colour to another, alphas included.
    static Gradient Between(Color from, Color to);

    Color Evaluate(float t) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
    /// Keys are kept in time order.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    /// Each key holds until the next one instead of blending.
    bool fixed = false;

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

template <>
struct FieldTraits<Gradient> : PlainFieldTraits<Gradient> {
    static void Read(const DataNode& node, Gradient& gradient, ReadContext& context);
};

}  // namespace hearth
