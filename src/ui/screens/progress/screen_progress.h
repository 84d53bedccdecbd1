#pragma once
// The progress screen after every level: the unlock widget beside it fills toward the next level's item and sets
// this screen's buttons; a tap (or a watched video, for an item that needs one) hands the item over and releases the
// level's end.

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "ui/screens/world_still.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/canvas.h"

class AdsMediator;

class ScreenProgress : public hearth::Component, public IScreenElement {
public:
    enum class State { None = 0, Next = 1, Collect = 2 };

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    /// Which button the player gets: the next button, or the collect button (or the video offer) once the item
    /// is reached.
    void SetState(State state);
    void OnNext();
    void HandleOpenMechanic(bool isRewarded);
    void GoToNextLevel(bool);

    hearth::Handle<CustomButton> nextButton;
    hearth::Handle<CustomButton> collectButton;
    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<hearth::ui::CanvasGroup> canvasGroup;

private:
    void OnAdsMediatorResult(int result);
    WorldStill still_;  ///< The order result before it left the world at rest: a picture of it stands in.
    bool showing_ = false;
    bool released_ = false;
};

HEARTH_ENUM_NAMES(ScreenProgress::State, None, Next, Collect);
