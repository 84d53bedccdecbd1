/*
 * Runs the popup that pays out money earned while the player was away, either as it is or
 * multiplied after a video. Show brings the parts in one after another and only then opens the
 * video offer, whose result leads to Payout. Payout credits the money at once; the coins and the
 * running wallet number are only display, so cutting them short loses nothing. PayoutProcess sends
 * the coins and then hides the popup. UpdateMoneyCount has to set the amounts before the player
 * can collect them.
 */
#include "ui/screens/room/widget_offline_income.h"

#include "world/money/money_particle_part.h"
#include "world/money/widget_wallet.h"

#include "services/ads/ad.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/math/counting.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <array>
#include <cstdlib>

HEARTH_COMPONENT(WidgetOfflineIncome);

namespace {
constexpr float kStepSeconds = 0.3f;
constexpr float kLoadMsgRate = 0.75f;
constexpr float kCoinGap = 0.025f;
constexpr float kCoinDelayStep = 0.01f;
constexpr float kCountSeconds = 0.65f;
constexpr float kCountDelay = 0.5f;
constexpr float kAfterLastCoin = 1.f;

WidgetWallet* Wallet() { return UIScreens::Instance().GetElement<WidgetWallet>(); }
}  // namespace

// Puts a comma before each group of three digits counted from the right: 1234567 becomes
// "+1,234,567". The value is widened before its sign is dropped, because negating the lowest int
// would overflow.
std::string WidgetOfflineIncome::FormatAmount(int amount) {
    // Thousands separated by commas whatever the player's language, as the popup always showed them.
    std::string digits = std::to_string(amount < 0 ? -static_cast<long long>(amount) : amount);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The digits still to come decide the comma. With seven digits it falls before indexes 1
        // and 4, and the test on i keeps one from leading the text.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return std::string(amount < 0 ? "+-" : "+") + grouped;
}

void WidgetOfflineIncome::Describe(hearth::Fields& f) {
    f("adsMediator", adsMediator);
    f("_backgroundImage", _backgroundImage);
    f("_sheetImage", _sheetImage);
    f("_titlePart", _titlePart);
    f("_moneyBagPart", _moneyBagPart);
    f("_defaultMoneyCountText", _defaultMoneyCountText);
    f("_rewardMoneyCountText", _rewardMoneyCountText);
    f("_rewardMoneyBoost", _rewardMoneyBoost);
    f("_moneyImageTransform", _moneyImageTransform);
    f("_moneyRewardImageTransform", _moneyRewardImageTransform);
    f("_delayParticleMove", _delayParticleMove);
    f("_defaultMoneyParticlesCount", _defaultMoneyParticlesCount);
    f("_rewardMoneyParticlesCount", _rewardMoneyParticlesCount);
    f("coinTemplate", coinTemplate);
    f("_particleDurationMove", _particleDurationMove);
    f("_moneyTargetTransform", _moneyTargetTransform);
    f("_defaultMoneyCount", _defaultMoneyCount);
    f("_rewardMoneyCount", _rewardMoneyCount);
    f("_isSpawnMoneyProcess", _isSpawnMoneyProcess);
}

void WidgetOfflineIncome::UpdateMoneyCount(int defaultMoney) {
    _defaultMoneyCount = defaultMoney;
    // Multiplied in 64 bits and clamped, so a large amount stops at the int limit: 1,500,000,000
    // with a boost of 2 is held at 2,147,483,647 instead of overflowing.
    const long long boosted = static_cast<long long>(defaultMoney) * _rewardMoneyBoost;
    _rewardMoneyCount = static_cast<int>(std::clamp<long long>(boosted, INT_MIN, INT_MAX));
    if (_defaultMoneyCountText) _defaultMoneyCountText->SetText(FormatAmount(_defaultMoneyCount));
    if (_rewardMoneyCountText) _rewardMoneyCountText->SetText(FormatAmount(_rewardMoneyCount));
}

void WidgetOfflineIncome::Show(bool immediately) {
    Owner().SetAsLastSibling();
    // The offer stays disabled during the entrance; Showing opens it after the last step.
    if (adsMediator) adsMediator->Disable();
    // The coins' target is looked up again on each show. Without a wallet the previous target
    // stays.
    if (WidgetWallet* wallet = Wallet()) _moneyTargetTransform = wallet->MoneyImageTransform();
    ZQ::AD::OpenLoadMsg(kLoadMsgRate);
    if (immediately) {
        Owner().SetActive(true);
        return;
    }
    // Everything is made clear and small before the object is activated, so the finished popup
    // does not flash up before its entrance.
    SetEntrance(0.f);
    // A fade-out of the last hide left the groups clear.
    for (hearth::ui::CanvasGroup* group : FadingGroups()) group->alpha = 1.f;
    Owner().SetActive(true);
    showing_ = StartRoutine(Showing());
}

// Each step waits for the one before: dim, sheet, title and money bag at 0.3 seconds each, so the
// offer opens after about 1.2 seconds. A missing part is skipped along with its wait.
hearth::Routine WidgetOfflineIncome::Showing() {
    if (_backgroundImage) co_await hearth::ui::FadeAlpha(*_backgroundImage, 1.f, kStepSeconds);
    if (_sheetImage) co_await hearth::ui::FadeAlpha(*_sheetImage, 1.f, kStepSeconds);
    Brevano::AudioManager::PlaySfx(&Sounds::surpriseAppear);
    if (_titlePart) co_await _titlePart->Owner().Scale(1.f, kStepSeconds).Ease(hearth::Easing::OutBack);
    if (_moneyBagPart) co_await _moneyBagPart->Owner().Scale(1.f, kStepSeconds).Ease(hearth::Easing::OutBack);
    if (!adsMediator) co_return;
    adsMediator->ShowOffer(kOfferPlace);
    adsMediator->callbackResult = [this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); };
}

void WidgetOfflineIncome::Hide(bool immediately) {
    // Closes the message that Show opened.
    ZQ::AD::CloseLoadMsg();
    // The count may still run when the popup goes (it hides itself before the count's end): it jumps to its end,
    // so the wallet shows the credited total and the amounts read 0.
    if (walletCount_.IsActive()) walletCount_.Complete();
    if (immediately || !_backgroundImage) {
        Owner().SetActive(false);
        return;
    }
    // A hide while the popup still comes in ends its coming in: the dim and the sheet, whose pictures were still
    // fading in under texts already whole, are whole now and fade out with everything on them.
    StopRoutine(showing_);
    // Done after the routine is stopped, or its next step would start fading a part in again
    // during the fade-out.
    SetEntrance(1.f);
    // The fade can outlast this component, so its end works through a handle to the object.
    hearth::Handle<hearth::Object> self = OwnerHandle();
    // The groups are faded rather than the images, because a group's alpha also covers the texts
    // and buttons under it.
    const std::vector<hearth::ui::CanvasGroup*> groups = FadingGroups();
    if (groups.empty()) {
        Owner().SetActive(false);
        return;
    }
    // The sheet is the dim's sibling, not its child: it fades beside it, and the popup goes with the dim.
    for (std::size_t i = 1; i < groups.size(); ++i) hearth::ui::FadeAlpha(*groups[i], 0.f, kStepSeconds);
    hearth::ui::FadeAlpha(*groups.front(), 0.f, kStepSeconds).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

// Puts the parts at one end of the entrance, 0 for hidden and 1 for fully shown. Their tweens are
// killed first, or they would overwrite the values set here.
void WidgetOfflineIncome::SetEntrance(float shown) {
    for (hearth::ui::Image* image : {_backgroundImage.Get(), _sheetImage.Get()})
        if (image) {
            hearth::tween::Kill(hearth::TweenTarget(image));
            image->color = hearth::Color(1.f, 1.f, 1.f, shown);
        }
    for (hearth::ui::RectTransform* part : {_titlePart.Get(), _moneyBagPart.Get()})
        if (part) {
            hearth::tween::Kill(hearth::TweenTarget(&part->Owner()));
            part->Owner().SetLocalScale(shown);
        }
}

// The dim comes first in the list, and Hide relies on that to switch the popup off when the dim is
// gone. Without a group on the dim the list is empty even if the sheet has one, and Hide then
// closes at once.
std::vector<hearth::ui::CanvasGroup*> WidgetOfflineIncome::FadingGroups() const {
    std::vector<hearth::ui::CanvasGroup*> groups;
    hearth::ui::CanvasGroup* dim =
        _backgroundImage ? _backgroundImage->Owner().Get<hearth::ui::CanvasGroup>() : nullptr;
    if (!dim) return groups;
    groups.push_back(dim);
    if (_sheetImage)
        if (hearth::ui::CanvasGroup* sheet = _sheetImage->Owner().Get<hearth::ui::CanvasGroup>())
            groups.push_back(sheet);
    return groups;
}

void WidgetOfflineIncome::OnAgreeButtonClick() {
    Payout(_defaultMoneyCount, _moneyImageTransform, _defaultMoneyParticlesCount, false);
}

// Declining the video still pays the plain amount. An aborted video pays nothing and leaves the
// popup as it is.
void WidgetOfflineIncome::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    switch (result) {
        case AdsMediator::ResultMediator::NoThanks:
            OnAgreeButtonClick();
            break;
        case AdsMediator::ResultMediator::AdsDone:
            Payout(_rewardMoneyCount, _moneyRewardImageTransform, _rewardMoneyParticlesCount, true);
            break;
        case AdsMediator::ResultMediator::AdsAbort:
            break;
    }
}

void WidgetOfflineIncome::Payout(int amount, hearth::Handle<hearth::ui::RectTransform> start, int coins, bool boosted) {
    // The flag is set further down, before any coin leaves, so a second tap or a late video result
    // cannot pay again.
    if (_isSpawnMoneyProcess) return;
    // Called before the balance is read, so a change the callback makes to the money is included
    // in the starting value.
    if (OnRewardCollect) OnRewardCollect();
    PlayerData& player = PlayerData::Instance();
    const int before = player.money.Value();
    // Credited before any animation, with the sum held at the int limit. The wallet label catches
    // up later.
    player.money = SaturatingAdd(before, amount);
    _isSpawnMoneyProcess = true;
    if (adsMediator) adsMediator->Disable();
    VibrationInitiator::Instance().QuickVibrate();
    // At least one coin flies, since PayoutProcess always sends a last one.
    coins = std::max(1, coins);
    // Reported and counted here rather than after the coins leave: a popup hidden while they are still being sent
    // stops the flight, and must neither lose the report nor leave the wallet's label behind.
    QuibKit::trackSoftIncome(
        amount, before,
        boosted ? "soft_money_place_idle_game_ad_offline_collect" : "soft_money_place_idle_game_offline_collect");
    WidgetWallet* wallet = Wallet();
    hearth::Handle<hearth::ui::Label> label = wallet ? wallet->moneyCountText : hearth::Handle<hearth::ui::Label>{};
    // The same sum as the credited one, taken from the saved starting balance, so the label ends
    // on what this payout left.
    const int total = SaturatingAdd(before, amount);
    hearth::Handle<WidgetOfflineIncome> self(this);
    // With ten coins the last leaves after 0.225 seconds, the count starts at 0.725 and ends at
    // 1.375. The popup begins to hide at about 1.225, so Hide normally finishes the count.
    const float sending = kCoinGap * static_cast<float>(coins - 1);  // the last coin leaves then
    walletCount_ = hearth::tween::Value(static_cast<float>(before), static_cast<float>(total), kCountSeconds,
                                        [label](float value) {
                                            if (label) label->SetText(std::to_string(static_cast<int>(value)));
                                        })
                       .Delay(sending + kCountDelay)
                       .OnComplete([label, total, self] {
                           // The tween counts in floats, which are exact for whole numbers only up
                           // to 16,777,216, so the end writes the int total itself.
                           if (label) label->SetText(std::to_string(total));
                           if (self) self->UpdateMoneyCount(0);
                       });
    StartRoutine(PayoutProcess(start, coins));
}

void WidgetOfflineIncome::FlyCoin(hearth::ui::RectTransform* start, float delay, bool punch) {
    if (!coinTemplate) return;
    std::function<void()> arrived;
    // The wallet is looked up when the coin lands rather than when it leaves, so nothing is held
    // during the flight.
    if (punch)
        arrived = [] {
            if (WidgetWallet* wallet = Wallet()) wallet->MoneyPunch();
        };
    // Without a wallet target the coins fly to the popup's own position.
    const hearth::Vec3 to =
        _moneyTargetTransform ? MoneyParticlePart::CenterOf(*_moneyTargetTransform) : Owner().Position();
    MoneyParticlePart::Launch(*coinTemplate, OwnerHandle(), start, to, _particleDurationMove, _delayParticleMove, delay,
                              std::move(arrived), "The offline popup");
}

// Sends one coin every 0.025 seconds, each with a delay 0.01 seconds shorter than the one before,
// then waits a second and hides the popup. The flight time comes from the coin's particle effect
// if it has one.
hearth::Routine WidgetOfflineIncome::PayoutProcess(hearth::Handle<hearth::ui::RectTransform> start, int coins) {
    if (coinTemplate && coinTemplate->Source())
        if (const hearth::ParticleEffect* effect = coinTemplate->Source()->Get<hearth::ParticleEffect>())
            _particleDurationMove = effect->Settings().duration;
    // Stops one short of the count, because the last coin is sent below without a wallet punch. A
    // single coin skips the loop.
    for (int i = 0; i + 1 < coins; ++i) {
        FlyCoin(start.Get(), _delayParticleMove - kCoinDelayStep * static_cast<float>(i), true);
        co_await hearth::Wait(kCoinGap);
    }
    FlyCoin(start.Get(), _delayParticleMove - kCoinDelayStep * static_cast<float>(coins - 1), false);
    co_await hearth::Wait(kAfterLastCoin);
    Hide(false);
}
