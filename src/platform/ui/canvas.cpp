/*
 * Works out a canvas's size in its own units and the matrix that carries it to the screen, and
 * answers questions that depend on an object's ancestors. Fit takes its reference and mode from a
 * scaler on the same object or from the defaults, divides the window by ScaleFactor and stores the
 * results for later readers. Enabling and disabling enter and remove the canvas at the current UI
 * system, if there is one. The ancestor queries walk the tree on each call and cache nothing.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/object.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace hearth::ui {

HEARTH_COMPONENT(Canvas);
HEARTH_COMPONENT(CanvasScaler);
HEARTH_COMPONENT(CanvasGroup);

float ScaleFactor(Vec2 window, Vec2 reference, ScaleMode mode) {
    // Keeps the divisions below defined and the result above zero, since Fit divides by it.
    if (reference.x <= 0.f || reference.y <= 0.f || window.x <= 0.f || window.y <= 0.f) return 1.f;
    // For a 1080 x 2400 window and a 1080 x 1920 reference these are 1 and 1.25: Fit takes 1 and
    // gives 1080 x 2400 units, Fill takes 1.25 and gives 864 x 1920.
    float byWidth = window.x / reference.x;
    float byHeight = window.y / reference.y;
    switch (mode) {
        case ScaleMode::MatchWidth:
            return byWidth;
        case ScaleMode::MatchHeight:
            return byHeight;
        case ScaleMode::Fit:
            return std::min(byWidth, byHeight);
        case ScaleMode::Fill:
            return std::max(byWidth, byHeight);
    }
    return byWidth;
}

void CanvasScaler::Describe(Fields& fields) {
    fields("reference", reference);
    fields("mode", mode);
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder_);
    fields("receivesPointer", receivesPointer_);
}

void Canvas::OnEnable() {
    UiComponent::OnEnable();
    if (UiSystem* ui = UiSystem::Current()) {
        // Zero marks an order not yet taken. It is kept over later disables, so enabling again
        // does not reorder canvases of equal sorting order.
        if (creationOrder_ == 0) creationOrder_ = ui->NextCanvasOrder();
        ui->AddCanvas(*this);
    }
}

void Canvas::OnDisable() {
    UiComponent::OnDisable();
    if (UiSystem* ui = UiSystem::Current()) ui->RemoveCanvas(*this);
}

bool Canvas::IsRoot() const {
    // Starts at the parent, so the canvas does not count itself; a disabled canvas above does not
    // count either.
    for (const Object* o = Owner().Parent().Get(); o; o = o->Parent().Get())
        if (Canvas* c = o->Get<Canvas>(); c && c->Enabled()) return false;
    return true;
}

bool Canvas::Fit(Vec2 windowPixels, Vec2 screenUnits, Vec2 defaultReference, ScaleMode defaultMode) {
    Vec2 reference = defaultReference;
    ScaleMode mode = defaultMode;
    if (const CanvasScaler* scaler = Owner().Get<CanvasScaler>()) {
        reference = scaler->reference;
        mode = scaler->mode;
    }
    Vec2 size = windowPixels / ScaleFactor(windowPixels, reference, mode);
    // The canvas's own space has its origin at its centre; screen units have theirs at the lower left.
    Vec2 toScreen = screenUnits / size;
    Mat4 place(1.f);
    place[0][0] = toScreen.x;
    place[1][1] = toScreen.y;
    place[3] = Vec4(screenUnits * 0.5f, 0.f, 1.f);
    // World to canvas space first, then scale and shift: the corner at -size / 2 lands on (0, 0).
    // Rebuilt on each call, as the object may have moved while the size, the only thing the return
    // value reports, stayed the same.
    worldToScreen_ = place * Owner().WorldToLocal();
    bool changed = size != unitSize_;
    unitSize_ = size;
    return changed;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    // Begins at the object itself. One enabled group that refuses is enough; a group further in
    // cannot allow input again.
    for (const Object* o = &object; o; o = o->Parent().Get())
        for (CanvasGroup* g : o->GetAll<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

float CanvasGroup::AlphaOf(const Object& object) {
    // Nested groups of 0.5 and 0.5 give 0.25; disabled groups are skipped.
    float alpha = 1.f;
    for (const Object* o = &object; o; o = o->Parent().Get())
        for (CanvasGroup* g : o->GetAll<CanvasGroup>())
            if (g->Enabled()) alpha *= g->alpha;
    return alpha;
}

}  // namespace hearth::ui
