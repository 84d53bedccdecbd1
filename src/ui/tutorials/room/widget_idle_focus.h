#pragma once
// The room's first-run tutorial, five steps under the spotlight: the income panel, the table to upgrade, the
// progress bar, the income panel again and the exit. It blocks the room's buttons and dragging until it ends, and
// a run cut off resumes where it can go on. It also holds the one-time guide to upgrading the room.

#include "core/audio/sound_effect.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <memory>

class ObjectFocuser;

class WidgetIdleFocus : public hearth::Component, public IScreenElement {
public:
    /// Where a run stands; a resumed run starts at the step it can go on from.
    enum class Stage { None, Money, Table, Bar, MoneyAgain, Upgrade };

    void Describe(hearth::Fields& fields) override;
    /// Binds the panels' buttons to their handlers.
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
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
    Stage CurrentStage() const { return stage_; }
    /// The first-run tutorial has been finished.
    static bool IsDone();

    hearth::Handle<hearth::ui::CanvasGroup> _infoPanel, _tapInfoPanel, _progressBarInfo, _finishInfoPanel,
        _infoUpgradePanel;
    hearth::Handle<hearth::Object> _infoPanelBtn, _progressBarInfoBtn, _finishInfoPanelBtn, _infoUpgradePanelBtn;
    hearth::Handle<hearth::ui::RectTransform> _finger;
    float _transitionTime = 4.f;
    std::shared_ptr<SoundEffect> stepSound;  ///< Each panel that comes up.
    std::shared_ptr<SoundEffect> doneSound;  ///< The tutorial or the guide finished.

    // Run time.
    hearth::Handle<ObjectFocuser> _objectFocuser;  ///< The room's spotlight; taken from the room on Show.
    hearth::Handle<hearth::Object> _firstFocusItem, focusObject, _barFocus;
    hearth::Handle<hearth::ui::Image> focusItem2;
    hearth::Handle<hearth::Object> focusItem3;
    bool _isInTutorialProcess = false;
    bool _isTutorialMoneyFocusShowed = false, _isTutorialTableFocusShowed = false,
         _isTutorialMoneyFocusExitShowed = false, _isTutorialBarFocusShowed = false, _isTutorialUpgradeShowed = false;

private:
    hearth::Routine StartRoutineFocus();
    void ReadFlags();
    /// Every local flag that is set goes into the saved record, which is saved.
    void WriteFlags();
    void EndOfMoneyStep();
    /// The items carrying the finger let their upgrade buttons take taps before the tutorial is done.
    static void ActivateFingers();
    void BarStep(bool immediately);
    void MoneyAgainStep(bool immediately);
    void Finish();
    /// The finger over the table's upgrade button, while the table is to be bought.
    void ShowFinger(bool on);
    /// Keeps the finger on the table's button: set while the finger is hidden, the layout would put it back.
    void PlaceFinger();
    void ShowPanel(hearth::ui::CanvasGroup* panel, hearth::Object* button);
    static void HidePanel(hearth::ui::CanvasGroup* panel);
    static void SetRoomButtonsClickable(bool clickable);
    static void Play(const std::shared_ptr<SoundEffect>& sound);

    Stage stage_ = Stage::None;
    hearth::RoutineHandle start_;
};
