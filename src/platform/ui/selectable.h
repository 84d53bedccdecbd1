#pragma once
// The base of controls the pointer presses: whether it is interactable (its own flag, and every canvas group
// above), and how it shows a press: a colour tint of its target graphic, or a scale of its object. A press shows
// while the pointer is down on it and over it. Transitions run on real time, so they go on at time scale 0.

#include "platform/scene/fields.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_component.h"

namespace hearth::ui {

enum class Transition { None, ColorTint, Scale };

class Selectable : public UiComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return down_ && inside_; }

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Handle<Graphic> targetGraphic;  ///< Empty: the graphic on this object.
    Color normalColor{1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.9f;
    float fadeSeconds = 0.1f;  ///< Real time.

protected:
    Graphic* Target() const;

private:
    bool down_ = false;
    bool inside_ = false;
    float scaleShown_ = 1.f;
};

}  // namespace hearth::ui

HEARTH_ENUM_NAMES(hearth::ui::Transition, None, ColorTint, Scale);
