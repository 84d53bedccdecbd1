// The debug drawing state: a scope sets and restores it, and a point is drawn as a coloured three-axis cross.

#include "core/scene/gizmos_scope.h"

#include "platform/math/math.h"

#include <gtest/gtest.h>

namespace {

using hearth::Color;
using hearth::Mat4;
using hearth::Vec3;

// Neither the matrix nor the colour is passed to the draw calls: both are state shared by
// everything that draws, so a scope that failed to restore them would shift and tint later
// drawing.
TEST(GizmosScope, SetsTheMatrixAndColourAndPutsBothBackOnce) {
    const Mat4 outer = hearth::Compose({0, 1, 0}, hearth::kIdentity, Vec3(1.f));
    const Color blue{0, 0, 1, 1};
    gizmos::SetMatrix(outer);
    gizmos::SetColor(blue);
    {
        const Mat4 inner = hearth::Compose({5, 0, 0}, hearth::kIdentity, Vec3(2.f));
        GizmosScope scope(inner, Color(0, 1, 0, 1));
        EXPECT_EQ(gizmos::Matrix(), inner);
        // The line is recorded already transformed by inner: (0,0,0) becomes (5,0,0), and (1,0,0)
        // is doubled, then moved by 5, to (7,0,0).
        gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
        {
            GizmosScope nested(Mat4(1.f));  // the colour is left as it is
            EXPECT_EQ(gizmos::CurrentColor(), Color(0, 1, 0, 1));
            nested.Dispose();
            EXPECT_EQ(gizmos::Matrix(), inner);
            gizmos::SetMatrix(Mat4(1.f));  // a second Dispose (at the scope's end) must not undo this
        }
        // The nested scope's destructor has run by now; had it restored a second time, the matrix
        // would be inner again.
        EXPECT_EQ(gizmos::Matrix(), Mat4(1.f));
    }
    EXPECT_EQ(gizmos::Matrix(), outer);
    EXPECT_EQ(gizmos::CurrentColor(), blue);
    ASSERT_EQ(gizmos::Lines().size(), 1u);
    EXPECT_EQ(gizmos::Lines()[0].from, Vec3(5, 0, 0));
    EXPECT_EQ(gizmos::Lines()[0].to, Vec3(7, 0, 0));
    EXPECT_EQ(gizmos::Lines()[0].color, Color(0, 1, 0, 1));
}

TEST(GizmosScope, DrawPointIsACrossOfRedXYellowYAndBlueZ) {
    const Color kept{0.5f, 0.5f, 0.5f, 1};
    gizmos::SetColor(kept);
    GizmosScope::DrawPoint({1, 2, 3}, 0.5f);
    const auto& lines = gizmos::Lines();
    ASSERT_EQ(lines.size(), 6u);
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        for (int side = 0; side < 2; ++side) {
            // Each axis owns two neighbouring lines, the positive side first. Index 3, for
            // example, is axis 1, side 1: from (1,2,3) down to (1,1.5,3).
            const gizmos::Line& line = lines[axis * 2 + side];
            Vec3 step{0.f};
            step[axis] = side == 0 ? 0.5f : -0.5f;
            EXPECT_EQ(line.from, Vec3(1, 2, 3));
            EXPECT_EQ(line.to, Vec3(1, 2, 3) + step);
        }
    }
    EXPECT_GT(lines[0].color.r, 0.9f);
    EXPECT_LT(lines[0].color.b, 0.1f);
    // Yellow needs both green and red high; green alone would pass for a green axis.
    EXPECT_GT(lines[2].color.g, 0.8f);
    EXPECT_GT(lines[2].color.r, 0.9f);
    EXPECT_GT(lines[4].color.b, 0.9f);
    EXPECT_LT(lines[4].color.r, 0.1f);
    EXPECT_EQ(gizmos::CurrentColor(), kept);
}

}  // namespace
