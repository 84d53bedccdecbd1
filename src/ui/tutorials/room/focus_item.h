#pragma once
// A UI element and its home: lifting it puts it under a focus panel (drawn above a dark overlay, and taking the
// pointer there), and Reset puts it back where it was, at its old place among its siblings.

#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

struct FocusItem {
    hearth::Handle<hearth::Object> element;
    hearth::Handle<hearth::Object> parent;  ///< Its home, taken when it is lifted.
    int siblingIndex = 0;

    void Describe(hearth::Fields& f) {
        f("element", element);
        f("parent", parent);
    }
    /// Moves the element under the panel, which should cover the screen as its home does.
    void SetAsFocused(hearth::Object& focusPanel);
    /// Back home; nothing when it was not lifted or its home is gone.
    void Reset();
    bool IsFocused() const;
};
