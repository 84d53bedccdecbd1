#include "platform/motion/curve.h"
#include "platform/motion/path_tween.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(Curve, HermiteThroughKeysClampedOutside) {
    Curve c = Curve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(c.Evaluate(-1.f), 0.f);
    EXPECT_FLOAT_EQ(c.Evaluate(3.f), 2.f);
    Curve soft = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_LT(soft.Evaluate(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(soft.Evaluate(0.5f), 0.5f);
    soft.after = Curve::Wrap::PingPong;
    EXPECT_NEAR(soft.Evaluate(1.5f), 0.5f, 1e-5f);
}

TEST(PathSampler, MovesAtAnEvenSpeed) {
    PathSampler straight({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, PathKind::Linear);
    EXPECT_FLOAT_EQ(straight.Length(), 3.f);
    EXPECT_NEAR(straight.At(0.5f).x, 1.5f, 1e-5f);
    PathSampler curved({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathKind::CatmullRom);
    EXPECT_NEAR(glm::distance(curved.At(0.5f), Vec3(1, 1, 0)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::distance(curved.At(1.f), Vec3(2, 0, 0)), 0.f, 1e-5f);
}
