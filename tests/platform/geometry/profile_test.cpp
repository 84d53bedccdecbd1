#include "platform/geometry/profile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hearth;

TEST(SmoothCurve, PassesThroughItsPointsAndStaysNearTheirPolyline) {
    // Uneven spacing is where a plain curve overshoots and loops.
    std::vector<Vec2> points{{0, 0}, {1, 0}, {1.05f, 0.05f}, {1.1f, 1}, {0, 1.2f}};
    for (bool closed : {false, true}) {
        auto curve = SmoothCurve(points, 8, closed);
        ASSERT_EQ(curve.size(), closed ? points.size() * 8 : (points.size() - 1) * 8 + 1);
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(curve[i * 8], points[i]);
        Vec2 lo{-0.15f, -0.15f}, hi{1.25f, 1.3f};
        for (Vec2 p : curve) EXPECT_TRUE(p.x > lo.x && p.y > lo.y && p.x < hi.x && p.y < hi.y) << p.x << ", " << p.y;
    }
    EXPECT_EQ(SmoothCurve(points, 1).size(), points.size());
}

TEST(BuildProfile, RoundsCornersAndSplitsCreases) {
    // A cup's outline: base out to the rim, up the side. Sharp, the corner is a crease with two normals.
    std::vector<Vec2> cup{{0, 0}, {1, 0}, {1, 1}};
    auto sharp = BuildProfile(cup);
    ASSERT_EQ(sharp.size(), 2u);
    EXPECT_EQ(sharp[0].vertices.back().normal, (Vec2{0, -1}));
    EXPECT_EQ(sharp[1].vertices.front().normal, (Vec2{1, 0}));

    // Rounded, it is one smooth run whose corner points lie on a quarter circle round (0.8, 0.2).
    auto round = BuildProfile(cup, {.cornerRadius = 0.2f, .cornerSegments = 6});
    ASSERT_EQ(round.size(), 1u);
    int onArc = 0;
    for (const auto& v : round[0].vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-5f);
        if (v.point.x > 0.8f + 1e-4f && v.point.y < 0.2f - 1e-4f) {
            ++onArc;
            EXPECT_NEAR(glm::length(v.point - Vec2{0.8f, 0.2f}), 0.2f, 1e-5f);
            EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.point - Vec2{0.8f, 0.2f})), 1.f, 1e-5f);
        }
    }
    EXPECT_EQ(onArc, 5);                                         // Six steps: five points strictly inside the arc.
    EXPECT_EQ(round[0].vertices.front().normal, (Vec2{0, -1}));  // The pole at the axis.
}
