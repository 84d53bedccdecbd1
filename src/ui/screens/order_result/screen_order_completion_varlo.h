#pragma once
// The order result's swinging-multiplier variant: while the video offer is open a pointer swings over a scale of
// multiplier fields, and the video pays the field under it times the base money, recomputed every frame until the
// take button freezes the pointer. The base money carries the plate's share, so the ad money carries it once too.
// A paid level is not marked: a game closed before the level's end has run plays the level again.

#include "ui/screens/order_result/order_completion_variant.h"

class AdsMediatorVarlo;
class WidgetBonusScale;

class ScreenOrderCompletionVarlo : public OrderCompletionVariant {
public:
    void Describe(hearth::Fields& fields) override;
    void Update() override;

    /// The ad money follows on the next frame.
    void UpdateMoneyAward(int additionalMoney) override;
    /// Keeps the multiplier; the badge keeps the words it was made with.
    void BoostedByPlate(float boostValue) override;
    void OnAdsMediatorCallback(int result) override;
    OfferMediator* Offer() const override;

    static inline float badResultBorder = 50.f;
    static inline float defaultResultBorder = 70.f;

    hearth::Handle<AdsMediatorVarlo> adsMediator;
    hearth::Handle<WidgetBonusScale> bonusScale;
    hearth::Handle<hearth::ui::Label> moneyCount;         ///< The base money.
    hearth::Handle<hearth::ui::Label> moneyBoostedCount;  ///< The ad money, a bare number.
    int currentMoneyBoostedCount = 0;                     ///< The field's value times the base, as last computed.

protected:
    float BadResultBorder() const override { return badResultBorder; }
    float DefaultResultBorder() const override { return defaultResultBorder; }
    void BeforeResults() override;
    void PriceOffer(bool bonusLevel) override;
    void OpenOffer() override;
    bool MarksLevelPaid() const override { return false; }
    void OnResolved() override;
    void ShowMoney() override;

private:
    /// The field under the pointer times the base money.
    void PriceByField();
};
