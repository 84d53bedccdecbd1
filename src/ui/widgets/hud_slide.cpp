/*
 * Slides a widget's anchored y, with one tween handle shared by both directions so that the later
 * call replaces the earlier. leaving_ is true from the start of an animated Out until it completes
 * or is replaced, which lets Showing answer false while the widget is still active.
 */
#include "ui/widgets/hud_slide.h"

#include "ui/buttons/anchored_move.h"

#include "platform/ui/rect_transform.h"

void HudSlide::In(hearth::Object& widget, float awayY) {
    slide_.Kill();
    leaving_ = false;
    widget.SetActive(true);
    hearth::ui::RectTransform* rect = hearth::ui::RectOf(widget);
    if (!rect) return;
    const float x = rect->AnchoredPosition().x;
    rect->SetAnchoredPosition({x, awayY});
    slide_ = MoveAnchored(*rect, {x, 0.f}, kSeconds).RealTime();
}

void HudSlide::Out(hearth::Object& widget, float awayY, bool immediately) {
    slide_.Kill();
    hearth::ui::RectTransform* rect = hearth::ui::RectOf(widget);
    // With nothing to slide or nothing visible, the widget is switched off directly.
    if (immediately || !rect || !widget.ActiveInHierarchy()) {
        leaving_ = false;
        widget.SetActive(false);
        return;
    }
    leaving_ = true;
    hearth::Handle<hearth::Object> target(&widget);
    // The callback writes leaving_ through this, so this object must live until the slide ends or
    // is killed.
    slide_ = MoveAnchored(*rect, {rect->AnchoredPosition().x, awayY}, kSeconds).RealTime().OnComplete([this, target] {
        leaving_ = false;
        if (target) target->SetActive(false);
    });
}

bool HudSlide::Showing(const hearth::Object& widget) const { return widget.ActiveSelf() && !leaving_; }
