#pragma once
// The sky that sweeps over the screen while the camera flies between the room and the city.

#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

class ScreenSkyTransition : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    /// Ignored while a wipe runs.
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    void SkyUpsideDown(float duration);
    void SkyDownUpside(float duration);
    bool IsInProcess() const { return _isInProcess; }

    hearth::Handle<hearth::ui::RectTransform> _sky;
    bool _isInProcess = false;

private:
    void Wipe(float fromY, float toY, float duration);
};
