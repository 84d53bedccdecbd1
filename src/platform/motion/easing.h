#pragma once
// Easing functions: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; Back and Elastic overshoot).

#include "platform/scene/fields.h"

namespace hearth {

enum class Easing {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    /// Blinks between the start and the end `flashes` times on the way; In/Out/InOut weight the blinks.
    Flash, InFlash, OutFlash, InOutFlash,
};

/// Tuning of the overshooting and blinking easings.
struct EasingShape {
    float overshoot = 1.70158f;  ///< Back: how far it overshoots. Elastic: amplitude (at least 1). Flash: blinks.
    float period = 0.f;          ///< Elastic: period (0 = 0.3). Flash: -1..1, how the blinks fade (0 = evenly).
};

float Ease(Easing easing, float t, const EasingShape& shape = {});

}  // namespace hearth

HEARTH_ENUM_NAMES(hearth::Easing, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                  InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                  OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);
