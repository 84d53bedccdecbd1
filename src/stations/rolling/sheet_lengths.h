#pragma once
// The good and bad length of sheets, which a rolling stage's result is made of.

#include <string_view>
#include <vector>

class ComplexSurface;

struct SheetLengths {
    float good = 0.f;
    float bad = 0.f;
};

/// The summed Lenght of the good and of the bad sheets. A track whose good sheets have no length is logged as an
/// error, naming `track`: a result cannot be measured against it.
SheetLengths SumSheetLengths(const std::vector<ComplexSurface*>& sheets, std::string_view track);

/// good / track good - (track bad > 0 ? bad x (track bad / track good) / track bad : 0) - badInfluence, in single
/// precision in that order, unclamped. Without good length on the track there is no result: 0.
float RolledResult(SheetLengths rolled, SheetLengths track, float badInfluence);
