#pragma once
// One coin or crystal icon that flies to a target (the wallet, the tip jar) and vanishes there. Callers make the
// icons from their own templates, choose counts, targets and delays, and say what an arrival pays.

#include "platform/motion/tween.h"
#include "platform/scene/component.h"

#include <functional>

class MoneyParticlePart : public hearth::Component {
public:
    /// Plays the spawn sound now, then flies to `target` over `duration` seconds after `delay`, on real time; on
    /// arrival one haptic tap, then `onArrived`, then the icon is gone.
    hearth::TweenHandle MoveToPosition(hearth::Vec3 target, float duration, float delay,
                                       std::function<void()> onArrived = {});

    hearth::TweenHandle _moveTweener;
};
