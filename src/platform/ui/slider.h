#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider. Its fill stretches from
// the start to the value; its handle sits at the value (both by anchors within their parents).

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace hearth::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value_; }
    /// Clamped (and rounded for whole numbers); raises onValueChanged when it changes and notify is set.
    void SetValue(float value, bool notify = true);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

private:
    void SetFromPointer(Vec2 screen);
    void ShowValue();
    float value_ = 0.f;
    float shown_ = -1e30f;
};

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
