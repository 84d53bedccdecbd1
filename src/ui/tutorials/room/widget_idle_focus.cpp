/*
 * Leads the player through the room's first run as a small state machine. Show takes the spotlight
 * and locks the room's buttons, StartTutorialFocus stores the targets and starts a routine, and
 * that routine reads the saved flags to choose the step to begin or resume. From there the panels'
 * buttons move stage_ on, except from the table to the bar, where ActivateBarFocus has to be
 * called from outside. Steps save their flags as they are entered, so the order in which flags are
 * set decides where a cut-off run picks up. Finish gives back the buttons and dragging, and the
 * upgrade guide shares the same stage, panels and locks.
 */
#include "ui/tutorials/room/widget_idle_focus.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/room.h"
#include "world/idle/room_item.h"
#include "world/idle/room_shower.h"

#include "core/audio/audio_manager.h"
#include "core/input/drager.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

#include <utility>

HEARTH_COMPONENT(WidgetIdleFocus);

namespace {
constexpr int kStartMoney = 250;
constexpr float kPanelDelay = 0.5f;  ///< Game time.
constexpr float kPanelFade = 0.3f;

// This is a reference into the live record: a flag set through it counts at once for every reader
// here, but is stored only when SaveFlags follows.
PlayerData::Tutorals& Flags() { return PlayerData::Instance().tutorials.Value(); }
void SaveFlags() { PlayerData::Instance().tutorials.Save(); }
}  // namespace

void WidgetIdleFocus::Describe(hearth::Fields& f) {
    f("_infoPanel", _infoPanel);
    f("_infoPanelBtn", _infoPanelBtn);
    f("_tapInfoPanel", _tapInfoPanel);
    f("_progressBarInfo", _progressBarInfo);
    f("_progressBarInfoBtn", _progressBarInfoBtn);
    f("_finishInfoPanel", _finishInfoPanel);
    f("_finishInfoPanelBtn", _finishInfoPanelBtn);
    f("_infoUpgradePanel", _infoUpgradePanel);
    f("_infoUpgradePanelBtn", _infoUpgradePanelBtn);
    f("_finger", _finger);
    f("_transitionTime", _transitionTime);
    f("stepSound", stepSound);
    f("doneSound", doneSound);
}

void WidgetIdleFocus::Awake() {
    // The click actions are kept by the buttons, which may outlive this widget, so they go through
    // a handle that is tested on each click.
    hearth::Handle<WidgetIdleFocus> self(this);
    const std::pair<hearth::Object*, void (WidgetIdleFocus::*)()> bindings[] = {
        {_infoPanelBtn.Get(), &WidgetIdleFocus::onClickButton__infoPanel},
        {_progressBarInfoBtn.Get(), &WidgetIdleFocus::onClickButton__progressBarInfo},
        {_finishInfoPanelBtn.Get(), &WidgetIdleFocus::onClickButton__finishInfoPanel},
        {_infoUpgradePanelBtn.Get(), &WidgetIdleFocus::onClickButton__infoUpgrade}};
    for (const auto& [object, handler] : bindings) {
        CustomButton* button = object ? object->Get<CustomButton>() : nullptr;
        if (!button) continue;
        button->OnClickAction = [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    }
}

// The bar flag and the upgrade flag do not count here. The exit flag is the last of the three to
// be set, in the final panel's click handler.
bool WidgetIdleFocus::IsDone() {
    const PlayerData::Tutorals& flags = Flags();
    return flags.isShowedIdleTableFocus && flags.isShowedIdleMoneyFocus && flags.isShowedIdleMoneyFocusExit;
}

void WidgetIdleFocus::Play(const std::shared_ptr<SoundEffect>& sound) {
    if (sound && Brevano::AudioManager::Instance()) sound->Play();
}

void WidgetIdleFocus::SetRoomButtonsClickable(bool clickable) {
    if (ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>()) screen->SetButtonsClickable(clickable);
}

// The local copies are what WriteFlags later merges back into the record, so they have to be taken
// before a run starts to change them.
void WidgetIdleFocus::ReadFlags() {
    const PlayerData::Tutorals& flags = Flags();
    _isTutorialMoneyFocusShowed = flags.isShowedIdleMoneyFocus;
    _isTutorialTableFocusShowed = flags.isShowedIdleTableFocus;
    _isTutorialMoneyFocusExitShowed = flags.isShowedIdleMoneyFocusExit;
    _isTutorialBarFocusShowed = flags.isShowedIdleBarFocus;
    _isTutorialUpgradeShowed = flags.isShowedIdleUpgrade;
}

void WidgetIdleFocus::WriteFlags() {
    // Only ever sets: a flag saved by a step since the copies were taken is never cleared again.
    PlayerData::Tutorals& flags = Flags();
    flags.isShowedIdleMoneyFocus |= _isTutorialMoneyFocusShowed;
    flags.isShowedIdleTableFocus |= _isTutorialTableFocusShowed;
    flags.isShowedIdleMoneyFocusExit |= _isTutorialMoneyFocusExitShowed;
    flags.isShowedIdleBarFocus |= _isTutorialBarFocusShowed;
    flags.isShowedIdleUpgrade |= _isTutorialUpgradeShowed;
    SaveFlags();
}

void WidgetIdleFocus::Update() {
    // A window that loses focus may be closed next: what the run has seen is kept.
    if (hearth::input::ThisTick().focusLost) WriteFlags();
    // Repeated each frame of the table step, so the finger follows the button if it moves and
    // catches up once its layout is ready.
    if (stage_ == Stage::Table) PlaceFinger();
}

void WidgetIdleFocus::OnDestroy() {
    if (PlayerData::IsActiveSave()) WriteFlags();
}

void WidgetIdleFocus::ShowPanel(hearth::ui::CanvasGroup* panel, hearth::Object* button) {
    // The button is switched on before the panel is tested, so a step whose panel is not set still
    // has something to tap and can go on.
    if (button) button->SetActive(true);
    if (!panel) return;
    hearth::tween::Kill(hearth::TweenTarget(panel));
    // Only a panel that was off starts from transparent. One already on screen at alpha 0.4, for
    // instance, goes on from 0.4 to 1 without blinking.
    if (!panel->Owner().ActiveSelf()) panel->alpha = 0.f;
    panel->Owner().SetActive(true);
    hearth::ui::FadeAlpha(*panel, 1.f, kPanelFade);
    Play(stepSound);
}

void WidgetIdleFocus::HidePanel(hearth::ui::CanvasGroup* panel) {
    if (!panel) return;
    // The alpha is left where the killed fade stopped. That does no harm, because ShowPanel sets
    // it to 0 for a panel that is switched off.
    hearth::tween::Kill(hearth::TweenTarget(panel));
    panel->Owner().SetActive(false);
}

void WidgetIdleFocus::Show(bool) {
    Owner().SetActive(true);
    // The room screen goes to the front for its city hint; under it, this tutorial's buttons could not be reached.
    if (ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>()) {
        hearth::Object& room = screen->Owner();
        if (room.Parent() == Owner().Parent() && room.SiblingIndex() > Owner().SiblingIndex())
            Owner().SetSiblingIndex(room.SiblingIndex());
    }
    // These stay off until their own step switches them on, so a tap cannot skip ahead of a panel
    // that has not come yet.
    for (hearth::Object* button : {_infoPanelBtn.Get(), _finishInfoPanelBtn.Get(), _progressBarInfoBtn.Get()})
        if (button) button->SetActive(false);
    ReadFlags();
    // The focuser the room names comes first, and one on the room's own object is the fallback.
    // With neither, the handle keeps what it had, and SetFocusToObject copes with an empty one.
    if (RoomShower* shower = hearth::World::Current().FindFirst<RoomShower>()) {
        ::ObjectFocuser* focuser = shower->ObjectFocuser();
        if (!focuser) focuser = shower->Owner().Get<::ObjectFocuser>();
        if (focuser) _objectFocuser = hearth::Handle<::ObjectFocuser>(focuser);
    }
    if (_objectFocuser) {
        _objectFocuser->SetupObjects();
        _objectFocuser->Exclude(Owner());
    }
    SetRoomButtonsClickable(false);
}

// Without a focuser, OnHideObjects runs before this call returns. Callers therefore set stage_
// first, since a callback may compare against it, as the money step's delayed panel does.
void WidgetIdleFocus::SetFocusToObject(hearth::Object* object, hearth::ui::Image* additionalObject, bool immediatly,
                                       std::function<void()> OnHideObjects, bool extraPulse) {
    if (_objectFocuser)
        _objectFocuser->FocusOnItem(object, additionalObject, immediatly, std::move(OnHideObjects), extraPulse);
    else if (OnHideObjects)
        OnHideObjects();  // no spotlight: the panels come all the same
}

void WidgetIdleFocus::StartTutorialFocus(hearth::Object* focusItem1, hearth::Object* tableObject,
                                         hearth::ui::Image* tableButtonImage, hearth::Object* barObject) {
    // A second start during a running routine is ignored, targets included. The mark is cleared at
    // the routine's end, in OnDisable and in an immediate Hide.
    if (_isInTutorialProcess) return;
    _firstFocusItem = hearth::Handle<hearth::Object>(focusItem1);
    focusObject = hearth::Handle<hearth::Object>(tableObject);
    focusItem2 = hearth::Handle<hearth::ui::Image>(tableButtonImage);
    focusItem3 = hearth::Handle<hearth::Object>(barObject);
    _barFocus = focusItem3;
    // The first upgrade must be affordable whatever the player brought along.
    PlayerData& data = PlayerData::Instance();
    // Money is only ever raised: 100 becomes 250, while 400 stays 400.
    if (data.money.Value() < kStartMoney) data.money.SetValue(kStartMoney);
    Drager::dragable = false;
    // Set before the routine starts, because the routine itself clears the mark when it ends.
    _isInTutorialProcess = true;
    StopRoutine(start_);
    start_ = StartRoutine(StartRoutineFocus());
}

// Picks the step from the saved flags. Money unseen starts from the beginning. Money seen alone
// brings back the income panel, and money with bar but no table gives the bar step. Money, table
// and bar without the exit give the second income panel, and table with exit goes straight to
// Finish.
hearth::Routine WidgetIdleFocus::StartRoutineFocus() {
    PlayerData::Tutorals& flags = Flags();
    if (!flags.isShowedIdleMoneyFocus) {
        // 1. The income panel.
        stage_ = Stage::Money;
        // Read before the flag is set further down: on the very first run it is still false, so
        // the focus is immediate, and a later pass through this branch animates it.
        const bool animated = flags.isShowedIdleStartScreenFocus;
        if (_infoPanel) _infoPanel->alpha = 0.f;
        hearth::Handle<WidgetIdleFocus> self(this);
        SetFocusToObject(
            _firstFocusItem.Get(), nullptr, !animated,
            [self] {
                // The stage is tested again after the delay. A press can bring the button on
                // early, and a tap on it moves to the table step within that half second; the
                // income panel must not then come up over the table.
                hearth::tween::DelayedCall(kPanelDelay, [self] {
                    if (self && self->stage_ == Stage::Money)
                        self->ShowPanel(self->_infoPanel.Get(), self->_infoPanelBtn.Get());
                }).Target(hearth::TweenTarget(self.Get()));
            },
            false);
        flags.isShowedIdleStartScreenFocus = true;
        // Saved as the step begins, not when it is completed, so a run cut off during the wait
        // resumes in the other branch, where the panel and its button come without waiting.
        flags.isShowedIdleMoneyFocus = true;
        _isTutorialMoneyFocusShowed = true;
        SaveFlags();
        // With the default 4 and a HideDuration of 0.5, the button comes after at most 4.5 of
        // world time. A press ends the wait sooner.
        const float limit = _transitionTime + (_objectFocuser ? _objectFocuser->HideDuration() : 0.f);
        float waited = 0.f;
        while (waited < limit) {
            co_await hearth::NextFrame();
            if (hearth::input::ThisTick().pressed) break;
            waited += hearth::World::Current().Delta();
        }
        EndOfMoneyStep();
    } else {
        co_await hearth::NextFrame();
        // Read again after the wait: the saved record is not held across frames.
        const PlayerData::Tutorals& now = Flags();
        if (!now.isShowedIdleTableFocus) {
            if (!now.isShowedIdleBarFocus) {
                // Cut off before the table was bought: its button again, over the income panel's words.
                stage_ = Stage::Money;
                SetFocusToObject(_firstFocusItem.Get(), nullptr, true, {}, false);
                ShowPanel(_infoPanel.Get(), _infoPanelBtn.Get());
                EndOfMoneyStep();
            } else {
                // The table is bought already, so its purchase cannot lead on any more: the bar's step.
                BarStep(false);
            }
        } else if (now.isShowedIdleMoneyFocusExit) {
            // Everything has been seen, but Show and StartTutorialFocus have already locked
            // buttons and dragging. Finish is what releases them.
            Finish();
        } else if (!now.isShowedIdleBarFocus) {
            BarStep(false);
        } else {
            MoneyAgainStep(false);
        }
    }
    _isInTutorialProcess = false;
}

void WidgetIdleFocus::OnDisable() {
    // Switching off ends the start routine: its mark goes with it, or the next opening would be ignored.
    StopRoutine(start_);
    _isInTutorialProcess = false;
}

void WidgetIdleFocus::ActivateFingers() {
    for (RoomItem* item : hearth::World::Current().FindAll<RoomItem>())
        if (item->IsSetTutorialFinger()) item->ActivateTutorialTouch();
}

void WidgetIdleFocus::EndOfMoneyStep() {
    ActivateFingers();
    // A player quicker than the wait is on the table's step already: its button stays away.
    if (stage_ == Stage::Money && _infoPanelBtn) _infoPanelBtn->SetActive(true);
}

void WidgetIdleFocus::onClickButton__infoPanel() {
    // 2. The table to upgrade.
    if (stage_ != Stage::Money) return;
    // Moving the stage first makes a second tap fall out at the check above, and also stops the
    // income panel's delayed appearance.
    stage_ = Stage::Table;
    if (_infoPanelBtn) _infoPanelBtn->SetActive(false);
    ActivateFingers();  // the table's button must take the tap even when the wait was cut short
    hearth::Handle<WidgetIdleFocus> self(this);
    // The button's image goes along as the additional object, so that it is focused together with
    // the table. The panels change over in the callback, so with a focuser the income text stays
    // until the focuser calls back.
    SetFocusToObject(
        focusObject.Get(), focusItem2.Get(), true,
        [self] {
            if (!self) return;
            HidePanel(self->_infoPanel.Get());
            self->ShowPanel(self->_tapInfoPanel.Get(), nullptr);
            self->ShowFinger(true);
        },
        true);
}

void WidgetIdleFocus::ActivateBarFocus() {
    // 3. The progress bar, after the table's purchase.
    BarStep(true);
}

void WidgetIdleFocus::BarStep(bool immediately) {
    stage_ = Stage::Bar;
    // The bar flag is saved here while the table flag is still unset. A run cut off at this point
    // resumes at this step rather than asking for a purchase that has already been made.
    Flags().isShowedIdleBarFocus = true;
    _isTutorialBarFocusShowed = true;
    SaveFlags();
    SetFocusToObject(_barFocus.Get(), nullptr, immediately, {}, true);
    ShowFinger(false);
    // Both earlier panels are hidden, since this step can follow the table step or come directly
    // from a resumed routine.
    HidePanel(_infoPanel.Get());
    HidePanel(_tapInfoPanel.Get());
    if (_infoPanelBtn) _infoPanelBtn->SetActive(false);
    ShowPanel(_progressBarInfo.Get(), _progressBarInfoBtn.Get());
}

void WidgetIdleFocus::onClickButton__progressBarInfo() {
    if (stage_ != Stage::Bar) return;
    MoneyAgainStep(true);
}

void WidgetIdleFocus::MoneyAgainStep(bool immediately) {
    // 4. The income panel again: what the purchase brings in.
    stage_ = Stage::MoneyAgain;
    // The table flag marks the end of the bar step, not the table step itself. With table and bar
    // set and the exit still unset, the next run resumes right here.
    Flags().isShowedIdleTableFocus = true;
    _isTutorialTableFocusShowed = true;
    SaveFlags();
    SetFocusToObject(_firstFocusItem.Get(), nullptr, immediately, {}, true);
    HidePanel(_progressBarInfo.Get());
    if (_progressBarInfoBtn) _progressBarInfoBtn->SetActive(false);
    ShowPanel(_finishInfoPanel.Get(), _finishInfoPanelBtn.Get());
}

void WidgetIdleFocus::onClickButton__finishInfoPanel() {
    // 5. Off into the room.
    if (stage_ != Stage::MoneyAgain) return;
    // The reset depends on the exit flag still being unset, so it has to come before the line that
    // sets it; the other way round the objects would stay dimmed.
    if (!Flags().isShowedIdleMoneyFocusExit && _objectFocuser) _objectFocuser->ResetAllObjects(false);
    Flags().isShowedIdleMoneyFocusExit = true;
    _isTutorialMoneyFocusExitShowed = true;
    SaveFlags();
    Play(doneSound);
    Finish();
}

void WidgetIdleFocus::ShowFinger(bool on) {
    if (!_finger) return;
    _finger->Owner().SetActive(on);
    // PlaceFinger does nothing for an inactive finger, so the placing follows the switch-on.
    if (on) PlaceFinger();
}

void WidgetIdleFocus::PlaceFinger() {
    if (!_finger || !_finger->Owner().ActiveInHierarchy() || !focusItem2) return;
    hearth::ui::RectTransform* button = focusItem2->Owner().Get<hearth::ui::RectTransform>();
    // A button that is not laid out yet has no usable rectangle. Nothing is lost by leaving, as
    // Update tries again on the next frame of the table step.
    if (!button || !button->IsLaidOut()) return;
    // The button's pivot is on the part that takes the tap.
    const hearth::Rect r = button->ScreenRect();
    const hearth::Vec2 pivot = button->Pivot();
    // The pivot is a fraction of the rectangle: x 100, width 80 and pivot 0.25 give 120, and y
    // 200, height 40 and pivot 0.5 give 220.
    _finger->SetScreenPosition({r.x + r.width * pivot.x, r.y + r.height * pivot.y});
}

void WidgetIdleFocus::Finish() {
    // Cleared first, so that late taps on the step buttons fail their stage checks.
    stage_ = Stage::None;
    ShowFinger(false);
    HidePanel(_finishInfoPanel.Get());
    SetRoomButtonsClickable(true);
    Owner().SetActive(false);
    Drager::dragable = true;
}

void WidgetIdleFocus::StartTutorialUpgrade() {
    // Over a running first-run step the spotlight's colours stay as taken: taking them again would take them dimmed.
    const bool midTutorial = _isInTutorialProcess || stage_ != Stage::None;
    // Show locks the room's buttons and takes the spotlight, so the early return below has to undo
    // it, but only when it was called here.
    if (!midTutorial) Show(false);
    if (Flags().isShowedIdleUpgrade) {
        // Nothing to teach: the room is handed back as it was.
        if (!midTutorial) {
            SetRoomButtonsClickable(true);
            Owner().SetActive(false);
        }
        // Over a running step nothing is touched, because that step still needs the buttons and
        // dragging locked.
        return;
    }
    stage_ = Stage::Upgrade;
    ShowPanel(_infoUpgradePanel.Get(), _infoUpgradePanelBtn.Get());
    Drager::dragable = false;
}

void WidgetIdleFocus::onClickButton__infoUpgrade() {
    if (!Flags().isShowedIdleUpgrade) {
        Flags().isShowedIdleUpgrade = true;
        _isTutorialUpgradeShowed = true;
    }
    SaveFlags();
    Play(doneSound);
    stage_ = Stage::None;
    HidePanel(_infoUpgradePanel.Get());
    // Releases what StartTutorialUpgrade locked, both the buttons through Show and dragging
    // directly. Finish does the same for the first run.
    SetRoomButtonsClickable(true);
    Owner().SetActive(false);
    Drager::dragable = true;
}

void WidgetIdleFocus::Hide(bool immediately) {
    // A hide that is not immediate does not close anything: it moves the run on to the second
    // income panel and leaves the object on. Only a call with true takes the tutorial down.
    if (!immediately) {
        MoneyAgainStep(true);
        return;
    }
    StopRoutine(start_);
    if (!Flags().isShowedIdleMoneyFocusExit && _objectFocuser) _objectFocuser->ResetAllObjects(true);
    for (hearth::ui::CanvasGroup* panel : {_infoPanel.Get(), _tapInfoPanel.Get(), _progressBarInfo.Get(),
                                           _finishInfoPanel.Get(), _infoUpgradePanel.Get()})
        HidePanel(panel);
    ShowFinger(false);
    stage_ = Stage::None;
    // The object goes off only once the upgrade guide has been seen. Until then it stays active
    // with its panels hidden, and IsShowing stays true.
    Owner().SetActive(!Flags().isShowedIdleUpgrade);
    // Writing comes before reading. A copy that is true while the record is false makes both true
    // this way; reading first would overwrite the copy and lose it.
    WriteFlags();
    ReadFlags();
    _isInTutorialProcess = false;
}
