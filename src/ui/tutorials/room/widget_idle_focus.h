#pragma once
// The room's first-run tutorial, five steps under the spotlight: the income panel, the table to upgrade, the
// progress bar, the income panel again and the exit. It blocks the room's buttons and dragging until it ends, and
// a run cut off resumes where it can go on. It also holds the one-time guide to upgrading the room.

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <functional>

class ObjectFocuser;

class WidgetIdleFocus : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    void StartTutorialFocus(hearth::Object* focusItem1, hearth::Object* focusObject, hearth::ui::Image* focusItem2,
                            hearth::Object* focusItem3);
    void ActivateBarFocus();
    void StartTutorialUpgrade();
    void SetFocusToObject(hearth::Object* focusObject, hearth::ui::Image* additionalObject, bool immediatly,
                          std::function<void()> OnHideObjects, bool extraPulse);
    void onClickButton__infoPanel();
    void onClickButton__progressBarInfo();
    void onClickButton__finishInfoPanel();
    void onClickButton__infoUpgrade();

    hearth::ui::RectTransform* Finger() const { return _finger.Get(); }
    bool IsInTutorialProcess() const { return _isInTutorialProcess; }

    hearth::Handle<hearth::ui::RectTransform> _finger;
    float _transitionTime = 4.f;
    bool _isInTutorialProcess = false;
};
