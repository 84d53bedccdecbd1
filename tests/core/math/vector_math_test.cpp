// The cutting arithmetic: remapping, where lines and segments cross, and the nearest point of a segment.

#include "core/math/float_remap.h"
#include "core/math/vector_utility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hearth::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(FloatRemap, MapsLinearlyAndDoesNotClamp) {
    struct Case {
        float value, from1, to1, from2, to2, expected;
    } cases[] = {
        {5, 0, 10, 0, 100, 50},   {15, 0, 10, 0, 100, 150},
        {-5, 0, 10, 0, 100, -50}, {0.25f, 0, 1, 1, 0, 0.75f},  // a falling target range
        {3, 2, 4, -1, 1, 0},                                   // neither range starts at 0
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FloatRemap::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected) << c.value;
}

TEST(VectorUtility, AbsAndClampWorkPerComponent) {
    ExpectNear(VectorUtility::Abs({-1, 2, -3}), {1, 2, 3});
    ExpectNear(VectorUtility::Clamp({-5, 5, 0.5f}, {0, 0, 0}, {1, 2, 3}), {0, 2, 0.5f});
}

TEST(VectorUtility, SegmentsCrossOnlyWithinBothSegments) {
    struct Case {
        const char* what;
        Vec3 a0, a1, b0, b1;
        bool crosses;
        Vec3 at;  ///< What the output holds, crossing or not.
    } cases[] = {
        {"crossing", {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, true, {1, 0, 0}},
        {"beyond the first segment", {0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {3, 1, 0}, false, {3, 0, 0}},
        {"short of the second segment", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}, false, {1, 0, 0}},
        {"touching at an end", {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, true, {2, 0, 0}},
        {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false, {0, 0, 0}},
        {"in other planes", {0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, false, {0, 0, 0}},
        {"slanted, off the xy plane", {0, 0, 0}, {2, 2, 2}, {2, 0, 0}, {0, 2, 2}, true, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec3 at{9.f};
        EXPECT_EQ(VectorUtility::LineIntersection(c.a0, c.a1, c.b0, c.b1, at), c.crosses);
        ExpectNear(at, c.at);
    }
}

TEST(VectorUtility, RaysMeetAnywhereAlongTheirLines) {
    Vec3 at{9.f};
    // Far behind both origins: lines, not half-lines.
    EXPECT_TRUE(VectorUtility::RayIntersection(at, {0, 0, 0}, {1, 0, 0}, {-5, 3, 0}, {0, 1, 0}));
    ExpectNear(at, {-5, 0, 0});
    // A direction of no length has no line to meet.
    EXPECT_FALSE(VectorUtility::RayIntersection(at, {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}));
    ExpectNear(at, {0, 0, 0});
}

TEST(VectorUtility, ProjectsOntoTheSegmentAndClampsToItsEnds) {
    struct Case {
        Vec3 point, p0, p1, expected;
        float distance, normalize;
    } cases[] = {
        {{1, 5, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, 5, 0.5f},
        {{-3, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}, 3, 0},
        {{6, 3, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, 5, 1},
        {{0, 1, 4}, {0, 0, 0}, {0, 0, 8}, {0, 0, 4}, 1, 0.5f},
        // A segment of no length: its one point, at a real distance, and nowhere along it but its start.
        {{3, 4, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, 5, 0},
    };
    for (const Case& c : cases) {
        float distance = -1, normalize = -1;
        Vec3 nearest = VectorUtility::ProjectPointLine(c.point, c.p0, c.p1, distance, normalize);
        ExpectNear(nearest, c.expected);
        EXPECT_NEAR(distance, c.distance, 1e-5f);
        EXPECT_NEAR(normalize, c.normalize, 1e-6f);
        EXPECT_FALSE(std::isnan(normalize));
        ExpectNear(VectorUtility::ProjectPointLine(c.point, c.p0, c.p1), c.expected);
    }
}

}  // namespace
