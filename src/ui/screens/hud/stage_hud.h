#pragma once
// The HUD of a stage that scores: anchors where the station makes its progress bar and where the key widget
// stands. The fish-cleaning HUD carries a simple bar of its own as well.

#include "core/screens/display_key.h"
#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

class StageHud : public hearth::Component, public IScreenElement, public IDisplayKey {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    hearth::ui::RectTransform* ProgressBarTransform() const { return _progressBarTransform.Get(); }

    hearth::Color ClosedKeyColor() const override { return _closedDisplayKeyColor; }
    void ClosedKeyColor(hearth::Color color) override { _closedDisplayKeyColor = color; }
    hearth::Handle<::WidgetKeyProgress> WidgetKeyProgress() const override { return keyWidget_; }
    void WidgetKeyProgress(hearth::Handle<::WidgetKeyProgress> widget) override { keyWidget_ = widget; }
    hearth::ui::RectTransform* KeysTargetTransform() const override { return _keysTargetTransform.Get(); }
    void KeysTargetTransform(hearth::ui::RectTransform* rect) override { _keysTargetTransform = rect; }

    hearth::Handle<hearth::ui::RectTransform> _progressBarTransform;
    hearth::Handle<hearth::ui::RectTransform> _keysTargetTransform;
    hearth::Color _closedDisplayKeyColor{1.f};

private:
    hearth::Handle<::WidgetKeyProgress> keyWidget_;
};

class ScreenRollGameplay : public StageHud {};
class ScreenSashimiGameplay : public StageHud {};
class ScreenNigiriGameplay : public StageHud {};
class ScreenNoodlesGameplay : public StageHud {};

/// Its bar grows in when shown and shrinks away before the screen goes; showing it again while it shrinks keeps it.
class ScreenFishCleaning : public StageHud {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }
    void SetProgressBarFillAmount(float amount);

    hearth::Handle<hearth::ui::RectTransform> progressBar;
    hearth::Handle<hearth::ui::Image> progressBarFill;

private:
    bool showing_ = false;
    hearth::TweenHandle barTween_;
};
