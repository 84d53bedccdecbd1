#pragma once
// The order result's usual variant: the video triples the order money (the level's own factor), and a paid level is
// marked so that a restart moves on instead of paying it again.

#include "ui/screens/order_result/order_completion_variant.h"

class AdsMediator;

class ScreenOrderCompletionDefault : public OrderCompletionVariant {
public:
    void Describe(hearth::Fields& fields) override;

    /// The video then pays a fixed three times the new base, whatever the level's factor.
    void UpdateMoneyAward(int additionalMoney) override;
    void BoostedByPlate(float boostValue) override;
    void OnAdsMediatorCallback(int result) override;
    OfferMediator* Offer() const override;

    static inline float badResultBorder = 50.f;
    static inline float defaultResultBorder = 70.f;

    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<hearth::ui::Label> moneyCountText;        ///< The base money.
    hearth::Handle<hearth::ui::Label> moneyRewardCountText;  ///< "+" and the ad money.
    int adsRewardFactor = 3;
    int adsBonusRewardFactor = 3;

protected:
    float BadResultBorder() const override { return badResultBorder; }
    float DefaultResultBorder() const override { return defaultResultBorder; }
    void PriceOffer(bool bonusLevel) override;
    void OpenOffer() override;
    bool MarksLevelPaid() const override { return true; }
    void ShowMoney() override;
};
