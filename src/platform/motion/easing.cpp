/*
 * Turns a progress value into an eased one for the chosen curve. Ease settles both ends first,
 * then uses a closed formula or one of the helpers for bouncing, springing and blinking. Outside
 * the Flash family, an Out curve is its In curve mirrored through the middle, and an InOut curve
 * squeezes the In shape into the first half and the Out shape into the second. Nothing is kept
 * between calls, so the result depends on the arguments alone.
 */
#include "platform/motion/easing.h"

#include "platform/math/math.h"

#include <cmath>

namespace hearth {

namespace {

// Four parabolas that meet at 1. n is d squared, so the first reaches 1 at t = 1 / d; at t = 2 / d
// the second gives n * (0.5 / d)^2 + 0.75 = 0.25 + 0.75 = 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, const EasingShape& shape) {
    // Decaying sine that starts at rest; amplitude below 1 would not reach the ends.
    float amplitude = std::max(1.f, shape.overshoot);
    float period = shape.period > 0.f ? shape.period : 0.3f;
    // Shifts the phase so that the curve lands on 1 at t = 1: the sine is -1 / amplitude there,
    // which the amplitude and the leading minus cancel. asin needs an argument of at most 1, which
    // the floor on the amplitude provides.
    float s = period / (2.f * kPi) * std::asin(1.f / amplitude);
    return -(amplitude * std::pow(2.f, 10.f * (t - 1.f)) * std::sin((t - 1.f - s) * 2.f * kPi / period));
}

float Triangle(float x) {
    float f = x - std::floor(x);
    return 1.f - std::abs(2.f * f - 1.f);  // 0 at whole numbers, 1 half way.
}

float Flash(float t, const EasingShape& shape, float weight) {
    // Blinks from the eased value up to the end and back; at t = 1 it has arrived.
    float blinks = std::max(1.f, Round(shape.overshoot));
    float fade = Clamp(shape.period, -1.f, 1.f);
    // The exponent runs from -1 to 3. At period 0 the depth is the weight itself; at period 1 a
    // weight of 0.5 gives 0.5^3 = 0.125.
    float depth = std::pow(weight, 1.f + fade * 2.f);
    return t + (1.f - t) * Triangle(t * blinks) * depth;
}

}  // namespace

float Ease(Easing easing, float t, const EasingShape& shape) {
    // The ends are returned exactly: InExpo would otherwise begin at 2^-10, and the circular
    // curves would take the root of a negative number outside 0..1.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float s = shape.overshoot;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Easing::OutSine: return std::sin(t * kPi / 2.f);
        case Easing::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return 1.f - (1.f - t) * (1.f - t);
        case Easing::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Easing::InCubic: return t * t * t;
        case Easing::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
        case Easing::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Easing::InQuart: return t * t * t * t;
        case Easing::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
        case Easing::InOutQuart: return t < 0.5f ? 8.f * std::pow(t, 4.f) : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
        case Easing::InQuint: return std::pow(t, 5.f);
        case Easing::OutQuint: return 1.f - std::pow(1.f - t, 5.f);
        case Easing::InOutQuint:
            return t < 0.5f ? 16.f * std::pow(t, 5.f) : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
        case Easing::InExpo: return std::pow(2.f, 10.f * t - 10.f);
        case Easing::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
        case Easing::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Easing::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Easing::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Easing::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
        case Easing::InBack: return (s + 1.f) * t * t * t - s * t * t;
        case Easing::OutBack: {
            float u = t - 1.f;
            return 1.f + (s + 1.f) * u * u * u + s * u * u;
        }
        case Easing::InOutBack: {
            // Each half is scaled by 0.5, which would halve the dip as well. With the default
            // overshoot, the factor 1.525 keeps it near 0.1, the same as InBack.
            float k = s * 1.525f;
            return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((k + 1.f) * 2.f * t - k)) / 2.f
                            : (std::pow(2.f * t - 2.f, 2.f) * ((k + 1.f) * (t * 2.f - 2.f) + k) + 2.f) / 2.f;
        }
        case Easing::InElastic: return Elastic(t, shape);
        case Easing::OutElastic: return 1.f - Elastic(1.f - t, shape);
        case Easing::InOutElastic:
            return t < 0.5f ? Elastic(2.f * t, shape) / 2.f : 1.f - Elastic(2.f - 2.f * t, shape) / 2.f;
        case Easing::InBounce: return 1.f - OutBounce(1.f - t);
        case Easing::OutBounce: return OutBounce(t);
        case Easing::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
        case Easing::Flash: return Flash(t, shape, 1.f);
        case Easing::InFlash: return Flash(t * t, shape, t);
        case Easing::OutFlash: return Flash(1.f - (1.f - t) * (1.f - t), shape, 1.f - t);
        // The weight is 1 half way and falls towards 0 at both ends, so the blinks are strongest
        // in the middle.
        case Easing::InOutFlash: return Flash(Ease(Easing::InOutQuad, t), shape, 1.f - std::abs(2.f * t - 1.f));
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

}  // namespace hearth
