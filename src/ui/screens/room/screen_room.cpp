/*
 * Runs the idle room's screen: coin flights into the wallet, money signs over guests, a video
 * offer for money and the tap hint. A flight is only a picture of money already credited; its
 * routine launches the coins, counts the wallet label up and then runs the waiting actions. One
 * flight runs at a time, and requests made meanwhile just add their action to flightActions_. Hide
 * cuts a flight short but still runs those actions. While the hint is up, the screen sits higher
 * among its siblings, and raised_ remembers that it must go back.
 */
#include "ui/screens/room/screen_room.h"

#include "ui/screens/present/screen_idle_present.h"
#include "ui/screens/room/idle_money_label.h"
#include "ui/screens/room/screen_kitchen_unlocked.h"
#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/math/counting.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

HEARTH_COMPONENT(ScreenRoom);

namespace {
constexpr float kCoinGap = 0.025f;
constexpr float kCoinDelayStep = 0.01f;
constexpr float kAfterLastCoin = 1.f;
constexpr float kCountSeconds = 0.65f;
constexpr float kCountDelay = 0.5f;
constexpr float kPointSignHeight = 2.f;
constexpr float kTutorialFade = 0.3f;

// Looked up at each use and possibly null, so each caller checks it.
WidgetWallet* Wallet() { return UIScreens::Instance().GetElement<WidgetWallet>(); }
}  // namespace

void ScreenRoom::Describe(hearth::Fields& f) {
    f("backButton", backButton);
    f("buttonsView", buttonsView);
    f("backgroundButton", backgroundButton);
    f("collectButton", collectButton);
    f("_adsMeadiator", _adsMeadiator);
    f("_rewardMoneyCountText", _rewardMoneyCountText);
    f("_rewardMoneyCount", _rewardMoneyCount);
    f("moneyLabelTemplate", moneyLabelTemplate);
    f("coinTemplate", coinTemplate);
    f("_moneyPartsCount", _moneyPartsCount);
    f("_moneyImageTransform", _moneyImageTransform);
    f("_delayParticleMove", _delayParticleMove);
    f("_particleDurationMove", _particleDurationMove);
    f("_moneyTargetTransform", _moneyTargetTransform);
    f("_cityButton", _cityButton);
    f("_worldTutorial", _worldTutorial);
    f("_isSpawnMoneyProcess", _isSpawnMoneyProcess);
    f("_startSiblingIndex", _startSiblingIndex);
}

void ScreenRoom::Start() {
    if (WidgetWallet* wallet = Wallet()) _moneyTargetTransform = wallet->MoneyImageTransform();
}

void ScreenRoom::Show(bool) {
    Owner().SetActive(true);
    // A hint still up from an earlier visit lifts the screen again; hidden, it gave its place back.
    if (_worldTutorial && _worldTutorial->Owner().ActiveSelf()) RaiseForTutorial();
    _isSpawnMoneyProcess = false;
    // The offer stays off until ActivateRewardButton opens it with a current amount.
    if (_adsMeadiator) _adsMeadiator->Disable();
}

void ScreenRoom::Hide(bool) {
    // A flight cut short by the hide still ends: its money is in, so its buttons must not stay dead or blocked. Its
    // actions run once the screen is off, so that they offer nothing on a screen that is gone.
    Owner().SetActive(false);
    LowerAfterTutorial();
    FinishFlight();
}

void ScreenRoom::SetButtonsClickable(bool clickable) {
    for (CustomButton* button : {static_cast<CustomButton*>(collectButton.Get()), backButton.Get(), _cityButton.Get()})
        if (button) button->IsClickable(clickable);
}

// Reads the amount from the config for each new offer and keeps it in _rewardMoneyCount. The label
// and the later credit use that same number, so the player gets what was shown even if the config
// changes during the video.
void ScreenRoom::ActivateRewardButton() {
    _rewardMoneyCount = QuibKit::gameConfig().ads_reward_idle_count_additve_money;
    if (_rewardMoneyCountText) _rewardMoneyCountText->SetText(fmt::format("+{}", _rewardMoneyCount));
    if (!_adsMeadiator) return;
    _adsMeadiator->ShowOffer(kOfferPlace);
    _adsMeadiator->callbackResult = [this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); };
}

void ScreenRoom::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    if (result != AdsMediator::ResultMediator::AdsDone) return;
    PlayerData& player = PlayerData::Instance();
    // The money is credited before the flight starts, so a hidden screen or a flight cut short
    // costs the player nothing.
    player.money = SaturatingAdd(player.money.Value(), _rewardMoneyCount);
    if (!_moneyImageTransform) {
        ActivateRewardButton();
        return;
    }
    StartSpawnMoneyProcess(_rewardMoneyCount, *_moneyImageTransform, _moneyPartsCount, [this] {
        // The next offer waits for the end of the flight. The check is needed because this action
        // also runs when Hide cuts the flight short, and then no offer may open.
        if (IsShowing()) ActivateRewardButton();
    });
}

void ScreenRoom::SpawnMoney(int moneyCount, std::function<void()> action) {
    if (!_moneyImageTransform) {
        hearth::log::Error("The room screen has no point for its coins to start from");
        // The action runs even though no coin can fly, so a caller that waits for it is not left
        // hanging.
        if (action) action();
        return;
    }
    StartSpawnMoneyProcess(moneyCount, *_moneyImageTransform, _moneyPartsCount, std::move(action));
}

// The action runs in each case, only at a different time: at once on an inactive screen, after the
// current flight if one is running, or after the flight started here. It must therefore not assume
// that coins were shown for it.
void ScreenRoom::StartSpawnMoneyProcess(int money, hearth::ui::RectTransform& spawnPoint, unsigned coins,
                                        std::function<void()> action) {
    if (!Owner().ActiveInHierarchy()) {
        // A switched-off screen starts no routine, so nothing would fly nor run the action: run it now (a video's
        // reward can come back after the room has gone).
        if (action) action();
        return;
    }
    if (_isSpawnMoneyProcess) {
        // The caller credited the money before asking: its action still runs, after the running flight.
        if (action) flightActions_.push_back(std::move(action));
        return;
    }
    _isSpawnMoneyProcess = true;
    flightActions_.clear();
    if (action) flightActions_.push_back(std::move(action));
    VibrationInitiator::Instance().QuickVibrate();
    flight_ = StartRoutine(
        SpawnMoneyProcess(money, hearth::Handle<hearth::ui::RectTransform>(&spawnPoint), std::max(1u, coins)));
}

void ScreenRoom::FlyCoin(hearth::ui::RectTransform* spawnPoint, float delay, bool punch) {
    if (!coinTemplate) return;
    std::function<void()> arrived;
    if (punch)
        arrived = [] {
            if (WidgetWallet* wallet = Wallet()) wallet->MoneyPunch();
        };
    // Without a wallet target the coins fly to this screen's own position.
    const hearth::Vec3 to =
        _moneyTargetTransform ? MoneyParticlePart::CenterOf(*_moneyTargetTransform) : Owner().Position();
    MoneyParticlePart::Launch(*coinTemplate, OwnerHandle(), spawnPoint, to, _particleDurationMove, _delayParticleMove,
                              delay, std::move(arrived), "The room screen");
}

hearth::Routine ScreenRoom::SpawnMoneyProcess(int money, hearth::Handle<hearth::ui::RectTransform> spawnPoint,
                                              unsigned coins) {
    // The duration set in the coin's particle effect replaces _particleDurationMove, whose
    // described value counts only when the template has no such effect.
    if (coinTemplate && coinTemplate->Source())
        if (const hearth::ParticleEffect* effect = coinTemplate->Source()->Get<hearth::ParticleEffect>())
            _particleDurationMove = effect->Settings().duration;
    // Launches all coins but the last, 0.025 s apart: with 10 coins, nine leave here and the tenth
    // after the loop. The delay handed to each shrinks by 0.01 s, so with _delayParticleMove at
    // 0.5 the fourth coin (i = 3) gets 0.47.
    for (unsigned i = 0; i + 1 < coins; ++i) {
        FlyCoin(spawnPoint.Get(), _delayParticleMove - kCoinDelayStep * static_cast<float>(i), true);
        co_await hearth::Wait(kCoinGap);
    }
    UpdateMoneyWidgetField(money, kCountSeconds, kCountDelay);
    FlyCoin(spawnPoint.Get(), _delayParticleMove - kCoinDelayStep * static_cast<float>(coins - 1), false);
    // The count started above ends after 0.5 + 0.65 = 1.15 s, so the actions run about 0.15 s
    // before the label reaches its total.
    co_await hearth::Wait(kAfterLastCoin);
    // The flag is lowered and the queue emptied before the actions run. An action may then start a
    // new flight, and its own action goes into a fresh list instead of the one being looped over.
    _isSpawnMoneyProcess = false;
    std::vector<std::function<void()>> actions = std::move(flightActions_);
    flightActions_.clear();
    for (std::function<void()>& action : actions)
        if (action) action();
}

// Ends a running flight at once. The routine is stopped first so that it cannot run the same
// actions again, and the count is killed so that it does not write over the refreshed wallet. Hide
// has switched the screen off by now, so an action that asks for another flight gets its own
// action run immediately.
void ScreenRoom::FinishFlight() {
    if (!_isSpawnMoneyProcess) return;
    StopRoutine(flight_);
    _isSpawnMoneyProcess = false;
    if (walletCount_.IsActive()) walletCount_.Kill();
    if (WidgetWallet* wallet = Wallet()) wallet->UpdateCounter(false);
    std::vector<std::function<void()>> actions = std::move(flightActions_);
    flightActions_.clear();
    for (std::function<void()>& action : actions)
        if (action) action();
}

void ScreenRoom::UpdateMoneyWidgetField(int money, float duration, float delay) {
    WidgetWallet* wallet = Wallet();
    hearth::Handle<hearth::ui::Label> label = wallet ? wallet->moneyCountText : hearth::Handle<hearth::ui::Label>{};
    if (!label) return;
    const int total = PlayerData::Instance().money.Value();
    // The total already holds the new money, so the start is worked back from it: with 150 saved
    // after a reward of 50, the label counts from 100 to 150.
    const int from = SaturatingAdd(total, -money);
    walletCount_ = hearth::tween::Value(static_cast<float>(from), static_cast<float>(total), duration,
                                        [label](float value) {
                                            if (label) label->SetText(std::to_string(static_cast<int>(value)));
                                        })
                       .Target(label)
                       .Delay(delay)
                       .OnComplete([label, total] {
                           // Writes the exact total at the end: the tween runs in float, which
                           // cannot hold every whole number above 16,777,216.
                           if (label) label->SetText(std::to_string(total));
                       });
}

// Puts a sign over a guest and activates it, so it follows the guest. It is placed here first with
// the template's own height, which FollowTarget goes on using.
void ScreenRoom::ShowMoney(hearth::Object& guest) {
    if (!moneyLabelTemplate) return;
    hearth::Handle<hearth::Object> made = moneyLabelTemplate->Instantiate(OwnerHandle());
    IdleRoom::Money* sign = made ? made->Get<IdleRoom::Money>() : nullptr;
    if (!sign) return;
    if (hearth::ui::RectTransform* rect = made->Get<hearth::ui::RectTransform>())
        CallculatePosition(*rect, guest, sign->heightOverTarget);
    sign->Activate(guest.Self());
    sign->SetMoneyCount(0.f);
}

// Marks a fixed point: the sign is not activated, so it keeps the screen position worked out here
// even if the camera moves. It uses a height of 2 instead of the template's own.
void ScreenRoom::ShowMoney(hearth::Object& point, float count) {
    if (!moneyLabelTemplate) return;
    hearth::Handle<hearth::Object> made = moneyLabelTemplate->Instantiate(OwnerHandle());
    IdleRoom::Money* sign = made ? made->Get<IdleRoom::Money>() : nullptr;
    if (!sign) return;
    if (hearth::ui::RectTransform* rect = made->Get<hearth::ui::RectTransform>())
        CallculatePosition(*rect, point, kPointSignHeight);
    sign->SetMoneyCount(count);
}

void ScreenRoom::CallculatePosition(hearth::ui::RectTransform& label, hearth::Object& target, float height) {
    // The height is added in world space before the projection, so its size on screen depends on
    // the camera. When the camera gives no spot, the label stays where it was.
    if (std::optional<Eye::ScreenSpot> spot =
            Eye::Instance().ScreenSpotOf(target.Position() + hearth::Vec3(0.f, height, 0.f)))
        label.SetScreenPosition(spot->point);
}

void ScreenRoom::StartWorldTutorial() {
    if (!_worldTutorial) return;
    // Made transparent before it is switched on, so the hint does not flash at full strength
    // before its fade.
    _worldTutorial->alpha = 0.f;
    _worldTutorial->Owner().SetActive(true);
    hearth::ui::FadeAlpha(*_worldTutorial, 1.f, kTutorialFade);
    RaiseForTutorial();
}

void ScreenRoom::RaiseForTutorial() {
    // A second raise would store the raised index as the starting one, and the screen could never
    // return to its place. Without a parent there are no siblings to move among.
    if (raised_ || !Owner().Parent()) return;
    raised_ = true;
    _startSiblingIndex = Owner().SiblingIndex();
    // Over the widgets, so the hint reads, but under the popups that open over the room: the screen's drag
    // background would take their taps.
    UIScreens& screens = UIScreens::Instance();
    // Becomes the lowest index among the popups that stand above this screen, or stays -1 when
    // there are none. Popups under another parent are left out, since their indices belong to a
    // different list.
    int below = -1;
    auto under = [&](hearth::Component* popup) {
        if (!popup || popup->Owner().Parent() != Owner().Parent()) return;
        const int index = popup->Owner().SiblingIndex();
        if (index > _startSiblingIndex && (below < 0 || index < below)) below = index;
    };
    under(screens.GetElement<ScreenIdlePresent>());
    under(screens.GetElement<ScreenKitchenUnlocked>());
    if (below < 0)
        Owner().SetAsLastSibling();
    else
        Owner().SetSiblingIndex(below - 1);  // counted once this screen is out of the list: just under the popup
}

void ScreenRoom::LowerAfterTutorial() {
    // Both Hide and HideWorldTutorial call this, so the second call must do nothing; otherwise it
    // would force an old index on a screen that has since been moved.
    if (!raised_) return;
    raised_ = false;
    Owner().SetSiblingIndex(_startSiblingIndex);
}

void ScreenRoom::HideWorldTutorial(bool immediately) {
    // A hint that is not up is not marked as seen, so calling this early does not use it up.
    if (!_worldTutorial || !_worldTutorial->Owner().ActiveSelf()) return;
    LowerAfterTutorial();
    PlayerData& player = PlayerData::Instance();
    // Saved when the hint is dismissed, before its fade ends. Hiding the whole screen does not
    // come through here, which is why Show may find the hint still up and raise the screen again.
    player.tutorials.Value().isShowedTapWorld = true;
    player.tutorials.Save();
    hearth::Handle<hearth::ui::CanvasGroup> panel = _worldTutorial;
    // Stops the fade-in if the player dismisses the hint within its first 0.3 s, so the two fades
    // do not compete for the alpha.
    hearth::tween::Kill(hearth::TweenTarget(panel.Get()));
    if (immediately) {
        panel->Owner().SetActive(false);
        return;
    }
    hearth::ui::FadeAlpha(*panel, 0.f, kTutorialFade).OnComplete([panel] {
        if (panel) panel->Owner().SetActive(false);
    });
}
