// The chop time read from a knife's clip names, and where the rolls and cut lines stand along the line.

#include "stations/slicing/roll_cutting/knife_timing.h"

#include <gtest/gtest.h>

namespace {

TEST(KnifeTiming, TheLastChopClipSetsTheTimeAndAGuillotineCountsTwice) {
    struct Case {
        std::vector<KnifeClip> clips;
        float duration;
        bool guillotine;
    };
    const Case cases[] = {
        {{}, 0.3f, false},
        {{{"Prepare", 0.7f}, {"End", 0.5f}}, 0.3f, false},
        {{{"Prepare", 0.7f}, {"KnifeSlice", 0.4f}, {"End", 0.5f}}, 0.4f, false},
        {{{"ChainsawSlice", 0.5f}}, 0.5f, false},
        {{{"HunterKnifeSlice", 0.25f}}, 0.25f, false},
        {{{"HandSlice", 0.2f}}, 0.2f, false},
        {{{"SamuraiSlice", 0.35f}}, 0.35f, false},
        {{{"GuillotineSlice", 0.25f}}, 0.5f, true},
        {{{"KnifeSlice", 0.4f}, {"HandSlice", 0.2f}}, 0.2f, false},
        // A later chop clip takes the time; the guillotine's marks stay.
        {{{"GuillotineSlice", 0.25f}, {"KnifeSlice", 0.3f}}, 0.3f, true},
        {{{"knifeslice", 0.9f}}, 0.3f, false},
    };
    for (const Case& c : cases) {
        KnifeTiming timing = KnifeTimingFromClips(c.clips);
        std::string names;
        for (const KnifeClip& clip : c.clips) names += clip.name + " ";
        EXPECT_FLOAT_EQ(timing.duration, c.duration) << names;
        EXPECT_EQ(timing.isGuillotine, c.guillotine) << names;
    }
}

TEST(KnifeTiming, StashedRollsStandFourApartAfterTheGapAndTheCutLineFollowsTheCarrier) {
    EXPECT_FLOAT_EQ(StashedRollZ(10.f, 0, 5.f), 19.f);
    EXPECT_FLOAT_EQ(StashedRollZ(10.f, 1, 5.f), 23.f);
    EXPECT_FLOAT_EQ(StashedRollZ(10.f, 2, 5.f), 27.f);
    // Pieces at 17.5 and 18.5 whose carrier is still 0.15 short of where it is going.
    EXPECT_FLOAT_EQ(NextCutLineZ(17.5f, 18.5f, 0.4f, 0.55f), 18.15f);
}

}  // namespace
