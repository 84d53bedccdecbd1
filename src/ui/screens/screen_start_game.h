#pragma once
// The screen between levels. It offers the one start-level button that fits the next order (or, on a reward level
// not yet paid for, a video that unlocks it), the room and shop buttons, the settings and, in test mode, the tool
// panel. The start buttons stand on the counter: they follow a point of the camera rig.
//
// At player level 5 it shows the room button once, alone in a dimmed screen: the room tutorial's first step. The dim
// lets touches through, so the level can still be started from beneath it.

#include "ui/ads/ads_mediator.h"

#include "core/screens/custom_button.h"
#include "core/screens/display_key.h"
#include "core/screens/screen_element.h"

#include "platform/math/types.h"
#include "platform/motion/curve.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <string>

class ScreenSetting;

class ScreenStartGame : public hearth::Component, public IScreenElement, public IDisplayKey {
public:
    /// The label that leads the built-in support text; the address after it is a setting (ZQ::GameCtrl).
    static constexpr const char* SUPPORT_LABEL_TEXT_KEY = "start_support_mail";

    void Describe(hearth::Fields& fields) override;
    /// Wires the buttons and the settings row once, the first time the screen is active.
    void Start() override;
    /// Keeps the start buttons on the counter.
    void Update() override;
    /// Ends the room-button focus, if one runs.
    void OnDisable() override;

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override;

    /// Offers the reward gate or the start button of the level's order, and the room button from level 5.
    void SetUpButtons();
    /// The start buttons' action: the level's HUD, then the level.
    void OnTapToStart();
    /// Opens the idle room; the level runtime calls it too, also while the screen is hidden.
    void OnUpgradeRoom();
    void OnInventory();
    void onClickToolButton();
    void OnPrivacy();
    /// Opens the settings dialog.
    void OnSettings();
    void StartFocusOnIdleTutorial();

    hearth::Color ClosedKeyColor() const override { return _closedDisplayKeyColor; }
    void ClosedKeyColor(hearth::Color color) override { _closedDisplayKeyColor = color; }
    hearth::Handle<::WidgetKeyProgress> WidgetKeyProgress() const override { return keyWidget_; }
    void WidgetKeyProgress(hearth::Handle<::WidgetKeyProgress> widget) override { keyWidget_ = widget; }
    hearth::ui::RectTransform* KeysTargetTransform() const override { return keyStashTargetTransform.Get(); }
    void KeysTargetTransform(hearth::ui::RectTransform* rect) override { keyStashTargetTransform = rect; }

    hearth::Handle<hearth::ui::Button> toolButton, settingsButton, soundButton, vibrationButton, privacyButton,
        VivoEmailButton;
    hearth::Handle<ScreenSetting> settingWin;
    hearth::Handle<CustomButton> upgradeRoomButton;
    hearth::Handle<hearth::Object> roomUpgradeNotification;  ///< The badge over the room button.
    hearth::Handle<CustomButton> inventoryButton;
    hearth::Handle<CustomButton> rollButton, sliceButton, noodlesButton, nigiriButton;
    hearth::Handle<AdsMediator> rewardButton;   ///< The reward level's video offer.
    hearth::Handle<hearth::Object> vipPlashke;  ///< The reward level's badge.
    hearth::Handle<hearth::ui::RectTransform> startButtonsParent;
    hearth::Handle<hearth::ui::RectTransform> settings;  ///< The top row, slid in when the screen shows.
    hearth::Handle<hearth::ui::Image> soundButtonOff, vibrationButtonOff;

    hearth::Handle<hearth::ui::Image> _toturialBackground;
    hearth::Handle<hearth::ui::CanvasGroup> _toturialInfoGroup;
    hearth::Color _targetBackgroundColor{0.f, 0.f, 0.f, 0.6f};
    hearth::Curve _toturialShowCurve;
    float _toturialShowDuration = 1.f;                                ///< Game seconds.
    hearth::Handle<hearth::ui::RectTransform> _startButtonTransform;  ///< The room button's own parent.
    hearth::Handle<hearth::ui::RectTransform> _targetFocusTransform;  ///< Holds it during the focus.

    bool isSettingsOpened = false;
    bool isInSettingsAnimation = false;
    hearth::Handle<hearth::ui::RectTransform> keyStashTargetTransform;
    hearth::Color _closedDisplayKeyColor{1.f};
    bool isShowingToturial = false;
    int _startSiblingIndex = 0;
    bool showVivoEmail = false;

private:
    void WireOnce();
    void OnRewardResult(AdsMediator::ResultMediator result);
    void SlideSettings(float x, float seconds);
    hearth::Routine ShowHutuiLater();
    hearth::Routine FocusOnRoomButton();

    bool wired_ = false;
    hearth::Handle<::WidgetKeyProgress> keyWidget_;
};
