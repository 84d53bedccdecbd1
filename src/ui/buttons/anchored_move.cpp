/*
 * Builds the move from a getter and a setter that share a weak handle, so a rect destroyed in
 * mid-move is skipped rather than written to.
 */
#include "ui/buttons/anchored_move.h"

#include "platform/scene/object.h"

hearth::TweenHandle MoveAnchored(hearth::ui::RectTransform& rect, hearth::Vec2 to, float seconds) {
    hearth::Handle<hearth::ui::RectTransform> target(&rect);
    return hearth::tween::To<hearth::Vec2>(
        hearth::TweenTarget(&rect.Owner()),
        [target] { return target ? target->AnchoredPosition() : hearth::Vec2(0.f); },
        [target](const hearth::Vec2& at) {
            if (target) target->SetAnchoredPosition(at);
        },
        to, seconds);
}
