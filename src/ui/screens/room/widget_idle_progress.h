/*
 * Keeps the fill image and the slider as two displays of the same progress: the fill takes a new
 * value at once, the slider can catch up through a diamond flight. The flight's routine handle,
 * target and running flag belong together, and Hide needs all three to end it early.
 */
#pragma once
// The room's progress bar toward its next present, fed by diamonds that fly from a bought item's button.

#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

#include <memory>

class WidgetIdleProgress : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    // Without updateSlider the slider is left where it is, except that a progress of 0 resets it
    // too.
    void SetProgress(float progress, bool updateSlider);
    // Read from the fill image, so it is 0 when there is none.
    float CurrentProgressValue() const;
    // Does nothing while a flight runs; a count of 0 is taken as 1.
    void StartSpawnDiamondsProcess(hearth::Object& spawnPoint, hearth::Object* moneyTargetTransform, float targetValue,
                                   unsigned count);
    void ProgressBarPunch();

    hearth::ui::Slider* SliderInfo() const { return _sliderInfo.Get(); }
    hearth::ui::Image* FocusItem() const { return _focusItem.Get(); }

    hearth::Handle<hearth::ui::Image> _progressFill;
    hearth::Handle<hearth::ui::RectTransform> _progressTransform;
    hearth::Handle<hearth::ui::RectTransform> _progressPresentTransform;
    hearth::Handle<hearth::ui::Image> _focusItem;
    hearth::Handle<hearth::ui::Slider> _sliderInfo;
    std::shared_ptr<hearth::Template> diamondTemplate;
    float _delayParticleMove = 1.f;
    float _particleDurationMove = 1.f;
    bool _isSpawnMoneyProcess = false;
    hearth::TweenHandle _tweener;
    float _currentProgress = 0.f;

private:
    hearth::Routine SpawnDiamonds(hearth::Handle<hearth::Object> spawnPoint, float share, unsigned count);
    void FlyDiamond(hearth::Handle<hearth::Object> spawnPoint, float delay);

    hearth::RoutineHandle flight_;
    // Slider value the running flight ends on.
    float flightTarget_ = 0.f;
};
