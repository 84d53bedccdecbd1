#pragma once
// The popup that the kitchen has opened; its button sends the camera to the kitchen's sign.

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/canvas.h"

class ScreenKitchenUnlocked : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override;

    void OnCollectClick();

    hearth::Handle<CustomButton> collectButton;
    hearth::Handle<hearth::ui::CanvasGroup> canvasGroup;
};
