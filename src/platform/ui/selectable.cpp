/*
 * Keeps the press state of a control and moves its look towards the matching one. Pointer events
 * only set two flags; Update reads them with the interactable state each frame and steps the tint
 * or the scale. OnDisable drops the flags and sets the resting look at once, since no later Update
 * would finish the fade.
 */
#include "platform/ui/selectable.h"

#include "platform/math/math.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace hearth::ui {

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("transition", transition);
    fields("targetGraphic", targetGraphic);
    fields("normalColor", normalColor);
    fields("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
    fields("pressedScale", pressedScale);
    fields("fadeSeconds", fadeSeconds);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return Element().GetGraphic();
}

// A press also counts as being inside, so IsPressed holds without waiting for an enter event.
void Selectable::OnPointerDown(const PointerEvent&) {
    down_ = true;
    inside_ = true;
}
// Leaves inside_ alone: the pointer may still be over the control.
void Selectable::OnPointerUp(const PointerEvent&) { down_ = false; }
void Selectable::OnPointerEnter(const PointerEvent&) { inside_ = true; }
void Selectable::OnPointerExit(const PointerEvent&) { inside_ = false; }

void Selectable::Update() {
    bool enabled = IsInteractable();
    bool pressed = enabled && IsPressed();
    // Linear fades that take fadeSeconds from one look to the other.
    float dt = World::Current().RealDelta();
    // A fade time of zero or less gives a full step, so no division by zero occurs.
    float step = fadeSeconds > 0.f ? dt / fadeSeconds : 1.f;
    if (transition == Transition::ColorTint) {
        if (Graphic* g = Target()) {
            Color want = !enabled ? disabledColor : pressed ? pressedColor : normalColor;
            for (int i = 0; i < 4; ++i) g->tint[i] = MoveTowards(g->tint[i], want[i], step);
        }
    } else if (transition == Transition::Scale) {
        float want = pressed ? pressedScale : 1.f;
        // The step is a share of the distance between the two scales: with pressedScale 0.9,
        // fadeSeconds 0.1 and a frame of 0.02 s it is 0.2 * 0.1 = 0.02, five frames in all. The
        // floor keeps the step above zero when pressedScale is 1.
        float next = MoveTowards(scaleShown_, want, step * std::max(std::abs(1.f - pressedScale), 1e-3f));
        // Scaled relative to whatever else set the object's scale.
        if (next != scaleShown_ && std::abs(scaleShown_) > 1e-6f) {
            // Multiplying by the ratio swaps the old factor for the new one; scaleShown_ must
            // change together with it, or the factors would accumulate.
            Owner().SetLocalScale(Owner().LocalScale() * (next / scaleShown_));
            scaleShown_ = next;
        }
    }
}

void Selectable::OnDisable() {
    UiComponent::OnDisable();
    down_ = inside_ = false;
    if (transition == Transition::ColorTint) {
        if (Graphic* g = Target()) g->tint = interactable ? normalColor : disabledColor;
    } else if (transition == Transition::Scale && std::abs(scaleShown_) > 1e-6f && scaleShown_ != 1.f) {
        // Divides out just this control's own factor, so a scale set by other code survives.
        Owner().SetLocalScale(Owner().LocalScale() / scaleShown_);
        scaleShown_ = 1.f;
    }
}

}  // namespace hearth::ui
