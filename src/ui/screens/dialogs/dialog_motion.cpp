/*
 * Plays the opening and closing motion of a dialog as routines on real time, so that it runs while
 * game time is stopped. Parts whose handle is empty are skipped.
 */
#include "ui/screens/dialogs/dialog_motion.h"

#include "platform/motion/easing.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

namespace dialogs {

namespace {
hearth::TweenHandle FadeImage(const hearth::Handle<hearth::ui::Image>& image, float to, float seconds) {
    return image ? hearth::ui::FadeAlpha(*image, to, seconds).RealTime() : hearth::TweenHandle{};
}

hearth::TweenHandle ScaleTo(const hearth::Handle<hearth::ui::RectTransform>& rect, float to, float seconds) {
    if (!rect) return {};
    return rect->Owner().Scale(to, seconds).RealTime();
}
}  // namespace

// The parts are taken by value because the routine's frame must keep them across the wait. It ends
// after the second arrow's 0.2 s, while the title and background run on to 0.3 s; without a second
// arrow it ends without waiting.
hearth::Routine ShowDialog(DialogParts parts, float fromAlpha) {
    if (parts.background) {
        parts.background->color.a = fromAlpha;
        FadeImage(parts.background, 1.f, 0.3f);
    }
    for (const auto& rect : {parts.title, parts.firstArrow, parts.secondArrow})
        if (rect) rect->Owner().SetLocalScale(0.f);
    ScaleTo(parts.title, 1.f, 0.3f);
    hearth::TweenHandle first = ScaleTo(parts.firstArrow, 1.f, 0.2f);
    // A missing arrow gives an inactive tween, which must not be given an easing.
    if (first.IsActive()) first.Ease(hearth::Easing::InFlash);
    hearth::TweenHandle second = ScaleTo(parts.secondArrow, 1.f, 0.2f);
    if (second.IsActive()) {
        second.Ease(hearth::Easing::InFlash);
        co_await second;
    }
}

hearth::Routine HideDialog(DialogParts parts, std::function<void()> done) {
    for (const auto& arrow : {parts.firstArrow, parts.secondArrow}) {
        hearth::TweenHandle shrink = ScaleTo(arrow, 0.f, 0.1f);
        if (shrink.IsActive()) shrink.Ease(hearth::Easing::InFlash);
    }
    ScaleTo(parts.title, 0.f, 0.15f);
    if (parts.background) {
        hearth::TweenHandle fade = FadeImage(parts.background, 0.f, 0.15f);
        // This wait covers the title's 0.15 s and the arrows' 0.1 s as well. Without a background
        // `done` runs straight away.
        co_await fade;
    }
    if (done) done();
}

}  // namespace dialogs
