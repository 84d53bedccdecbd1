#pragma once
// The dark overlay of the crystals tutorial, with its finger and its pointer at the crystal counter. What the player
// is to tap is lifted onto its focus panel, drawn above the dark.

#include "core/audio/sound_effect.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <memory>

class WidgetCrystalsTutor : public hearth::Component, public IScreenElement {
public:
    static constexpr float kBackgroundAlpha = 0.68f;
    static constexpr float kFade = 0.3f;

    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf() && !hiding_.IsActive(); }

    void ShowFingerTutor(hearth::Object& buttonPos);
    void HideFingerTutor();
    void ShowCounterTutor();
    void HideCounterTutor();
    hearth::Object* FocusPanel() const { return focusPanel.Get(); }

    hearth::Handle<hearth::ui::CanvasGroup> counterTutor, fingerTutor;
    hearth::Handle<hearth::ui::RectTransform> fingerRT;
    hearth::Handle<hearth::Object> focusPanel;  ///< Above the dark background, covering the screen.
    std::shared_ptr<SoundEffect> stepSound;

private:
    hearth::ui::Image* Background() const { return Owner().Get<hearth::ui::Image>(); }
    void Play() const;

    hearth::TweenHandle hiding_;
};
