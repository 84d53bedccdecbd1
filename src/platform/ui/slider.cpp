/*
 * Maps a value in a range to the anchors of a fill and a handle, and a pointer position back to a
 * value. Pointer input passes through SetFromPointer to SetValue, which limits and stores the
 * value, calls ShowValue and then raises the event. Writes that bypass SetValue are noticed in
 * Update by comparing with the value last shown, and raise no event.
 */
#include "platform/ui/slider.h"

#include "platform/math/math.h"
#include "platform/scene/object.h"

#include <cmath>

namespace hearth::ui {

HEARTH_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value_);
    fields("wholeNumbers", wholeNumbers);
    fields("direction", direction);
    fields("fillRect", fillRect);
    fields("handleRect", handleRect);
}

void Slider::Awake() {
    Selectable::Awake();
    ShowValue();
}

void Slider::Update() {
    Selectable::Update();
    if (value_ != shown_) ShowValue();  // Content or code wrote the field.
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.f;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float value, bool notify) {
    // The limits may be given in reverse order, with minValue above maxValue; Clamp gets them
    // sorted.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = Clamp(value, lo, hi);
    if (wholeNumbers) value = float(RoundToInt(value));
    // Dragging repeats the same value often, above all with whole numbers; nothing is redrawn or
    // raised then.
    if (value == value_) return;
    value_ = value;
    // Shown before the event, so that listeners find the fill and handle up to date.
    ShowValue();
    if (notify) onValueChanged(value_);
}

void Slider::ShowValue() {
    // Marks the value as drawn; without it Update would come back here every frame.
    shown_ = value_;
    float t = NormalizedValue();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        // The cross axis stays stretched over 0..1. At t = 0.25 the fill covers 0..0.25, or
        // 0.75..1 when reversed.
        Vec2 min(0.f), max(1.f);
        if (reverse)
            min[axis] = 1.f - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 min(0.f), max(1.f);
        // Equal anchors on the main axis pin the handle to a single point, 0.75 for a reversed
        // slider at t = 0.25.
        min[axis] = max[axis] = reverse ? 1.f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // Measured along the fill's parent when there is one: the area the fill can cover.
    RectTransform* area = &Element();
    if (RectTransform* fill = fillRect.Get())
        if (RectTransform* parent = fill->ParentRect().Get()) area = parent;
    Vec2 local;
    if (!area->ScreenToLocal(screen, local)) return;
    Rect r = area->LocalRect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float t = vertical ? InverseLerp(r.y, r.y + r.height, local.y) : InverseLerp(r.x, r.x + r.width, local.x);
    if (reverse) t = 1.f - t;
    // Over an area from -100 to 100, a pointer at -50 gives t = 0.25, which in a range of 0..10
    // means 2.5, or 7.5 when reversed. SetValue handles positions beyond the ends.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace hearth::ui
