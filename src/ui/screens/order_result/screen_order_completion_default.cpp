/*
 * Prices the usual result offer and pays out according to the player's answer. PriceOffer derives
 * the video money from the base money, UpdateMoneyAward recomputes both when extra money joins,
 * and each ends by refreshing the labels. OpenOffer then routes the offer's answer to
 * OnAdsMediatorCallback, which starts a payout or leaves the offer open.
 */
#include "ui/screens/order_result/screen_order_completion_default.h"

#include "ui/ads/ads_mediator.h"

#include "services/ads/ad.h"

#include "core/math/counting.h"
#include "core/saves/player_data.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <climits>
#include <string>

HEARTH_COMPONENT(ScreenOrderCompletionDefault);

namespace {
HEARTH_STATIC_RESET([] {
    ScreenOrderCompletionDefault::badResultBorder = 50.f;
    ScreenOrderCompletionDefault::defaultResultBorder = 70.f;
});

// Multiplies in 64 bits and clamps to the int range: 3 times 1,000,000,000 gives 2,147,483,647
// instead of wrapping.
int Times(long long factor, int amount) {
    return static_cast<int>(std::clamp<long long>(factor * amount, INT32_MIN, INT32_MAX));
}
}  // namespace

void ScreenOrderCompletionDefault::Describe(hearth::Fields& f) {
    OrderCompletionVariant::Describe(f);
    f("adsMediator", adsMediator);
    f("moneyCountText", moneyCountText);
    f("moneyRewardCountText", moneyRewardCountText);
    f("adsRewardFactor", adsRewardFactor);
    f("adsBonusRewardFactor", adsBonusRewardFactor);
}

OfferMediator* ScreenOrderCompletionDefault::Offer() const { return adsMediator.Get(); }

void ScreenOrderCompletionDefault::UpdateMoneyAward(int additionalMoney) {
    moneyBoost = SaturatingAdd(moneyBoost, additionalMoney);
    moneyRewardBoost = Times(3, moneyBoost);
    ShowMoney();
}

// Stores the factor and shows it, so 1.5 reads "+50%"; the money itself changes when PriceOffer
// next runs.
void ScreenOrderCompletionDefault::BoostedByPlate(float boostValue) {
    _boostByPlateValue = boostValue;
    _isBoostedByPlatePhase = true;
    if (_boostByPlateText)
        _boostByPlateText->SetText("+" + std::to_string(static_cast<int>((boostValue - 1.f) * 100.f)) + "%");
}

void ScreenOrderCompletionDefault::PriceOffer(bool bonusLevel) {
    moneyRewardBoost = Times(bonusLevel ? adsBonusRewardFactor : adsRewardFactor, moneyBoost);
    if (xText) xText->key = "order_result_triple";
    if (_isBoostedByPlatePhase) {
        // The video money was taken from the unboosted base, so the plate counts once in each
        // amount. With base 75, ad factor 3 and plate 1.5, the base becomes 112 and the video
        // money goes from 225 to 337.
        moneyBoost = WholePart(_boostByPlateValue, moneyBoost);
        moneyRewardBoost = WholePart(_boostByPlateValue, moneyRewardBoost);
        hearth::log::Info("money BOOSTED: {}", moneyBoost);
        hearth::log::Info("moneyReward BOOSTED: {}", moneyRewardBoost);
    }
    ShowMoney();
}

void ScreenOrderCompletionDefault::ShowMoney() {
    if (moneyRewardCountText) moneyRewardCountText->SetText("+" + std::to_string(moneyRewardBoost));
    if (moneyCountText) moneyCountText->SetText(std::to_string(moneyBoost));
}

void ScreenOrderCompletionDefault::OpenOffer() {
    adsMediator->ShowOffer(kOfferPlace);
    // The callback holds a handle rather than a raw pointer, so an answer arriving after this
    // component is gone is dropped.
    hearth::Handle<ScreenOrderCompletionDefault> self(this);
    adsMediator->callbackResult = [self](AdsMediator::ResultMediator result) {
        if (self) self->OnAdsMediatorCallback(static_cast<int>(result));
    };
}

void ScreenOrderCompletionDefault::OnAdsMediatorCallback(int result) {
    // Once a payout has started, later answers are ignored; an abort starts none, so a following
    // answer still counts.
    if (Resolved()) return;
    switch (static_cast<AdsMediator::ResultMediator>(result)) {
        case AdsMediator::ResultMediator::NoThanks:
            PayBase();
            ZQ::AD::OpenPlaqueByLevel(kWinInterstitial, PlayerData::Instance().level.Value());
            break;
        case AdsMediator::ResultMediator::AdsDone:
            PayAd();
            break;
        case AdsMediator::ResultMediator::AdsAbort:
            break;  // the offer stays open
    }
}
