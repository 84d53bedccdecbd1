#pragma once
// The dialogs that stand above the game: settings, pause, the exit confirmation and the test-mode tool panel. The
// pause and exit dialogs stop game time while they are up; settings, exit and the tool panel put the channel's
// cross-promotion box away meanwhile, and settings, pause and exit show the channel's box under them.

#include "core/scene/game_time.h"
#include "core/screens/screen_element.h"

#include "ui/screens/dialogs/dialog_motion.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

#include <optional>
#include <string_view>

/// Settings: sound, vibration, the channel's privacy and agreement pages, the support text. Not a screen element:
/// the start screen shows and hides it.
class ScreenSetting : public hearth::Component {
public:
    /// The channel whose settings carry a reset button.
    static constexpr const char* RESET_CHANNEL = "huaweisd";

    void Describe(hearth::Fields& fields) override;
    /// Set up the first time the dialog is active.
    void Start() override;
    void Show();
    void Hide();

    hearth::Handle<hearth::ui::Toggle> chkSoundOff;
    hearth::Handle<hearth::ui::Toggle> chkVibrationOff;
    hearth::Handle<hearth::ui::Label> txtEmail;
    hearth::Handle<hearth::ui::Button> closeButton;
    hearth::Handle<hearth::ui::Button> privacyButton;
    hearth::Handle<hearth::ui::Button> userAgreementButton;
    hearth::Handle<hearth::ui::Button> resetButton;

private:
    void OnSoundChanged(bool off);
    void OnVibrationChanged(bool off);
};

/// Pause: stops game time until the player goes on or back to the menu.
class ScreenPauseGame : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    /// A pause that goes with its scene still holding time lets go of it.
    void OnDestroy() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    /// Game time as it was before the pause (full speed, or what a slow-down has reached meanwhile), and back to
    /// the screen that was paused.
    void Continue();
    /// Drops the level in play: the game's scene starts again at the start screen of the same level.
    void Menu();

    hearth::Handle<hearth::ui::Image> background;
    hearth::Handle<hearth::ui::RectTransform> arrowMenuImage;
    hearth::Handle<hearth::ui::RectTransform> arrowContinueImage;
    hearth::Handle<hearth::ui::RectTransform> _title;
    hearth::Handle<hearth::ui::Button> _menuButton;
    hearth::Handle<hearth::ui::Button> _continueButton;

private:
    dialogs::DialogParts Parts() const { return {background, _title, arrowMenuImage, arrowContinueImage}; }
    bool showing_ = false;
    GameTimeHold time_;
};

/// The exit confirmation, on the back key where the channel has no exit dialog of its own.
class ScreenExitGame : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void Show(bool immediately) override;
    /// Gives back the game time it found, or what a slow-down under it has reached meanwhile.
    void Hide(bool immediately) override;
    bool IsShowing() const override { return isShowing; }

    void Continue();
    /// Quits through the channel.
    void Exit();

    hearth::Handle<hearth::ui::Image> background;
    hearth::Handle<hearth::ui::RectTransform> arrowExitImage;
    hearth::Handle<hearth::ui::RectTransform> arrowContinueImage;
    hearth::Handle<hearth::ui::RectTransform> _title;
    hearth::Handle<hearth::ui::Button> _exitButton;
    hearth::Handle<hearth::ui::Button> _continueButton;
    float timeScale = 1.f;  ///< The game time scale it found.
    GameTimeHold time_;

    static inline bool isShowing = false;

private:
    dialogs::DialogParts Parts() const { return {background, _title, arrowExitImage, arrowContinueImage}; }
};

/// Test mode's tool panel: set the money and crystals, skip the level.
class ScreenTool : public hearth::Component, public IScreenElement {
public:
    /// Shown when an entry is not a whole number from 0 to 2147483647.
    static constexpr const char* INVALID_INPUT_KEY = "tool_invalid_input";

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return isShowing; }
    void OnClose() { Hide(false); }

    void OnSetMoney();
    void OnSetGems();
    void OnSkipCurrentStage();

    /// A whole number in the 32-bit range with an optional sign, spaces around allowed; none otherwise.
    static std::optional<int> ParseWholeNumber(std::string_view text);

    hearth::Handle<hearth::ui::Label> errMsg;
    hearth::Handle<hearth::ui::InputField> inputMoney;
    hearth::Handle<hearth::ui::InputField> inputGems;
    hearth::Handle<hearth::ui::Button> setMoneyButton;
    hearth::Handle<hearth::ui::Button> setGemsButton;
    hearth::Handle<hearth::ui::Button> skipButton;
    hearth::Handle<hearth::ui::Button> closeButton;

    static inline hearth::Handle<ScreenTool> inst;
    static inline bool isShowing = false;

private:
    /// The entry as a count, or the error message shown.
    std::optional<int> ReadCount(const hearth::Handle<hearth::ui::InputField>& input);
};
