/*
 * Drives the menu shown before a level: wires its buttons once, then on each Show decides from the
 * player's level, the paid reward levels and the level data which start action to offer. A start
 * button, or a finished reward video, leads to OnTapToStart, which switches to a HUD and starts
 * the level. SetUpButtons may also launch the one-time focus on the room button, and tells Show so
 * through isShowingToturial. That focus changes the screen's sibling index and the room button's
 * parent, and OnDisable puts both back.
 */
#include "ui/screens/screen_start_game.h"

#include "rewards/keys/key_collector.h"

#include "world/idle/room.h"
#include "world/idle/room_shower.h"

#include "ui/screens/dialogs/system_dialogs.h"

#include "services/ads/ad.h"
#include "services/ads/ad_names.h"

#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/conductors/boot/game_ctrl.h"
#include "core/conductors/boot/game_test.h"
#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/text.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>

HEARTH_COMPONENT(ScreenStartGame);

namespace {
// A null handle is skipped, so callers need no check of their own for optional parts.
void SetShown(const hearth::Handle<hearth::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const hearth::Handle<T>& component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}
// Clears only the alpha; the object stays active and keeps the rest of its colour.
void Transparent(hearth::ui::Graphic* graphic) {
    if (graphic) graphic->color.a = 0.f;
}
/// Appends a handler to a button's action, after whatever it already does.
void Append(CustomButton& button, std::function<void()> handler) {
    // The old action is moved into the new closure before the assignment replaces it, so the
    // closure never calls itself. Appending twice would run the handler twice per click, which is
    // why WireOnce guards its work.
    button.OnClickAction = [before = std::move(button.OnClickAction), handler = std::move(handler)] {
        if (before) before();
        handler();
    };
}
}  // namespace

void ScreenStartGame::Describe(hearth::Fields& f) {
    f("toolButton", toolButton);
    f("settingsButton", settingsButton);
    f("soundButton", soundButton);
    f("vibrationButton", vibrationButton);
    f("privacyButton", privacyButton);
    f("VivoEmailButton", VivoEmailButton);
    f("settingWin", settingWin);
    f("upgradeRoomButton", upgradeRoomButton);
    f("roomUpgradeNotification", roomUpgradeNotification);
    f("inventoryButton", inventoryButton);
    f("rollButton", rollButton);
    f("sliceButton", sliceButton);
    f("noodlesButton", noodlesButton);
    f("nigiriButton", nigiriButton);
    f("rewardButton", rewardButton);
    f("vipPlashke", vipPlashke);
    f("startButtonsParent", startButtonsParent);
    f("settings", settings);
    f("soundButtonOff", soundButtonOff);
    f("vibrationButtonOff", vibrationButtonOff);
    f("_toturialBackground", _toturialBackground);
    f("_toturialInfoGroup", _toturialInfoGroup);
    f("_targetBackgroundColor", _targetBackgroundColor);
    f("_toturialShowCurve", _toturialShowCurve);
    f("_toturialShowDuration", _toturialShowDuration);
    f("_startButtonTransform", _startButtonTransform);
    f("_targetFocusTransform", _targetFocusTransform);
    f("keyStashTargetTransform", keyStashTargetTransform);
    f("_closedDisplayKeyColor", _closedDisplayKeyColor);
}

void ScreenStartGame::Start() { WireOnce(); }

// Runs its body once per instance: wired_ is set before anything is subscribed, so a later call
// cannot double the handlers.
void ScreenStartGame::WireOnce() {
    if (wired_) return;
    wired_ = true;
    // Button actions hold a handle and test it when they fire, instead of keeping a bare this that
    // could outlive the screen.
    hearth::Handle<ScreenStartGame> self(this);
    auto call = [self](void (ScreenStartGame::*member)()) {
        return [self, member] {
            if (self) (self.Get()->*member)();
        };
    };

    SetShown(toolButton, ZQ::GameTest::isEnabled);
    if (toolButton) toolButton->onClick.Subscribe(this, &ScreenStartGame::onClickToolButton);
    if (privacyButton) privacyButton->onClick.Subscribe(this, &ScreenStartGame::OnPrivacy);
    if (settingsButton) settingsButton->onClick.Subscribe(this, &ScreenStartGame::OnSettings);
    if (upgradeRoomButton) Append(*upgradeRoomButton, call(&ScreenStartGame::OnUpgradeRoom));
    if (inventoryButton) Append(*inventoryButton, call(&ScreenStartGame::OnInventory));
    // All four share one action. Which level starts depends on the runtime's current data, not on
    // which button was pressed.
    for (const hearth::Handle<CustomButton>& start : {rollButton, sliceButton, noodlesButton, nigiriButton})
        if (start) Append(*start, call(&ScreenStartGame::OnTapToStart));

    // The settings row: only the privacy and support buttons stay, and those invisible; sound and vibration are
    // switched in the settings dialog.
    SetShown(privacyButton, true);
    ZQ::GameCtrl& ctrl = ZQ::GameCtrl::inst();
    ZQ::GameConfigs configs = ctrl.gameConfigs();
    // Outside test mode both conditions must hold: a channel name beginning with "vivo" and a
    // support address that isn't blank. Test mode shows the button regardless and fills in a blank
    // address first.
    showVivoEmail = Xr::CoreManager::GetChannel().starts_with("vivo") && !hearth::IsBlank(configs.email);
    if (ZQ::GameTest::isEnabled) {
        showVivoEmail = true;
        if (hearth::IsBlank(configs.email)) {
            configs.email = QuibKit::getLocalizedString(SUPPORT_LABEL_TEXT_KEY) + ZQ::GameCtrl::supportEmail;
            // configs is a local copy, so the filled-in address has to be handed back to the
            // controller.
            ctrl.gameConfigs(configs);
        }
    }
    SetShown(VivoEmailButton, showVivoEmail);
    const PlayerData::Settings& stored = PlayerData::Instance().settings.Value();
    // The off marks are switched by the stored settings here, but their alpha is cleared further
    // down, so they stay unseen even when active.
    SetShown(soundButtonOff, !stored.isSoundEnable);
    SetShown(vibrationButtonOff, !stored.isVibrationEnable);
    SetShown(soundButton, false);
    SetShown(vibrationButton, false);
    for (const hearth::Handle<hearth::ui::Button>& button :
         {soundButton, vibrationButton, privacyButton, VivoEmailButton})
        if (button) Transparent(button->Owner().Get<hearth::ui::Image>());
    Transparent(soundButtonOff.Get());
    Transparent(vibrationButtonOff.Get());

    UIScreens::RegistEventExitGame();
    ZQ::AD::OpenBanner();
}

void ScreenStartGame::Show(bool) {
    // The first call jumps the row to -200 at once, and the second slides it from there to 0 in
    // half a second. Swapped, the jump would kill the slide and leave the row at -200.
    SlideSettings(-200.f, 0.f);
    SlideSettings(0.f, 0.5f);
    SetShown(_toturialBackground, false);
    SetShown(_targetFocusTransform, false);
    Owner().SetActive(true);
    KeyCollector::Instance().ActivateKeyStashOn(*this);
    SetUpButtons();
    // SetUpButtons has just set the flag if it began the focus, so this must come after it. On
    // that one showing ShowHutui is not scheduled; clearing the flag lets the next Show schedule
    // it again.
    if (!isShowingToturial) StartRoutine(ShowHutuiLater());
    isShowingToturial = false;
}

void ScreenStartGame::Hide(bool immediately) {
    ZQ::AD::HideHutui(false);
    if (!immediately) SlideSettings(-200.f, 0.5f);
    Owner().SetActive(false);
}

bool ScreenStartGame::IsShowing() const { return Owner().ActiveSelf(); }

// Moves the row horizontally and keeps its y. Any tween still running on the row's object is
// killed first, so a quick Hide and Show don't leave two tweens pulling at x. Zero or negative
// seconds sets the position directly.
void ScreenStartGame::SlideSettings(float x, float seconds) {
    hearth::ui::RectTransform* row = settings.Get();
    if (!row) return;
    hearth::tween::Kill(hearth::TweenTarget(&row->Owner()));
    hearth::Vec2 at = row->AnchoredPosition();
    if (seconds <= 0.f) {
        row->SetAnchoredPosition({x, at.y});
        return;
    }
    hearth::Handle<hearth::ui::RectTransform> target = settings;
    // Both callbacks look the row up again through the handle, as it may be gone before the tween
    // ends.
    hearth::tween::To<float>(
        hearth::TweenTarget(&row->Owner()), [target] { return target ? target->AnchoredPosition().x : 0.f; },
        [target](const float& to) {
            if (target) target->SetAnchoredPosition({to, target->AnchoredPosition().y});
        },
        x, seconds);
}

hearth::Routine ScreenStartGame::ShowHutuiLater() {
    co_await hearth::Wait(0.5f);
    ZQ::AD::ShowHutui();
}

// Hides every start button and the reward offer first, then shows what fits, so nothing remains
// from the previous level.
void ScreenStartGame::SetUpButtons() {
    for (const hearth::Handle<CustomButton>& start : {rollButton, sliceButton, noodlesButton, nigiriButton})
        SetShown(start, false);
    SetShown(vipPlashke, false);
    if (rewardButton) {
        rewardButton->Disable();
        SetShown(rewardButton, false);  // its loading mark too
    }

    PlayerData& player = PlayerData::Instance();
    int level = player.level.Value();
    SetShown(upgradeRoomButton, level >= 5);
    // Only level 5 exactly triggers the focus; a player first seen here at level 6 gets the room
    // button without it. The flag is saved as soon as the focus starts, so one cut short is not
    // repeated.
    if (level == 5 && !player.tutorials.Value().isShowedIdleStartScreenFocus) {
        isShowingToturial = true;
        if (ScreenTool* tool = ScreenTool::inst.Get()) tool->Hide(false);  // the focus needs the whole screen
        StartFocusOnIdleTutorial();
        player.tutorials.Value().isShowedIdleStartScreenFocus = true;
        player.tutorials.Save();
    }
    SetShown(roomUpgradeNotification, RoomShower::Instance().IsAnyUpgradeAvailable());

    std::shared_ptr<LevelData> data = Runtime::Instance().CurrentLevelData();
    // Without level data no start button or offer is shown, but the room button and its badge are
    // already set.
    if (!data) return;
    const std::vector<int>& paid = player.savedRewardLevels.Value();
    // The gate applies until the level is in the paid list. On reward level 7, a list of {3} shows
    // the video offer and returns before the switch; {3, 7} falls through to an ordinary start
    // button.
    if (data->RewardLevel() && std::find(paid.begin(), paid.end(), level) == paid.end()) {
        if (rewardButton) {
            SetShown(rewardButton, true);
            rewardButton->ShowOffer(ZQ::AdNames::Video_UnlockBonusStage);
            hearth::Handle<ScreenStartGame> self(this);
            rewardButton->callbackResult = [self](AdsMediator::ResultMediator result) {
                if (self) self->OnRewardResult(result);
            };
        }
        SetShown(vipPlashke, true);
        return;
    }
    switch (data->OrderType()) {
        case LevelData::LevelOrderType::ROLL:
            SetShown(rollButton, true);
            break;
        case LevelData::LevelOrderType::SASHIMI:
        case LevelData::LevelOrderType::Salat:
            SetShown(sliceButton, true);
            break;
        case LevelData::LevelOrderType::Noodles:
        case LevelData::LevelOrderType::Soup:
            SetShown(noodlesButton, true);
            break;
        case LevelData::LevelOrderType::Nigiri:
            SetShown(nigiriButton, true);
            break;
        case LevelData::LevelOrderType::NONE:
            break;
    }
}

// A finished video records the level as paid and starts it; declining skips the level without
// recording it.
void ScreenStartGame::OnRewardResult(AdsMediator::ResultMediator result) {
    switch (result) {
        case AdsMediator::ResultMediator::AdsDone: {
            PlayerData& player = PlayerData::Instance();
            std::vector<int>& paid = player.savedRewardLevels.Value();
            int level = player.level.Value();
            // Adds the level only if absent, so a repeated result leaves no duplicates. Saving
            // comes before the start, so the unlock is stored by the time the level begins.
            if (std::find(paid.begin(), paid.end(), level) == paid.end()) paid.push_back(level);
            player.savedRewardLevels.Save();
            OnTapToStart();
            break;
        }
        case AdsMediator::ResultMediator::NoThanks:
            GameCycle::Instance().SkipLevel();
            break;
        case AdsMediator::ResultMediator::AdsAbort:
            break;  // the offer stays, and the widget offers the decline
    }
}

// The HUD depends on the level's type, not on its order type or reward gate; missing data falls
// back to the ordinary HUD. The screen change is requested before the level is started.
void ScreenStartGame::OnTapToStart() {
    std::shared_ptr<LevelData> data = Runtime::Instance().CurrentLevelData();
    bool bonus = data && data->LevelType() == LevelData::LevelTypes::Bonus;
    UIScreens& screens = UIScreens::Instance();
    screens.GoToScreen(bonus ? TypeScreen::BONUS_GAME_HUD : TypeScreen::GAME_HUD, false);
    Runtime::Instance().StartLevel();
    screens.WaitInteractable(0.5f);
}

// Works through singletons alone and touches none of this screen's parts, so it doesn't depend on
// the screen being active.
void ScreenStartGame::OnUpgradeRoom() {
    VibrationInitiator::Instance().QuickVibrate();
    RoomShower::Instance().ShowRoom();
    UIScreens::Instance().WaitInteractable(0.5f);
}

void ScreenStartGame::OnInventory() { UIScreens::Instance().GoToScreen(TypeScreen::INVENTORY_SCREEN, false); }

void ScreenStartGame::onClickToolButton() { UIScreens::PopupTool(); }

void ScreenStartGame::OnPrivacy() { Xr::CoreManager::OpenPrivacyPolicy(); }

void ScreenStartGame::OnSettings() {
    if (ScreenSetting* dialog = settingWin.Get()) dialog->Show();
}

// Repeats the placement on every update because the followed point can move with the camera. If
// there is no such point, the buttons stay where they were last put.
void ScreenStartGame::Update() {
    hearth::ui::RectTransform* follower = startButtonsParent.Get();
    if (!follower) return;
    Eye& eye = Eye::Instance();
    if (hearth::Object* point = eye.StartButtonPosition()) eye.PlaceOver(*follower, point->Position());
}

void ScreenStartGame::StartFocusOnIdleTutorial() {
    // The index has to be read before SetAsLastSibling changes it, since OnDisable restores the
    // screen's place from it.
    _startSiblingIndex = Owner().SiblingIndex();
    if (upgradeRoomButton && _targetFocusTransform) {
        // Scaled to nothing before the move, so the button isn't seen jumping to its new parent.
        upgradeRoomButton->Owner().SetLocalScale(0.f);
        upgradeRoomButton->Owner().SetParent(_targetFocusTransform->OwnerHandle());
    }
    Owner().SetAsLastSibling();
    StartRoutine(FocusOnRoomButton());
}

// Plays the focus in order: the dim, then the button and the info group together, then the
// button's clicks. With the default one-second duration the button becomes clickable about two
// seconds after the start.
hearth::Routine ScreenStartGame::FocusOnRoomButton() {
    hearth::Handle<CustomButton> room = upgradeRoomButton;
    hearth::Handle<hearth::ui::Image> background = _toturialBackground;
    hearth::Handle<hearth::ui::CanvasGroup> info = _toturialInfoGroup;
    // Cleared before the background is activated, so the dim starts from nothing instead of
    // flashing at its old alpha.
    if (background) background->color.a = 0.f;
    if (info) info->alpha = 0.f;
    SetShown(background, true);
    SetShown(_targetFocusTransform, true);
    // Shown with its new parent, the button armed and popped in again: it waits, small and shut, for the dim.
    if (room) {
        hearth::tween::Kill(room->OwnerHandle());
        room->Owner().SetLocalScale(0.f);
        room->IsClickable(false);
    }
    // An empty curve leaves the tween's own easing in place.
    auto eased = [this](hearth::TweenHandle tween) {
        if (!_toturialShowCurve.Empty()) tween.Ease(_toturialShowCurve);
        return tween;
    };
    if (background) {
        // Waiting here holds back the button and the info group until the dim has reached its
        // target colour.
        co_await eased(hearth::tween::To<hearth::Color>(
            hearth::TweenTarget(background),
            [background] { return background ? background->color : hearth::Color(0.f); },
            [background](const hearth::Color& color) {
                if (background) background->color = color;
            },
            _targetBackgroundColor, _toturialShowDuration));
    }
    // Neither this nor the fade below is awaited, so they run side by side during the one-second
    // wait. The 0.3-second growth ends well before clicks are allowed.
    if (room) room->Owner().Scale(1.f, 0.3f);
    if (info) {
        eased(hearth::ui::FadeAlpha(*info, 1.f, _toturialShowDuration));
    }
    co_await hearth::Wait(1.f);
    if (room) room->IsClickable(true);
}

void ScreenStartGame::OnDisable() {
    // The active background is the sign that the focus began, as Show switches it off beforehand.
    // Without this test an ordinary disable would move the screen to a stale index, 0 if no focus
    // had ever run.
    if (_toturialBackground && _toturialBackground->Owner().ActiveSelf()) Owner().SetSiblingIndex(_startSiblingIndex);
    // Moves the room button back only if it sits under another parent, so a disable without a
    // focus leaves it alone.
    if (upgradeRoomButton && _startButtonTransform &&
        upgradeRoomButton->Owner().Parent() != _startButtonTransform->OwnerHandle())
        upgradeRoomButton->Owner().SetParent(_startButtonTransform->OwnerHandle());
}
