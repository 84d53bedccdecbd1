#pragma once
// Tweens of UI values that screens animate all the time: a group's or a picture's alpha, a picture's colour. Each
// tween belongs to the component it changes, so it ends with it, and Kill on that component reaches it.
//
//     ui::FadeAlpha(*panelGroup, 1.f, 0.3f).RealTime();

#include "platform/motion/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace hearth::ui {

TweenHandle FadeAlpha(CanvasGroup& group, float to, float seconds);
/// The alpha of the picture's colour.
TweenHandle FadeAlpha(Graphic& graphic, float to, float seconds);
TweenHandle TweenColor(Graphic& graphic, Color to, float seconds);

}  // namespace hearth::ui
