/*
 * Turns the bytes of a GPOS table into maps and sorted vectors once, then answers pair queries
 * from those alone. FromGpos follows offsets from the feature list to the lookups named there and
 * on to their subtables, reading through Reader. Accepted subtables are stored in lookup order,
 * and Lookup asks them in that order until one decides. Lookup relies on FromGpos having sorted
 * the pairs and left out class 0.
 */
#include "platform/text/kerning_table.h"

#include <algorithm>
#include <bit>
#include <set>

namespace hearth {
namespace {

// Big-endian reads that yield 0 past the end, so a truncated table cannot read out of bounds.
struct Reader {
    std::span<const std::uint8_t> data;

    std::uint16_t U16(std::size_t at) const {
        if (at + 2 > data.size()) return 0;
        return std::uint16_t(data[at] << 8 | data[at + 1]);
    }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t(U16(at)) << 16 | U16(at + 2); }
    std::uint32_t Tag(std::size_t at) const { return U32(at); }
};

constexpr std::uint32_t kKernTag = 'k' << 24 | 'e' << 16 | 'r' << 8 | 'n';
constexpr std::uint16_t kXAdvance = 0x0004;

// Each set bit in the low byte stands for one 16-bit field, so format 0x0005 takes 4 bytes.
int ValueRecordSize(std::uint16_t format) { return 2 * std::popcount(unsigned(format & 0xFF)); }

// Offset of XAdvance within a value record, or -1 when the record has none.
int XAdvanceOffset(std::uint16_t format) {
    if (!(format & kXAdvance)) return -1;
    // Fields lie in the order of their bits, so the set bits below XAdvance count the fields
    // before it: 0x0005 has one, giving offset 2, while 0x0004 alone gives 0.
    return 2 * std::popcount(unsigned(format & (kXAdvance - 1)));
}

// When a glyph is listed twice, emplace keeps the first index. An unknown format yields an empty
// map, so Lookup passes over the subtable.
std::unordered_map<std::uint16_t, std::uint16_t> ReadCoverage(const Reader& r, std::size_t at) {
    std::unordered_map<std::uint16_t, std::uint16_t> out;
    const std::uint16_t format = r.U16(at);
    const std::uint16_t count = r.U16(at + 2);
    if (format == 1) {
        for (std::uint16_t i = 0; i < count; ++i) out.emplace(r.U16(at + 4 + 2 * i), i);
    } else if (format == 2) {
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t record = at + 4 + 6 * std::size_t(i);
            const std::uint16_t start = r.U16(record), end = r.U16(record + 2), index = r.U16(record + 4);
            // A range from 10 to 12 with index 5 maps 10, 11 and 12 to 5, 6 and 7. The 32-bit
            // counter can step past an end of 0xFFFF, where a 16-bit one would wrap and never
            // finish.
            for (std::uint32_t g = start; g <= end && end - start < 0x8000; ++g) out.emplace(g, index + (g - start));
        }
    }
    return out;
}

// Class 0 is dropped in both formats, because Lookup reads an absent glyph as class 0.
std::unordered_map<std::uint16_t, std::uint16_t> ReadClasses(const Reader& r, std::size_t at) {
    std::unordered_map<std::uint16_t, std::uint16_t> out;
    const std::uint16_t format = r.U16(at);
    if (format == 1) {
        const std::uint16_t start = r.U16(at + 2), count = r.U16(at + 4);
        for (std::uint16_t i = 0; i < count; ++i) {
            if (std::uint16_t c = r.U16(at + 6 + 2 * i)) out.emplace(start + i, c);
        }
    } else if (format == 2) {
        const std::uint16_t count = r.U16(at + 2);
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t record = at + 4 + 6 * std::size_t(i);
            const std::uint16_t start = r.U16(record), end = r.U16(record + 2), c = r.U16(record + 4);
            for (std::uint32_t g = start; g <= end && end - start < 0x8000 && c; ++g) out.emplace(g, c);
        }
    }
    return out;
}

}  // namespace

KerningTable KerningTable::FromGpos(std::span<const std::uint8_t> gpos) {
    KerningTable table;
    const Reader r{gpos};
    if (r.U16(0) != 1) return table;
    const std::size_t featureList = r.U16(6);
    const std::size_t lookupList = r.U16(8);
    if (!featureList || !lookupList) return table;

    // Lookups that any script's kern feature uses, in lookup order (the order in which they apply).
    std::set<std::uint16_t> lookups;
    const std::uint16_t featureCount = r.U16(featureList);
    for (std::uint16_t i = 0; i < featureCount; ++i) {
        const std::size_t record = featureList + 2 + 6 * std::size_t(i);
        if (r.Tag(record) != kKernTag) continue;
        const std::size_t feature = featureList + r.U16(record + 4);
        const std::uint16_t indexCount = r.U16(feature + 2);
        // The set also removes repeats, so a lookup that several kern features share is parsed
        // once.
        for (std::uint16_t j = 0; j < indexCount; ++j) lookups.insert(r.U16(feature + 4 + 2 * j));
    }

    const std::uint16_t lookupCount = r.U16(lookupList);
    for (std::uint16_t index : lookups) {
        if (index >= lookupCount) continue;
        const std::size_t lookup = lookupList + r.U16(lookupList + 2 + 2 * index);
        const std::uint16_t type = r.U16(lookup);
        const std::uint16_t subtableCount = r.U16(lookup + 4);
        for (std::uint16_t s = 0; s < subtableCount; ++s) {
            std::size_t at = lookup + r.U16(lookup + 6 + 2 * s);
            if (type == 9) {  // Extension: the real subtable lies at a 32-bit offset.
                if (r.U16(at + 2) != 2) continue;
                // The offset counts from the extension subtable itself. Once it is added, the code
                // below reads the real subtable as if the lookup had listed it directly.
                at += r.U32(at + 4);
            } else if (type != 2) {
                continue;
            }
            Subtable sub;
            sub.format = r.U16(at);
            const std::uint16_t format1 = r.U16(at + 4), format2 = r.U16(at + 6);
            const int advance = XAdvanceOffset(format1);
            // Only the left glyph's advance is used. A subtable without one is left out, so it
            // cannot end a search in Lookup. The second value format matters for the record size
            // alone.
            if (advance < 0) continue;
            const int size1 = ValueRecordSize(format1), size2 = ValueRecordSize(format2);
            sub.coverage = ReadCoverage(r, at + r.U16(at + 2));
            if (sub.format == 1) {
                const std::uint16_t setCount = r.U16(at + 8);
                sub.pairs.resize(setCount);
                for (std::uint16_t p = 0; p < setCount; ++p) {
                    const std::size_t set = at + r.U16(at + 10 + 2 * p);
                    const std::uint16_t pairCount = r.U16(set);
                    const std::size_t recordSize = 2 + size1 + size2;
                    auto& pairs = sub.pairs[p];
                    pairs.reserve(pairCount);
                    for (std::uint16_t q = 0; q < pairCount; ++q) {
                        const std::size_t record = set + 2 + recordSize * q;
                        // The cast restores the sign: 0xFFCE becomes -50.
                        pairs.emplace_back(r.U16(record), std::int16_t(r.U16(record + 2 + advance)));
                    }
                    // Lookup finds the right glyph by binary search, which needs this order.
                    std::sort(pairs.begin(), pairs.end());
                }
            } else if (sub.format == 2) {
                sub.leftClass = ReadClasses(r, at + r.U16(at + 8));
                sub.rightClass = ReadClasses(r, at + r.U16(at + 10));
                const std::uint16_t leftCount = r.U16(at + 12);
                sub.rightClassCount = r.U16(at + 14);
                const std::size_t recordSize = size1 + size2;
                sub.classValues.resize(std::size_t(leftCount) * sub.rightClassCount);
                for (std::size_t c = 0; c < sub.classValues.size(); ++c) {
                    sub.classValues[c] = std::int16_t(r.U16(at + 16 + recordSize * c + advance));
                }
            } else {
                continue;
            }
            table.subtables_.push_back(std::move(sub));
        }
    }
    return table;
}

int KerningTable::Lookup(std::uint16_t left, std::uint16_t right) const {
    for (const Subtable& sub : subtables_) {
        const auto covered = sub.coverage.find(left);
        if (covered == sub.coverage.end()) continue;
        if (sub.format == 1) {
            if (covered->second >= sub.pairs.size()) continue;
            const auto& pairs = sub.pairs[covered->second];
            // The smallest possible value makes the key sort no later than any pair of this glyph,
            // so the search lands on the first of them.
            const auto it =
                std::lower_bound(pairs.begin(), pairs.end(), std::pair<std::uint16_t, std::int16_t>{right, INT16_MIN});
            if (it != pairs.end() && it->first == right) return it->second;
            continue;  // A pair subtable that lacks this pair leaves it to the next subtable.
        }
        const auto leftIt = sub.leftClass.find(left);
        const auto rightIt = sub.rightClass.find(right);
        const std::size_t leftClass = leftIt == sub.leftClass.end() ? 0 : leftIt->second;
        const std::size_t rightClass = rightIt == sub.rightClass.end() ? 0 : rightIt->second;
        const std::size_t cell = leftClass * sub.rightClassCount + rightClass;
        // The column needs its own check, as one too large would land in another row: with 3 right
        // classes, left 2 and right 1 give cell 7, but so would left 1 and right 4.
        if (rightClass < std::size_t(sub.rightClassCount) && cell < sub.classValues.size())
            return sub.classValues[cell];
        // Unlike a pair subtable, a class subtable that covers the left glyph ends the search even
        // when it has no cell for the pair.
        return 0;
    }
    return 0;
}

}  // namespace hearth
