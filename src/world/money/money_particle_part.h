#pragma once
// One coin or crystal icon that flies to a target (the wallet, the tip jar) and vanishes there. Callers make the
// icons from their own templates, choose counts, targets and delays, and say what an arrival pays.

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <string_view>

class MoneyParticlePart : public hearth::Component {
public:
    /// Plays the spawn sound now, then flies to `target` over `duration` seconds after `delay`, on real time; on
    /// arrival one haptic tap, then `onArrived`, then the icon is gone.
    hearth::TweenHandle MoveToPosition(hearth::Vec3 target, float duration, float delay,
                                       std::function<void()> onArrived = {});

    /// Makes one icon from `icon` under `parent`, standing at the middle of `from` (a UI icon in screen terms, since a
    /// new one is placed by the next layout pass), and flies it to `to` after `delay`, over its effect's duration less
    /// `moveDelay`. `duration` takes that effect duration, and keeps its value when the icon has no effect. A template
    /// that makes no MoneyParticlePart is logged as `owner`'s and its copy destroyed.
    static MoneyParticlePart* Launch(const hearth::Template& icon, hearth::Handle<hearth::Object> parent,
                                     const hearth::ui::RectTransform* from, hearth::Vec3 to, float& duration,
                                     float moveDelay, float delay, std::function<void()> onArrived,
                                     std::string_view owner);
    /// The same from a world point, the icon standing upright there.
    static MoneyParticlePart* Launch(const hearth::Template& icon, hearth::Handle<hearth::Object> parent,
                                     hearth::Vec3 from, hearth::Vec3 to, float& duration, float moveDelay, float delay,
                                     std::function<void()> onArrived, std::string_view owner);
    /// The middle of an element, in world space.
    static hearth::Vec3 CenterOf(const hearth::ui::RectTransform& rect);

    hearth::TweenHandle _moveTweener;
};
