/*
 * Checks the packing of the glyph atlas and the dirty tracking of a single page. The first test
 * fills small pages with mixed sizes and compares each pair of slots on a page; the second writes
 * to a page directly, without an atlas, and reads back its dirty rectangle and bytes.
 */
#include "platform/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hearth;

namespace {
// Edges are half-open, so rectangles that only touch do not overlap: one spanning x 0 to 10 and
// another starting at x 10 pass.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

TEST(GlyphAtlas, PacksWithoutOverlapAndOpensPagesAsItFills) {
    GlyphAtlas atlas(128);
    std::vector<AtlasSlot> slots;
    // Mixed heights, as Latin and Chinese glyphs are; far more than one page holds.
    for (int i = 0; i < 200; ++i) {
        auto slot = atlas.Place(AtlasFormat::Field, 10 + i % 7, i % 2 ? 20 : 31);
        ASSERT_TRUE(slot);
        const PixelRect& r = slot->rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 128 && r.y + r.height <= 128);
        slots.push_back(*slot);
    }
    EXPECT_GT(atlas.PageCount(), 2);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            if (slots[i].page == slots[j].page) EXPECT_FALSE(Overlap(slots[i].rect, slots[j].rect)) << i << " " << j;
        }
    }
    // A colour glyph never lands on a field page.
    auto colour = atlas.Place(AtlasFormat::Colour, 16, 16);
    ASSERT_TRUE(colour);
    EXPECT_EQ(atlas.Page(colour->page).Format(), AtlasFormat::Colour);
    EXPECT_EQ(atlas.Page(colour->page).Channels(), 4);

    EXPECT_FALSE(atlas.Place(AtlasFormat::Field, 128, 10)) << "wider than a page, with the gap";
    EXPECT_FALSE(atlas.Place(AtlasFormat::Field, 0, 10));
}

TEST(GlyphAtlas, WritesMarkTheDirtyRegionUntilCleared) {
    AtlasPage page(AtlasFormat::Colour, 64);
    EXPECT_EQ(page.Dirty(), (PixelRect{0, 0, 64, 64})) << "a new page uploads whole";
    page.ClearDirty();
    EXPECT_FALSE(page.IsDirty());

    const std::vector<std::uint8_t> pixels(3 * 2 * 4, 200);
    // The dirty region grows to the union of both writes: x runs from 10 to 43 and y from 5 to 22,
    // hence 33 by 17.
    page.Write({10, 5, 3, 2}, pixels.data(), 3 * 4);
    page.Write({40, 20, 3, 2}, pixels.data(), 3 * 4);
    EXPECT_EQ(page.Dirty(), (PixelRect{10, 5, 33, 17}));
    EXPECT_EQ(page.Pixels()[(5 * 64 + 10) * 4], 200);
    EXPECT_EQ(page.Pixels()[(5 * 64 + 13) * 4], 0) << "the write stays inside its rectangle";
}
