/*
 * Runs a flash that ends itself: Show raises the image's alpha from 0 to 1 and its completion
 * calls Hide, whose delayed fade back ends by deactivating the object. Both go through FadeTo,
 * which drops the image's earlier fade first.
 */
#include "world/money/black_screen.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(BlackScreen);

void BlackScreen::Awake() {
    image = Owner().Get<hearth::ui::Image>();
    if (image) image->color.a = 0.f;
}

void BlackScreen::FadeTo(float alpha, float seconds, float delay, std::function<void()> then) {
    hearth::Handle<hearth::ui::Image> target = image;
    if (!target) {
        // With no image the callback still runs, at once, so Show passes straight to Hide and the
        // object does not stay active.
        if (then) then();
        return;
    }
    hearth::tween::Kill(hearth::TweenTarget(target));
    hearth::ui::FadeAlpha(*target, alpha, seconds).Delay(delay).OnComplete(std::move(then));
}

void BlackScreen::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    if (image) image->color.a = 0.f;
    hearth::Handle<BlackScreen> self(this);
    FadeTo(1.f, 0.5f, 0.f, [self] {
        if (self) self->Hide(false);
    });
}

void BlackScreen::Hide(bool immediately) {
    // Cleared as the way back begins, so IsShowing is already false while the screen is still
    // black.
    showing_ = false;
    if (immediately) {
        if (image) {
            hearth::tween::Kill(hearth::TweenTarget(image));
            image->color.a = 0.f;
        }
        Owner().SetActive(false);
        return;
    }
    hearth::Handle<hearth::Object> self = OwnerHandle();
    FadeTo(0.f, 0.5f, 0.3f, [self] {
        if (self) self->SetActive(false);
    });
}
