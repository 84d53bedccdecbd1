/*
 * Checks the distance field builder against shapes whose answer is known: a disc, where the exact
 * distance can be computed for each pixel, and an empty bitmap. The field is larger than its input
 * by the spread on each side, and its bytes run from 0 far outside to 255 deep inside.
 */
#include "platform/text/distance_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace hearth;

// A disc rasterised with exact area coverage: the field must give the distance to its circle, signed, to a fraction
// of a pixel, both on the antialiased rim and out to the spread.
TEST(DistanceField, MeasuresTheDistanceToAnAntialiasedDisc) {
    const int size = 40, spread = 6;
    const float centre = 20.f, radius = 13.3f;
    std::vector<std::uint8_t> coverage(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 8; ++sy) {
                for (int sx = 0; sx < 8; ++sx) {
                    const float px = x + (sx + 0.5f) / 8, py = y + (sy + 0.5f) / 8;
                    inside += std::hypot(px - centre, py - centre) < radius;
                }
            }
            // Of 64 samples in a pixel, 32 inside give 127.5, which rounds to 128.
            coverage[y * size + x] = std::uint8_t(std::lround(inside * 255.f / 64));
        }
    }
    const int fieldSize = size + 2 * spread;
    std::vector<std::uint8_t> field(fieldSize * fieldSize);
    BuildDistanceField(coverage.data(), size, size, size, spread, field.data());

    float worst = 0;
    for (int y = 0; y < fieldSize; ++y) {
        for (int x = 0; x < fieldSize; ++x) {
            // Positive inside the circle. Subtracting the spread takes field pixels back to the
            // disc's coordinates.
            const float truth = radius - std::hypot(x + 0.5f - spread - centre, y + 0.5f - spread - centre);
            if (std::abs(truth) >= spread - 0.5f) continue;  // Clamped there.
            // Byte 255 decodes to +6 pixels and byte 0 to -6, so one step is about 0.05 pixel.
            const float measured = (field[y * fieldSize + x] / 255.f - 0.5f) * 2 * spread;
            worst = std::max(worst, std::abs(measured - truth));
        }
    }
    EXPECT_LT(worst, 0.25f);
    EXPECT_EQ(field[0], 0) << "a corner, far outside";
    const int middle = (spread + 20) * fieldSize + spread + 20;
    EXPECT_EQ(field[middle], 255) << "the centre, deep inside";
}

TEST(DistanceField, EmptyCoverageIsFarOutsideEverywhere) {
    const int spread = 4;
    // The field starts at 77, so a byte the builder leaves unwritten fails the check.
    std::vector<std::uint8_t> field((3 + 2 * spread) * (2 + 2 * spread), 77);
    std::vector<std::uint8_t> coverage(3 * 2, 0);
    BuildDistanceField(coverage.data(), 3, 2, 3, spread, field.data());
    for (std::uint8_t v : field) EXPECT_EQ(v, 0);
}
