#pragma once
// How long one chop of a roll knife takes, read from the names of its animator's clips; and where the knife and the
// rolls stand along the line of pieces. Plain arithmetic, so that it is tested without a scene.

#include <string>
#include <vector>

struct KnifeClip {
    std::string name;
    float length = 0.f;  ///< Seconds.
};

struct KnifeTiming {
    float duration = 0.3f;      ///< Seconds of one chop; every step tween of the knife, the pieces and the camera.
    bool isGuillotine = false;  ///< Some clip was a guillotine's, whichever clip set the time.
};

/// Visits the clips in order: a chop clip gives its length (a guillotine's counts twice, since it drops and lifts);
/// the last chop clip wins, and without one the chop keeps `fallback`.
KnifeTiming KnifeTimingFromClips(const std::vector<KnifeClip>& clips, float fallback = 0.3f);

/// World z of stashed roll `index` (from 0) in the line, from the stop point of the finished roll: four units a
/// roll after a gap of `rollsOffset`.
float StashedRollZ(float stopZ, int index, float rollsOffset);

/// The cut line between a roll's first two pieces (centres `firstZ` and `secondZ`), once their carrier has moved
/// on from `carrierZ` to `carrierTargetZ`: where the knife must land to cut that roll's first piece off.
float NextCutLineZ(float firstZ, float secondZ, float carrierZ, float carrierTargetZ);
