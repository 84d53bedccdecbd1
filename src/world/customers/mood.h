#pragma once
// The customer's mood about an order: a plain rule on the order result (0 to 100) and the two borders of the
// order-result screen.

#include "core/level/person_emotion.h"

/// Sad below the bad border, plain below the good one, happy from it on.
constexpr PersonEmotionType MoodForResult(int result, float badResultBorder = 50.f, float defaultResultBorder = 70.f) {
    if (static_cast<float>(result) < badResultBorder) return PersonEmotionType::Sad;
    if (static_cast<float>(result) < defaultResultBorder) return PersonEmotionType::Default;
    return PersonEmotionType::Happy;
}
