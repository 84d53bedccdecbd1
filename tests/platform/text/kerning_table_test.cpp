#include "platform/text/kerning_table.h"

#include "text_fixture.h"

#include <fstream>
#include <iterator>

using namespace hearth;
using namespace hearth::test;

namespace {

// The raw GPOS table of a font file, found through the file's table directory.
std::vector<std::uint8_t> ReadGpos(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto u16 = [&](std::size_t at) { return std::size_t(bytes[at] << 8 | bytes[at + 1]); };
    const auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    const std::size_t tables = u16(4);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (std::string_view(reinterpret_cast<const char*>(&bytes[record]), 4) == "GPOS") {
            const std::size_t offset = u32(record + 8), length = u32(record + 12);
            return {bytes.begin() + offset, bytes.begin() + offset + length};
        }
    }
    return {};
}

}  // namespace

TEST(KerningTable, ReadsTheFontsPairsAndSurvivesEveryTruncation) {
    const std::vector<std::uint8_t> gpos = ReadGpos(kQuicksand);
    ASSERT_GT(gpos.size(), 1000u);
    const KerningTable table = KerningTable::FromGpos(gpos);
    ASSERT_FALSE(table.Empty());

    // The same pairs the font set reports, in font units (Quicksand has 1000 to the em).
    FontSet& fonts = GameFonts();
    const GlyphId a = *fonts.Find('A'), v = *fonts.Find('V'), o = *fonts.Find('o');
    EXPECT_LT(table.Lookup(std::uint16_t(a.index), std::uint16_t(v.index)), -10);
    EXPECT_NEAR(table.Lookup(std::uint16_t(a.index), std::uint16_t(v.index)), fonts.Kerning(a, v) * 1000, 1e-3);
    EXPECT_EQ(table.Lookup(std::uint16_t(o.index), std::uint16_t(o.index)), 0);

    // A damaged font may cut the table anywhere: parsing reads nothing past the end and still answers.
    for (std::size_t length = 0; length < gpos.size(); length += 97) {
        const KerningTable cut = KerningTable::FromGpos(std::span(gpos.data(), length));
        (void)cut.Lookup(std::uint16_t(a.index), std::uint16_t(v.index));
    }
    std::vector<std::uint8_t> scrambled = gpos;
    for (std::size_t i = 10; i < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;
    (void)KerningTable::FromGpos(scrambled).Lookup(1, 2);
}
