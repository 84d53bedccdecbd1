#pragma once
// The base of UI components other than the element itself: finds (or adds) the RectTransform of its object and
// tells it when it comes and goes, so that the passes never search components by type each frame.
// Subclasses that override Awake, OnEnable, OnDisable or OnDestroy call the base first.

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace hearth::ui {

class UiComponent : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The element of this object; added when missing.
    RectTransform& Element() const;

protected:
    /// Whether switching this component on or off changes the layout (groups, fitters, layout elements, text).
    virtual bool AffectsLayout() const { return false; }
};

}  // namespace hearth::ui
