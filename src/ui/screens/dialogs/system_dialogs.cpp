/*
 * Drives four dialogs: settings, pause, exit confirmation and tool panel. Their buttons are bound
 * once, in Start or Awake, and the handlers write to PlayerData, change the screen or close the
 * dialog. Pause and exit take hold of game time in Show and must give it back on each way out that
 * keeps the scene. Their closing motion runs first and the real hide follows in its callback, so
 * state flags and object activity can differ for a moment.
 */
#include "ui/screens/dialogs/system_dialogs.h"

#include "world/money/widget_wallet.h"

#include "services/ads/ad.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/conductors/boot/game_ctrl.h"
#include "core/conductors/level/game_cycle.h"
#include "core/saves/player_data.h"
#include "core/scene/game_time.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/base/text.h"
#include "platform/content/scene_loader.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"
#include "platform/content/text_table.h"

#include <charconv>
#include <string>

HEARTH_COMPONENT(ScreenSetting);
HEARTH_COMPONENT(ScreenPauseGame);
HEARTH_COMPONENT(ScreenExitGame);
HEARTH_COMPONENT(ScreenTool);

namespace {
constexpr const char* kMainScene = "scenes/Main";

// These statics belong to no single dialog object, so destroying one does not put them back by
// itself.
HEARTH_STATIC_RESET([] {
    ScreenExitGame::isShowing = false;
    ScreenTool::isShowing = false;
    ScreenTool::inst = {};
});

// A layout without one of the buttons still works: the missing one is simply not bound.
void Bind(const hearth::Handle<hearth::ui::Button>& button, const hearth::Component* owner, std::function<void()> call) {
    if (button) button->onClick.Subscribe(owner, std::move(call));
}

void Tap() { VibrationInitiator::Instance().QuickVibrate(); }
}  // namespace

// ---- settings

void ScreenSetting::Describe(hearth::Fields& f) {
    f("chkSoundOff", chkSoundOff);
    f("chkVibrationOff", chkVibrationOff);
    f("txtEmail", txtEmail);
    f("closeButton", closeButton);
    f("privacyButton", privacyButton);
    f("userAgreementButton", userAgreementButton);
    f("resetButton", resetButton);
}

void ScreenSetting::Start() {
    if (txtEmail) txtEmail->SetText(ZQ::GameCtrl::inst().gameConfigs().email);
    const PlayerData::Settings& settings = PlayerData::Instance().settings.Value();
    // The toggles take the saved state before they listen, so that setting them says nothing.
    if (chkSoundOff) chkSoundOff->SetIsOn(!settings.isSoundEnable, false);
    if (chkVibrationOff) chkVibrationOff->SetIsOn(!settings.isVibrationEnable, false);
    if (chkSoundOff) chkSoundOff->onValueChanged.Subscribe(this, &ScreenSetting::OnSoundChanged);
    if (chkVibrationOff) chkVibrationOff->onValueChanged.Subscribe(this, &ScreenSetting::OnVibrationChanged);
    Bind(closeButton, this, [this] {
        Tap();
        Hide();
    });
    Bind(privacyButton, this, [] { Xr::CoreManager::OpenPrivacyPolicy(); });
    Bind(userAgreementButton, this, [] { Xr::CoreManager::OpenUserAgreementByWeb(); });
    Bind(resetButton, this, [] {});
    if (resetButton) resetButton->Owner().SetActive(Xr::CoreManager::GetChannel() == RESET_CHANNEL);
}

void ScreenSetting::Show() {
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    ZQ::AD::OpenLoadMsg(0.9f);
    ZQ::AD::HideHutui(true);
}

// There is no check for an already hidden dialog, so each call reaches both ad functions; pair it
// with Show.
void ScreenSetting::Hide() {
    ZQ::AD::CloseLoadMsg();
    Owner().SetActive(false);
    ZQ::AD::RestoreHutui();
}

void ScreenSetting::OnSoundChanged(bool off) {
    PlayerData& player = PlayerData::Instance();
    player.settings.Value().isSoundEnable = !off;
    // The audio manager may be absent; the choice is saved all the same.
    if (Brevano::AudioManager* audio = Brevano::AudioManager::Instance()) audio->OnSoundStateChanged(!off);
    player.settings.Save();
}

void ScreenSetting::OnVibrationChanged(bool off) {
    PlayerData& player = PlayerData::Instance();
    player.settings.Value().isVibrationEnable = !off;
    player.settings.Save();
}

// ---- pause

void ScreenPauseGame::Describe(hearth::Fields& f) {
    f("background", background);
    f("arrowMenuImage", arrowMenuImage);
    f("arrowContinueImage", arrowContinueImage);
    f("_title", _title);
    f("_menuButton", _menuButton);
    f("_continueButton", _continueButton);
}

void ScreenPauseGame::Awake() {
    Bind(_menuButton, this, [this] { Menu(); });
    Bind(_continueButton, this, [this] { Continue(); });
}

void ScreenPauseGame::OnDestroy() { time_.Release(); }

void ScreenPauseGame::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    // The opening motion runs on real time, so stopping game time right after does not hold it up.
    StartRoutine(dialogs::ShowDialog(Parts(), 0.f));
    time_.Take();
    ZQ::AD::OpenLoadMsg(1.f);
    ZQ::AD::OpenPlaque("pause");
}

void ScreenPauseGame::Hide(bool) {
    showing_ = false;
    time_.Release();  // hidden by another screen: the game must not stay stopped under it
    // Tests the object and not showing_, because Continue clears showing_ before the closing
    // motion: a test of the flag would then leave the dialog on screen and its box open.
    if (!Owner().ActiveSelf()) return;  // hidden already: its box was closed then
    Owner().SetActive(false);
    ZQ::AD::CloseLoadMsg();
}

void ScreenPauseGame::Continue() {
    if (!showing_) return;  // a second tap while it goes
    showing_ = false;
    // Time is given back at the tap, so the game already runs while the dialog fades away.
    time_.Release();
    Tap();
    // Back to the screen that was paused: the bonus HUD and the pouring HUD are the only way on from theirs.
    UIScreens& screens = UIScreens::Instance();
    TypeScreen paused = screens.PreviousScreen();
    // With no previous screen, or with the pause itself recorded as one, going back would lead
    // nowhere or to this dialog again, so the ordinary game HUD is used.
    if (paused == TypeScreen::NONE || paused == TypeScreen::PAUSE_HUD) paused = TypeScreen::GAME_HUD;
    hearth::Handle<ScreenPauseGame> self(this);
    // The target is captured now, so a screen change during the closing motion cannot alter it.
    StartRoutine(dialogs::HideDialog(Parts(), [self, paused] {
        if (!self) return;
        UIScreens::Instance().GoToScreen(paused, false);  // which hides the pause: it is not in that composition
        if (self->Owner().ActiveSelf()) self->Hide(false);
    }));
}

void ScreenPauseGame::Menu() {
    // Shares its guard with Continue: whichever button is tapped first wins, and the other does
    // nothing while the dialog goes.
    if (!showing_) return;
    showing_ = false;
    time_.Forget();
    GameTime::Reset();  // the scene starts again: no slow-down and no dialog is left to give time back
    // Tweens are stopped before the load so that their callbacks do not run on into the restarted
    // scene.
    hearth::tween::KillAll();
    Tap();
    hearth::SceneLoader::Load(kMainScene);
}

// ---- exit

void ScreenExitGame::Describe(hearth::Fields& f) {
    f("background", background);
    f("arrowExitImage", arrowExitImage);
    f("arrowContinueImage", arrowContinueImage);
    f("_title", _title);
    f("_exitButton", _exitButton);
    f("_continueButton", _continueButton);
}

void ScreenExitGame::Awake() {
    Bind(_exitButton, this, [this] { Exit(); });
    Bind(_continueButton, this, [this] { Continue(); });
}

void ScreenExitGame::OnDestroy() {
    if (!isShowing) return;
    // The flag is static and outlives this object; left true, it would report an open dialog after
    // the scene is gone.
    isShowing = false;
    time_.Release();
}

void ScreenExitGame::Show(bool) {
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    // Starts from a half-opaque background, unlike the pause, which starts from a clear one.
    StartRoutine(dialogs::ShowDialog(Parts(), 0.5f));
    timeScale = time_.Take();
    isShowing = true;
    ZQ::AD::HideHutui(true);
    ZQ::AD::OpenLoadMsg(1.f);
    ZQ::AD::OpenPlaque("exit_game");
}

void ScreenExitGame::Hide(bool) {
    // Show and Hide must pair up: this keeps a second Hide from closing the box and restoring the
    // promotion again.
    if (!isShowing) return;  // hidden already: the time it found was given back then
    Owner().SetActive(false);
    isShowing = false;
    time_.Release();
    ZQ::AD::CloseLoadMsg();
    ZQ::AD::RestoreHutui();
}

void ScreenExitGame::Continue() {
    Tap();
    hearth::Handle<ScreenExitGame> self(this);
    // Unlike the pause, game time stays held and isShowing stays true until the closing motion
    // ends, since both are handled by Hide.
    StartRoutine(dialogs::HideDialog(Parts(), [self] {
        if (self) self->Hide(false);
    }));
}

void ScreenExitGame::Exit() {
    hearth::tween::KillAll();
    Tap();
    Xr::ToolManager::ApplicationExit();
}

// ---- tool panel

void ScreenTool::Describe(hearth::Fields& f) {
    f("errMsg", errMsg);
    f("inputMoney", inputMoney);
    f("inputGems", inputGems);
    f("setMoneyButton", setMoneyButton);
    f("setGemsButton", setGemsButton);
    f("skipButton", skipButton);
    f("closeButton", closeButton);
}

void ScreenTool::Awake() {
    Bind(setMoneyButton, this, [this] { OnSetMoney(); });
    Bind(setGemsButton, this, [this] { OnSetGems(); });
    Bind(skipButton, this, [this] { OnSkipCurrentStage(); });
    Bind(closeButton, this, [this] { OnClose(); });
}

void ScreenTool::Show(bool) {
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    isShowing = true;
    inst = this;
    PlayerData& player = PlayerData::Instance();
    // The fields are refilled from the saved data on each showing, which replaces whatever was
    // typed and not applied.
    if (inputMoney) inputMoney->SetText(std::to_string(player.money.Value()));
    if (inputGems) inputGems->SetText(std::to_string(player.crystals.Value()));
    ZQ::AD::HideHutui(true);
}

void ScreenTool::Hide(bool) {
    // Keeps a repeated Hide from restoring the promotion more than once per showing.
    if (!isShowing) return;
    Owner().SetActive(false);
    isShowing = false;
    inst = {};
    ZQ::AD::RestoreHutui();
}

std::optional<int> ScreenTool::ParseWholeNumber(std::string_view text) {
    while (!text.empty() && hearth::IsBlank(text.substr(0, 1))) text.remove_prefix(1);
    while (!text.empty() && hearth::IsBlank(text.substr(text.size() - 1))) text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so one plus is dropped by hand: " +42 "
    // becomes "42" and gives 42, while "++5" is refused by the next line.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "2147483648" fails with a range error, whereas "12a" parses as 12
    // without an error but stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ScreenTool::ReadCount(const hearth::Handle<hearth::ui::InputField>& input) {
    std::optional<int> value = input ? ParseWholeNumber(input->Text()) : std::nullopt;
    // A missing field counts as a bad entry. "-5" parses and is refused here, "0" is accepted.
    if (!value || *value < 0) {
        if (errMsg) errMsg->SetText(hearth::texts::Get(INVALID_INPUT_KEY));
        return std::nullopt;
    }
    return value;
}

void ScreenTool::OnSetMoney() {
    std::optional<int> money = ReadCount(inputMoney);
    // A refused entry leaves the saved amount untouched; ReadCount has already put up the message.
    if (!money) return;
    PlayerData::Instance().money = *money;
    PlayerData::Instance().money.Save();
    // The amount is stored and saved first, so it holds even when no wallet is there to redraw.
    if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) wallet->UpdateCounter(true);
}

void ScreenTool::OnSetGems() {
    std::optional<int> gems = ReadCount(inputGems);
    if (!gems) return;
    PlayerData::Instance().crystals = *gems;
    PlayerData::Instance().crystals.Save();
    if (WidgetWallet* wallet = UIScreens::Instance().GetElement<WidgetWallet>()) wallet->UpdateCrystalsCounter(true);
}

// The panel is not closed by this; that is left to its close button or the screen change.
void ScreenTool::OnSkipCurrentStage() { GameCycle::Instance().SkipLevel(); }
