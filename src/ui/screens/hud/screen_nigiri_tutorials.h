#pragma once
// The nigiri stage's tips over the station: hold to press the rice, and swipe. The hold tip shows once per player
// (a saved flag) and once per run of the scene.

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

class ScreenNigiriTutorials : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    /// The screen with both tips hidden.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    /// Fades the hold tip in, unless it was dismissed in this run or ever before.
    void ShowHoldToPlayTutorial();
    /// Dismisses the hold tip for good and fades it out.
    void HideHoldToPlayTutorial();
    bool IsHoldTutorialSkipped() const { return _isHoldTutorialSkipped; }
    bool IsSwipeTutorialSkipped() const { return _isSwipeTutorialSkipped; }

    hearth::Handle<hearth::ui::CanvasGroup> _holdToPlayTutorial;
    hearth::Handle<hearth::ui::CanvasGroup> _swipeToPlayTutorial;
    bool _isHoldTutorialSkipped = false;
    bool _isSwipeTutorialSkipped = false;
    hearth::Handle<hearth::ui::Image> holdtoPour;
    hearth::Handle<hearth::Object> finger;
    hearth::Handle<hearth::Object> Circle;
    hearth::Handle<hearth::ui::RectTransform> _holdFinger;

private:
    void HideOverlays();
};
