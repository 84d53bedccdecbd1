/*
 * Runs one upgrade button: what it offers, whether it is open, and how it answers a tap.
 * SetButtonState picks the visible parts and then redraws through UpdateButtonVision, which
 * reopens or closes the button without animation using the frame list of the current state.
 * OpenButton and CloseButton share one routine handle, so a new change of shape first stops the
 * frame animation before it. A tap passes the tutorial test and reaches the click action after a
 * short wait. The object must be active before a state is set, or the state is dropped.
 */
#include "ui/screens/room/upgrade_button.h"

#include "services/ads/ad.h"

#include "core/saves/player_data.h"

#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

#include <string>

HEARTH_COMPONENT(UpgradeButton);

namespace {
constexpr const char* kRewardPlace = "level_up_vozu";
constexpr const char* kOfferReport = "ad_rewarded_room_item";
}  // namespace

void UpgradeButton::Describe(hearth::Fields& f) {
    // The base button's fields are described as well as the ones below.
    CustomButton::Describe(f);
    f("levelNumber", levelNumber);
    f("price", price);
    f("infoPanel", infoPanel);
    f("rewardInfo", rewardInfo);
    f("moneyInfo", moneyInfo);
    f("moneyIcon", moneyIcon);
    f("crystalsIcon", crystalsIcon);
    f("notEnoughMoneyText", notEnoughMoneyText);
    f("notEnoughCrystalsText", notEnoughCrystalsText);
    f("buyButtonSprites", buyButtonSprites);
    f("rewardButtonSprites", rewardButtonSprites);
    f("noMoneyButtonSprites", noMoneyButtonSprites);
    f("buyByCrystalsButtonSprites", buyByCrystalsButtonSprites);
    f("noCrystalsButtonSprites", noCrystalsButtonSprites);
    f("spritesChangeSpeed", spritesChangeSpeed);
    f("openedButton", openedButton);
    f("isOpened", isOpened);
    f("InTutorialFocus", InTutorialFocus);
    f("currentButtonState", currentButtonState);
}

void UpgradeButton::OnEnable() {
    CustomButton::OnEnable();
    // ShowNotice raises this alpha to 1, so enabling the button starts with the money notice
    // clear.
    if (notEnoughMoneyText) notEnoughMoneyText->alpha = 0.f;
}

void UpgradeButton::OnPointerClick(const hearth::ui::PointerEvent&) { OnClick(); }

void UpgradeButton::OnClick() {
    // No clickable test and no input lock here: the room's first tutorial decides which button may react.
    const PlayerData::Tutorals& flags = PlayerData::Instance().tutorials.Value();
    bool tutorialsDone =
        flags.isShowedIdleTableFocus && flags.isShowedIdleMoneyFocus && flags.isShowedIdleMoneyFocusExit;
    // Until all three flags are set, only a button with InTutorialFocus reacts; afterwards the
    // focus no longer matters.
    if (!tutorialsDone && !InTutorialFocus) return;
    StartRoutine(ClickLater());
}

hearth::Routine UpgradeButton::ClickLater() {
    // The action follows the tap by 0.07 seconds of real time.
    co_await hearth::WaitRealtime(0.07f);
    InvokeOnClickAction();
}

void UpgradeButton::SetActive(bool on) {
    SetEnabled(on);
    // The scale goes back to 1 before the object is activated, so the button does not appear at a
    // leftover size.
    if (on) Owner().SetLocalScale(1.f);
    Owner().SetActive(on);
}

void UpgradeButton::SetPrice(const std::string& text) {
    if (price) price->text = text;
}

void UpgradeButton::SetLevel(int level) {
    if (levelNumber) levelNumber->text = std::to_string(level);
}

void UpgradeButton::SetButtonState(ButtonState state, bool) {
    // An inactive button ignores the call and keeps its old state, so callers use SetActive(true)
    // first.
    if (!Owner().ActiveSelf()) return;
    currentButtonState = state;
    auto show = [](const hearth::Handle<hearth::Object>& part, bool on) {
        if (part) part->SetActive(on);
    };
    float alpha = 1.f;
    switch (state) {
        case ButtonState::Reward:
            show(rewardInfo, true);
            show(moneyInfo, false);
            break;
        case ButtonState::Money:
        case ButtonState::NoMoney:
            // Money and NoMoney share a layout and differ in the panel's alpha, 1 against 0.8, and
            // in their frame lists.
            alpha = state == ButtonState::Money ? 1.f : 0.8f;
            show(rewardInfo, false);
            show(moneyInfo, true);
            show(moneyIcon, true);
            show(crystalsIcon, false);
            break;
        case ButtonState::Crystals:
        case ButtonState::NoCrystals:
            alpha = state == ButtonState::Crystals ? 1.f : 0.8f;
            show(rewardInfo, false);
            show(moneyInfo, true);
            show(crystalsIcon, true);
            show(moneyIcon, false);
            break;
    }
    // Only the alpha is set here; whether the panel is active is decided by OpenButton or
    // CloseButton in the redraw that follows.
    if (infoPanel) infoPanel->alpha = alpha;
    UpdateButtonVision();
}

void UpgradeButton::UpdateButtonVision() {
    if (isOpened)
        OpenButton(true);
    else
        CloseButton(true);
    // A video offer without a ready video takes the whole button off the screen. Since
    // SetButtonState skips inactive objects, the button has to be activated again before it can
    // take another state.
    if (currentButtonState == ButtonState::Reward && !ZQ::AD::IsVideoReady(kRewardPlace)) SetActive(false);
}

const UpgradeButton::Frames& UpgradeButton::FramesOf(ButtonState state) const {
    switch (state) {
        case ButtonState::Reward:
            return rewardButtonSprites;
        case ButtonState::Money:
            return buyButtonSprites;
        case ButtonState::NoMoney:
            return noMoneyButtonSprites;
        case ButtonState::Crystals:
            return buyByCrystalsButtonSprites;
        case ButtonState::NoCrystals:
            return noCrystalsButtonSprites;
    }
    // Reached only by a value outside the enumerators, which gets the money frames.
    return buyButtonSprites;
}

void UpgradeButton::ShowFrame(const Frames& frames, std::size_t index) {
    // An index past the end leaves the current picture in place, so an empty frame list is
    // accepted here.
    if (buttonImage && index < frames.size()) buttonImage->sprite = frames[index];
}

void UpgradeButton::OpenButton(bool immediately) {
    isOpened = true;
    // The last sibling is drawn over the others, so an open button covers its neighbours.
    Owner().SetAsLastSibling();
    if (infoPanel) infoPanel->Owner().SetActive(true);
    const Frames& frames = FramesOf(currentButtonState);
    if (immediately) {
        StopRoutine(animation_);
        // The last frame is the open shape and frame 0 the closed one. On an empty list size() - 1
        // would wrap round to a huge index.
        if (!frames.empty()) ShowFrame(frames, frames.size() - 1);
    } else {
        AnimateButton(frames, false, true);
    }
    if (currentButtonState == ButtonState::Reward) QuibKit::trackRewardedOffer(kOfferReport);
}

void UpgradeButton::CloseButton(bool immediately) {
    isOpened = false;
    if (infoPanel) infoPanel->Owner().SetActive(false);
    const Frames& frames = FramesOf(currentButtonState);
    if (immediately) {
        StopRoutine(animation_);
        ShowFrame(frames, 0);
    } else {
        AnimateButton(frames, true, false);
    }
}

void UpgradeButton::AnimateButton(const Frames& frames, bool reverse, bool punch) {
    StopRoutine(animation_);
    // The old animation is stopped even when no new one may start, as on an inactive or disabled
    // button.
    if (!Owner().ActiveInHierarchy() || !Enabled()) return;
    if (punch && buttonImage) {
        hearth::Object& image = buttonImage->Owner();
        // The scale returns to 1 before the punch, otherwise quick taps would punch from an
        // already stretched picture.
        hearth::tween::Kill(image.Self());
        image.SetLocalScale(1.f);
        image.PunchScale({0.1f, 0.1f, 0.f}, 0.5f, 0, 1.f).Ease(hearth::Easing::OutFlash);
    }
    // The routine keeps a pointer to the list across its waits, so the list must outlive it. Those
    // from FramesOf do, being members of this button.
    animation_ = StartRoutine(Animating(&frames, reverse));
}

hearth::Routine UpgradeButton::Animating(const Frames* frames, bool reverse) {
    const std::size_t n = frames->size();
    if (n == 0) co_return;
    // The speed is in frames per second: 30 gives a step of about 0.033 seconds. Zero or less
    // gives a step of 0 instead of a division by zero.
    const float step = spritesChangeSpeed > 0.f ? 1.f / spritesChangeSpeed : 0.f;
    if (!reverse) {
        // Opening starts at frame 1, as the closed button already shows frame 0.
        for (std::size_t i = 1; i < n; ++i) {
            ShowFrame(*frames, i);
            co_await hearth::WaitRealtime(step);
        }
    } else {
        // The index is unsigned, so it is tested before it is lowered: three frames show 2, 1, 0
        // and the loop ends without wrapping.
        for (std::size_t i = n; i-- > 0;) {
            ShowFrame(*frames, i);
            co_await hearth::WaitRealtime(step);
        }
    }
}

// Puts the notice at full alpha at height 70 and lifts it to 110 in 0.7 seconds. The fade waits
// 0.4 seconds and takes 0.5, so the notice is gone after about 0.9 seconds.
void UpgradeButton::ShowNotice(hearth::ui::CanvasGroup* notice) {
    if (!notice) return;
    notice->alpha = 1.f;
    hearth::ui::RectTransform* rect = notice->Owner().Get<hearth::ui::RectTransform>();
    NEMMovetweener.Kill();
    if (rect) {
        rect->SetAnchoredPosition({0.f, 70.f});
        hearth::Handle<hearth::ui::RectTransform> moved(rect);
        NEMMovetweener = hearth::tween::Value(70.f, 110.f, 0.7f, [moved](float y) {
                             if (moved) moved->SetAnchoredPosition({0.f, y});
                         }).Target(hearth::TweenTarget(rect));
    }
    NEMAlphatweener.Kill();
    NEMAlphatweener = hearth::ui::FadeAlpha(*notice, 0.f, 0.5f).Delay(0.4f);
}

void UpgradeButton::ShowNotEnoughMoney() { ShowNotice(notEnoughMoneyText.Get()); }

void UpgradeButton::ShowNotEnoughCrystals() { ShowNotice(notEnoughCrystalsText.Get()); }
