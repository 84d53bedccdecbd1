#include "ui/tutorials/room/focus_item.h"

void FocusItem::SetAsFocused(hearth::Object& focusPanel) {
    if (!element || IsFocused()) return;
    parent = element->Parent();
    siblingIndex = element->SiblingIndex();
    // The panel covers the screen as the element's home does: its anchored place stays valid.
    element->SetParent(hearth::Handle<hearth::Object>(&focusPanel), false);
}

void FocusItem::Reset() {
    if (!element || !parent || !IsFocused()) return;
    element->SetParent(parent, false);
    element->SetSiblingIndex(siblingIndex);
    parent = {};
}

bool FocusItem::IsFocused() const { return element && parent && element->Parent() != parent; }
