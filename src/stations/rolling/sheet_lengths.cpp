/*
 * Sums sheet lengths into good and bad, skipping null sheets, and scores what was rolled against
 * the track.
 */
#include "stations/rolling/sheet_lengths.h"

#include "stations/rolling/complex_surface.h"

#include "platform/base/log.h"

SheetLengths SumSheetLengths(const std::vector<ComplexSurface*>& sheets, std::string_view track) {
    SheetLengths sum;
    for (const ComplexSurface* sheet : sheets) {
        if (!sheet) continue;
        (sheet->IsBad() ? sum.bad : sum.good) += sheet->Lenght();
    }
    if (!(sum.good > 0.f)) hearth::log::Error("Track '{}' has no good sheets to roll: its result stays 0", track);
    return sum;
}

float RolledResult(SheetLengths rolled, SheetLengths track, float badInfluence) {
    if (!(track.good > 0.f)) return 0.f;
    float result = rolled.good / track.good;
    // With 8 good and 2 bad rolled of 10 and 4, 0.8 loses 2 x 0.4 / 4 = 0.2.
    if (track.bad > 0.f) result -= rolled.bad * (track.bad / track.good) / track.bad;
    return result - badInfluence;
}
