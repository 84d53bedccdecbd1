/*
 * Works out chop times and positions along z from its arguments alone, keeping no state.
 */
#include "stations/slicing/roll_cutting/knife_timing.h"

#include <array>
#include <string_view>

KnifeTiming KnifeTimingFromClips(const std::vector<KnifeClip>& clips, float fallback) {
    static constexpr std::array<std::string_view, 5> kChops = {"ChainsawSlice", "HunterKnifeSlice", "HandSlice",
                                                               "SamuraiSlice", "KnifeSlice"};
    KnifeTiming timing{fallback, false};
    for (const KnifeClip& clip : clips) {
        // A GuillotineSlice of 0.4 followed by a KnifeSlice of 0.5 gives 0.5 seconds, with
        // isGuillotine still true.
        if (clip.name == "GuillotineSlice") {
            timing.duration = clip.length * 2.f;
            timing.isGuillotine = true;
            continue;
        }
        for (std::string_view chop : kChops)
            if (clip.name == chop) timing.duration = clip.length;
    }
    return timing;
}

float StashedRollZ(float stopZ, int index, float rollsOffset) {
    // For a stop at 10 and an offset of 5, roll 0 stands at 19 and roll 1 at 23.
    return stopZ + 4.f * static_cast<float>(index + 1) + rollsOffset;
}

float NextCutLineZ(float firstZ, float secondZ, float carrierZ, float carrierTargetZ) {
    // Pieces at 20 and 21, on a carrier going from 0 to -1, give 19.5.
    return (firstZ + secondZ) * 0.5f + (carrierTargetZ - carrierZ);
}
