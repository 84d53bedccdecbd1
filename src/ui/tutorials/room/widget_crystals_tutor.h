#pragma once
// The dark overlay of the crystals tutorial, with its finger and its pointer at the crystal counter.

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

class WidgetCrystalsTutor : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    void ShowFingerTutor(hearth::Object& buttonPos);
    void HideFingerTutor();
    void ShowCounterTutor();
    void HideCounterTutor();

    hearth::Handle<hearth::ui::CanvasGroup> counterTutor, fingerTutor;
    hearth::Handle<hearth::ui::RectTransform> fingerRT;
};
