/*
 * Builds tweens that read the starting value through a getter, write each step through a setter
 * and run to the given end value. Both callbacks hold a handle instead of the reference passed in,
 * and test it on each call.
 */
#include "platform/ui/ui_tweens.h"

namespace hearth::ui {

TweenHandle FadeAlpha(CanvasGroup& group, float to, float seconds) {
    Handle<CanvasGroup> target(&group);
    return tween::To<float>(
        target, [target] { return target ? target->alpha : 0.f; },
        [target](const float& alpha) {
            if (target) target->alpha = alpha;
        },
        to, seconds);
}

TweenHandle FadeAlpha(Graphic& graphic, float to, float seconds) {
    Handle<Graphic> target(&graphic);
    return tween::To<float>(
        target, [target] { return target ? target->color.a : 0.f; },
        [target](const float& alpha) {
            if (target) target->color.a = alpha;
        },
        to, seconds);
}

// Alpha is part of the colour, so this and FadeAlpha on the same graphic write the same channel.
TweenHandle TweenColor(Graphic& graphic, Color to, float seconds) {
    Handle<Graphic> target(&graphic);
    return tween::To<Color>(
        target, [target] { return target ? target->color : Color(1.f); },
        [target](const Color& color) {
            if (target) target->color = color;
        },
        to, seconds);
}

}  // namespace hearth::ui
