#pragma once
// Each coordinate of a point within a tolerance of the one expected.

#include "platform/math/types.h"

#include <gtest/gtest.h>

inline void ExpectNear(hearth::Vec3 actual, hearth::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
