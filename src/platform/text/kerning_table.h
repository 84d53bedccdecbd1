#pragma once
// Pair kerning read from a font's glyph positioning table ('kern' feature, pair adjustment lookups), since the
// rasteriser only reads the older kerning table and our fonts carry none.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace hearth {

class KerningTable {
public:
    /// Parses the raw GPOS table. Anything malformed or unsupported is skipped, leaving fewer (or no) pairs.
    static KerningTable FromGpos(std::span<const std::uint8_t> gpos);

    /// Advance adjustment of the left glyph when followed by the right one, in font units (negative pulls closer).
    int Lookup(std::uint16_t left, std::uint16_t right) const;
    bool Empty() const { return subtables_.empty(); }

private:
    struct Subtable {
        int format = 0;
        std::unordered_map<std::uint16_t, std::uint16_t> coverage;  ///< Glyph to coverage index.
        // Format 1: per coverage index, pairs sorted by the second glyph.
        std::vector<std::vector<std::pair<std::uint16_t, std::int16_t>>> pairs;
        // Format 2: classes of either side (absent means class 0) and their matrix.
        std::unordered_map<std::uint16_t, std::uint16_t> leftClass, rightClass;
        int rightClassCount = 0;
        std::vector<std::int16_t> classValues;
    };
    std::vector<Subtable> subtables_;
};

}  // namespace hearth
