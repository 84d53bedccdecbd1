#include "ui/screens/order_result/screen_order_completion_varlo.h"

#include "ui/ads/ads_mediator_varlo.h"
#include "ui/widgets/widget_bonus_scale.h"

#include "services/ads/ad.h"

#include "core/math/counting.h"
#include "core/saves/player_data.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <climits>
#include <string>

HEARTH_COMPONENT(ScreenOrderCompletionVarlo);

namespace {
HEARTH_STATIC_RESET([] {
    ScreenOrderCompletionVarlo::badResultBorder = 50.f;
    ScreenOrderCompletionVarlo::defaultResultBorder = 70.f;
});
}  // namespace

void ScreenOrderCompletionVarlo::Describe(hearth::Fields& f) {
    OrderCompletionVariant::Describe(f);
    f("adsMediator", adsMediator);
    f("bonusScale", bonusScale);
    f("moneyCount", moneyCount);
    f("moneyBoostedCount", moneyBoostedCount);
}

OfferMediator* ScreenOrderCompletionVarlo::Offer() const { return adsMediator.Get(); }

void ScreenOrderCompletionVarlo::PriceByField() {
    const int field = bonusScale ? bonusScale->GetCurrentFieldValue() : 1;
    currentMoneyBoostedCount =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(field) * moneyBoost, INT32_MIN, INT32_MAX));
    moneyRewardBoost = currentMoneyBoostedCount;
}

void ScreenOrderCompletionVarlo::Update() {
    // Once the payout has started its amount holds: the wallet counts it and the payment saves it.
    if (Resolved()) return;
    PriceByField();
    ShowMoney();
}

void ScreenOrderCompletionVarlo::BeforeResults() {
    if (bonusScale) bonusScale->Hide(true);
    // The widget asks for a video whenever it has a place, and on finding one brings the scale in: not before the
    // smiles are in and the offer opens.
    if (adsMediator) adsMediator->SetKey("");
}

void ScreenOrderCompletionVarlo::PriceOffer(bool) {
    if (xText) {
        xText->key.clear();  // the caption stands as it is, in every language
        xText->SetText("x3");
    }
    if (_isBoostedByPlatePhase) {
        moneyBoost = WholePart(_boostByPlateValue, moneyBoost);
        hearth::log::Info("money BOOSTED: {}", moneyBoost);
    }
    // The plate is in the base already, so the field multiplies it once.
    PriceByField();
    if (_isBoostedByPlatePhase) hearth::log::Info("moneyReward BOOSTED: {}", moneyRewardBoost);
    ShowMoney();
}

void ScreenOrderCompletionVarlo::ShowMoney() {
    if (moneyCount) moneyCount->SetText(std::to_string(moneyBoost));
    if (moneyBoostedCount) moneyBoostedCount->SetText(std::to_string(moneyRewardBoost));
}

void ScreenOrderCompletionVarlo::UpdateMoneyAward(int additionalMoney) {
    moneyBoost = SaturatingAdd(moneyBoost, additionalMoney);
    if (moneyCount) moneyCount->SetText(std::to_string(moneyBoost));
}

void ScreenOrderCompletionVarlo::BoostedByPlate(float boostValue) {
    _boostByPlateValue = boostValue;
    _isBoostedByPlatePhase = true;
}

void ScreenOrderCompletionVarlo::OpenOffer() {
    adsMediator->ShowOffer(kOfferPlace);
    hearth::Handle<ScreenOrderCompletionVarlo> self(this);
    adsMediator->callbackResult = [self](OfferMediator::ResultMediator result) {
        if (self) self->OnAdsMediatorCallback(static_cast<int>(result));
    };
    if (bonusScale) {
        bonusScale->Show(false);
        bonusScale->Launch();
    }
}

void ScreenOrderCompletionVarlo::OnResolved() {
    OrderCompletionVariant::OnResolved();
    // The widget would go on asking for a video, and on finding one bring the scale back and swing it.
    if (adsMediator) adsMediator->SetKey("");
}

void ScreenOrderCompletionVarlo::OnAdsMediatorCallback(int result) {
    if (Resolved()) return;
    switch (static_cast<OfferMediator::ResultMediator>(result)) {
        case OfferMediator::ResultMediator::NoThanks:
            ZQ::AD::OpenPlaqueByLevel(kWinInterstitial, PlayerData::Instance().level.Value());
            PayBase();
            if (bonusScale) {
                bonusScale->Stop();
                bonusScale->Hide(false);
            }
            break;
        case OfferMediator::ResultMediator::AdsDone:
            PayAd();
            if (bonusScale) bonusScale->Hide(false);
            break;
        case OfferMediator::ResultMediator::AdsAbort:
            if (bonusScale) bonusScale->Launch();
            break;
    }
}
