#pragma once
// Linear remapping of numbers from one range onto another.

namespace FloatRemap {

/// from2 + (value - from1) / (to1 - from1) * (to2 - from2). Not clamped: values outside from1..to1 land outside
/// from2..to2. An empty source range (from1 == to1) has no answer and gives an infinity or NaN.
float Remap(float value, float from1, float to1, float from2, float to2);

}  // namespace FloatRemap
