/*
 * Carries the value's fraction of the source range over: 5 in 0..10 onto 100..200 gives 100 + 0.5
 * * 100 = 150.
 */
#include "core/math/float_remap.h"

namespace FloatRemap {

float Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

}  // namespace FloatRemap
