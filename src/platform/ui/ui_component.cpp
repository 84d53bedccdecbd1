/*
 * Reports a component's arrival, switching and removal to the RectTransform on the same object, so
 * that it can refresh what it knows and lay out again.
 */
#include "platform/ui/ui_component.h"

#include "platform/scene/object.h"

namespace hearth::ui {

RectTransform& UiComponent::Element() const { return Owner().GetOrAdd<RectTransform>(); }

void UiComponent::Awake() {
    Element().ComponentsChanged();
    Element().MarkLayoutDirty();
}

void UiComponent::OnEnable() {
    if (AffectsLayout()) Element().MarkLayoutDirty();
}

void UiComponent::OnDisable() {
    if (AffectsLayout()) Element().MarkLayoutDirty();
}

void UiComponent::OnDestroy() {
    // Looks the element up without Element(), which would add a new one to an object being taken
    // apart.
    if (RectTransform* rt = RectOf(Owner())) {
        rt->ComponentsChanged();
        rt->MarkLayoutDirty();
    }
}

}  // namespace hearth::ui
