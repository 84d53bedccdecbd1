#include "platform/math/math.h"
#include "platform/math/shapes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hearth;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(Euler, AppliesZThenXThenY) {
    // z 90 turns +x to +y; x 90 then turns +y to +z; y 90 turns +z to +x.
    ExpectNear(Euler(90, 90, 90) * kRight, kRight);
    ExpectNear(Euler(0, 90, 0) * kForward, kRight);
    ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
}

TEST(Euler, ReadsBackInZeroTo360) {
    struct Case { Vec3 in, out; };
    for (auto [in, out] : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                           Case{{0, 370, 0}, {0, 10, 0}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        ExpectNear(EulerAngles(Euler(in)), out, 2e-2f);
    }
}

TEST(Euler, RoundTripsAtGimbalLock) {
    Quat q = Euler(90, 30, 0);
    Quat back = Euler(EulerAngles(q));
    EXPECT_LT(Angle(q, back), 0.1f);
}

TEST(Scalar, InterpolationClampsAndRoundingIsHalfToEven) {
    EXPECT_FLOAT_EQ(Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(InverseLerp(5, 5, 7), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Repeat(-1, 3), 2);
}

TEST(Compose, ZeroScaleNeverGivesNaN) {
    Mat4 inverse = ComposeInverse({1, 2, 3}, Euler(0, 45, 0), {0, 1, 0});
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_FALSE(std::isnan(inverse[c][r]));
    Mat4 m = Compose({1, 2, 3}, Euler(10, 20, 30), {2, 3, 4});
    Mat4 identity = ComposeInverse({1, 2, 3}, Euler(10, 20, 30), {2, 3, 4}) * m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(identity[c][r], c == r ? 1.f : 0.f, 1e-4f);
}

TEST(LookRotation, PointsForwardAndHandlesDegenerateInput) {
    ExpectNear(LookRotation({1, 0, 0}) * kForward, {1, 0, 0});
    ExpectNear(LookRotation({0, 1, 0}) * kForward, {0, 1, 0});
    EXPECT_EQ(LookRotation({0, 0, 0}), kIdentity);
}

TEST(Color, ParsesHexAndRejectsMalformed) {
    Color c;
    ASSERT_TRUE(ParseHexColor("#FF7F50", c));
    EXPECT_NEAR(c.g, 127.f / 255.f, 1e-6f);
    EXPECT_FLOAT_EQ(c.a, 1);
    ASSERT_TRUE(ParseHexColor("#00000080", c));
    EXPECT_NEAR(c.a, 128.f / 255.f, 1e-6f);
    for (const char* bad : {"", "FF7F50", "#FF7F5", "#GG7F50", "#FF7F50A"}) EXPECT_FALSE(ParseHexColor(bad, c)) << bad;
}

TEST(Box, EncapsulatesAndTransforms) {
    Box box = Box::FromMinMax({0, 0, 0}, {1, 1, 1});
    box.Encapsulate(Vec3{2, -1, 0.5f});
    ExpectNear(box.Min(), {0, -1, 0});
    ExpectNear(box.Max(), {2, 1, 1});
    Box turned = Box::FromMinMax({-1, -1, -2}, {1, 1, 2}).Transformed(Compose({0, 0, 0}, Euler(0, 90, 0), {1, 1, 1}));
    ExpectNear(turned.extents, {2, 1, 1});
}
