/*
 * Adds to the plain custom button a payment state, an open or closed shape and short notices. The
 * state selects one of five frame lists, isOpened selects which end of that list is shown, and
 * UpdateButtonVision redraws from the two together.
 */
#pragma once
// The floating button over a room item: closed it shows the next level, its price and what it is paid with; a tap
// slides it open to its buy button.

#include "core/screens/custom_button.h"

#include "platform/motion/tween.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

#include <memory>
#include <string>
#include <vector>

// The tap on this button and the purchase are separate: openedButton is a button of its own,
// handed out by OpenedButton.
class UpgradeButton : public CustomButton {
public:
    enum class ButtonState { Reward = 0, Money = 1, NoMoney = 2, Crystals = 3, NoCrystals = 4 };
    using Frames = std::vector<std::shared_ptr<hearth::ui::Sprite>>;

    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void OnPointerClick(const hearth::ui::PointerEvent& event) override;
    void OnClick() override;

    void SetActive(bool on);
    void SetPrice(const std::string& text);
    void SetLevel(int level);
    // Ignored while the object is inactive. The redraw is done without animation whatever the
    // second argument says.
    void SetButtonState(ButtonState state, bool immediately);
    void OpenButton(bool immediately);
    void CloseButton(bool immediately);
    void UpdateButtonVision();
    // The frame list is read until the animation ends, so pass one that lives as long as the
    // button, never a temporary.
    void AnimateButton(const Frames& frames, bool reverse, bool punch);
    void ShowNotEnoughMoney();
    void ShowNotEnoughCrystals();

    CustomButton* OpenedButton() const { return openedButton.Get(); }
    bool IsOpened() const { return isOpened; }
    const Frames& FramesOf(ButtonState state) const;

    hearth::Handle<hearth::ui::Label> levelNumber, price;
    hearth::Handle<hearth::ui::CanvasGroup> infoPanel;
    hearth::Handle<hearth::Object> rewardInfo, moneyInfo, moneyIcon, crystalsIcon;
    hearth::Handle<hearth::ui::CanvasGroup> notEnoughMoneyText, notEnoughCrystalsText;
    Frames buyButtonSprites, rewardButtonSprites, noMoneyButtonSprites, buyByCrystalsButtonSprites,
        noCrystalsButtonSprites;
    // Frames per second of the opening and closing animation.
    float spritesChangeSpeed = 30.f;
    hearth::Handle<CustomButton> openedButton;
    bool isOpened = false;
    // Lets this button react to taps while the room's first tutorial is unfinished.
    bool InTutorialFocus = false;
    ButtonState currentButtonState = ButtonState::Money;
    hearth::TweenHandle NEMMovetweener, NEMAlphatweener;

private:
    hearth::Routine Animating(const Frames* frames, bool reverse);
    hearth::Routine ClickLater();
    void ShowFrame(const Frames& frames, std::size_t index);
    void ShowNotice(hearth::ui::CanvasGroup* notice);
    hearth::RoutineHandle animation_;
};
