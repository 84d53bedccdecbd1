#pragma once
// The roll's arithmetic over obstacle groups, as plain rules.

#include "platform/math/math.h"

#include <algorithm>

/// Degrees the roll turns travelling `distance` along the track at radius `radius`: it rolls over the pieces.
inline float SpinOver(float distance, float radius) {
    return radius > 0.f ? distance / (2.f * hearth::kPi * radius) * 360.f : 0.f;
}

/// The bad influence a rolled-up group adds to the level: its bad effect in hundredths, no more than the result
/// still left, and never below nothing, so that hitting an obstacle never raises a result that is already negative.
inline float ObstacleInfluence(int badEffect, float currentResult) {
    return std::max(0.f, std::min(float(badEffect) * 0.01f, currentResult));
}
