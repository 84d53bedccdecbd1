#pragma once
// The rolling stage's arithmetic on plain values: its score, and the scenery cells its track takes.

#include <cmath>

namespace stage_rules {

/// What the score is made of.
struct Input {
    bool isBonus = false;    ///< The stage always scores 100.
    bool hasLines = true;    ///< The order asks for at least one good ingredient.
    float trackGood = 0.f;   ///< The good sheets' total length on the track.
    float liveResult = 0.f;  ///< The track's live result, good share less the bad share and influence.
};

/// 100 for a bonus stage; 0 with no order lines, or no good sheets on the track (an error the caller reports);
/// otherwise the live result times 100, truncated toward zero and not clamped: a spoiled roll scores below 0.
inline int Score(const Input& in) {
    if (in.isBonus) return 100;
    if (!in.hasLines) return 0;
    float scaled = in.liveResult * 100.f;
    // Past any real score the conversion to int would be undefined.
    if (!(in.trackGood > 0.f) || !std::isfinite(scaled) || std::fabs(scaled) > 1e6f) return 0;
    return static_cast<int>(scaled);
}

/// Whether the track can be scored at all.
inline bool Scorable(const Input& in) { return in.isBonus || !in.hasLines || in.trackGood > 0.f; }

/// Grid cells a track of this length takes, one per started cell: ceil(length / cell), none for a length of 0 or
/// less (or a grid with no size).
inline int SceneryCells(float length, float cell) {
    if (!(cell > 0.f) || !(length > 0.f) || !std::isfinite(length)) return 0;
    int cells = 0;
    for (float s = 0.f; s < length; s += cell) ++cells;
    return cells;
}

}  // namespace stage_rules
