/*
 * Runs Triangulate over outlines with and without holes and proves each result a tiling from its
 * triangles alone: every one is wound counter-clockwise, has its centre inside the region, and
 * adds to a total that matches the known area. A second test gives it degenerate input, where
 * ending with a bounded or empty result is enough.
 */
#include "platform/geometry/triangulation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace hearth;

namespace {

struct Polygon {
    const char* name;
    std::vector<Vec2> outer;
    std::vector<std::vector<Vec2>> holes;
    // The outline's area less that of its holes.
    float area;
};

// half is half the side, so the area is 4 half².
std::vector<Vec2> Square(Vec2 centre, float half, bool clockwise = false) {
    std::vector<Vec2> s{centre + Vec2{-half, -half}, centre + Vec2{half, -half}, centre + Vec2{half, half},
                        centre + Vec2{-half, half}};
    if (clockwise) std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace

// Triangles must tile the region exactly: all counter-clockwise, no overlap (areas add up to the region's) and
// none outside it (no triangle's centre falls in a hole or outside the outline).
TEST(Triangulate, TilesConcaveOutlinesAndHolesExactly) {
    // A 5 by 3 block with two slots, each 1 wide and 2 deep.
    std::vector<Vec2> comb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                           {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::vector<Polygon> cases = {
        {"square", Square({0, 0}, 1), {}, 4.f},
        {"clockwise square", Square({0, 0}, 1, true), {}, 4.f},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {}, 3.f},
        {"comb", comb, {}, 15.f - 2.f * 2.f},
        {"collinear and repeated points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, {}, 4.f},
        {"two holes", Square({0, 0}, 3), {Square({-1.5f, 0}, 1), Square({1.5f, 0.5f}, 1, true)}, 36.f - 8.f},
        {"hole in a concave outline",
         {{0, 0}, {6, 0}, {6, 6}, {3, 3}, {0, 6}},
         {Square({3, 1.5f}, 0.5f)},
         36.f - 9.f - 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> pts = c.outer;
        // Returned indices count through the outline first and then each hole in order, repeated
        // points included, so the lookup list must be joined the same way.
        for (const auto& h : c.holes) pts.insert(pts.end(), h.begin(), h.end());
        auto tris = Triangulate(c.outer, c.holes);
        ASSERT_EQ(tris.size() % 3, 0u);
        float area = 0.f;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            Vec2 a = pts[tris[i]], b = pts[tris[i + 1]], d = pts[tris[i + 2]];
            // Twice the signed area: positive for counter-clockwise, zero for a sliver, which
            // fails as well.
            float twice = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
            EXPECT_GT(twice, 0.f) << "triangle " << i / 3;
            area += 0.5f * twice;
            Vec2 centre = (a + b + d) / 3.f;
            EXPECT_TRUE(PointInPolygon(c.outer, centre)) << "triangle " << i / 3 << " outside";
            for (const auto& h : c.holes)
                EXPECT_FALSE(PointInPolygon(h, centre)) << "triangle " << i / 3 << " in a hole";
        }
        EXPECT_NEAR(area, c.area, 1e-4f);
    }
}

TEST(Triangulate, EndsOnBrokenInput) {
    std::vector<Vec2> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    // Four points allow at most two triangles, six indices; which ones a self-crossing outline
    // yields is left open.
    EXPECT_LE(Triangulate(bowTie).size(), 6u);
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
    // Points on one line enclose nothing.
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
}
