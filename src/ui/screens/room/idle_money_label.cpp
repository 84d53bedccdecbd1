/*
 * Floats a coin image up over a target, fades it out and destroys the whole label. Start launches
 * the rise and the fade as separate tweens, the rise on the image's own rect. Once Activate has
 * been called, LateUpdate moves the label's rect with the target, so the two movements add up. A
 * label that is never activated rises and fades where it was placed.
 */
#include "ui/screens/room/idle_money_label.h"

#include "ui/screens/room/screen_room.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

namespace IdleRoom {

HEARTH_COMPONENT_NAMED(Money, "IdleRoom.Money");

namespace {
constexpr float kRise = 150.f;
constexpr float kRiseSeconds = 1.4f;
constexpr float kFadeDelay = 1.f;
constexpr float kFadeSeconds = 0.4f;
}  // namespace

void Money::Describe(hearth::Fields& f) {
    f("text", text);
    f("moneyImage", moneyImage);
    f("rect", rect);
    f("canvasGroup", canvasGroup);
    f("moneyCount", moneyCount);
    f("addingTime", addingTime);
    f("activated", activated);
    f("target", target);
    f("heightOverTarget", heightOverTarget);
}

void Money::Start() {
    if (moneyImage) {
        if (auto* image = moneyImage->Owner().Get<hearth::ui::RectTransform>()) {
            hearth::Handle<hearth::ui::RectTransform> held(image);
            const hearth::Vec2 from = image->AnchoredPosition();
            // The rise is relative to the image's starting place: from y 20 it ends at 170.
            hearth::tween::Value(from.y, from.y + kRise, kRiseSeconds,
                                 [held, from](float y) {
                                     if (held) held->SetAnchoredPosition({from.x, y});
                                 })
                .Target(held)
                .Ease(hearth::Easing::OutCubic);
        }
    }
    hearth::Handle<hearth::Object> self = OwnerHandle();
    auto destroy = [self] {
        if (self) hearth::World::Current().Destroy(self);
    };
    // Both branches destroy the label 1.4 s after Start (1 s delay plus 0.4 s), just as the rise
    // ends. Without the delayed call, a label with no group would never be removed.
    if (canvasGroup)
        hearth::ui::FadeAlpha(*canvasGroup, 0.f, kFadeSeconds).Delay(kFadeDelay).OnComplete(destroy);
    else
        hearth::tween::DelayedCall(kFadeDelay + kFadeSeconds, destroy).Target(self);
}

void Money::LateUpdate() {
    if (activated) FollowTarget();
}

void Money::SetMoneyCount(float count) {
    moneyCount = count;
    if (text) text->SetText("");
}

void Money::Activate(hearth::Handle<hearth::Object> followed) {
    target = followed;
    activated = true;
    FollowTarget();
}

void Money::FollowTarget() {
    // If the target is gone, the label keeps its last position and finishes its fade there.
    if (target && rect) ScreenRoom::CallculatePosition(*rect, *target, heightOverTarget);
}

}  // namespace IdleRoom
