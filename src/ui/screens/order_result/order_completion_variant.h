#pragma once
// What both order-result variants share: a row with a smile per scored stage, the order money for the average
// result, the panels that pop in, the video offer after the smiles, and the payout as a stream of coins into the
// wallet. The money is saved when the stream ends, and the level's end is released once then. A variant decides
// what the video pays, what its labels say and how its offer runs.
//
// The orders are the stages' own: each must live until the next Clear (the level cycle clears at preparation).

#include "ui/screens/order_result/order_result_item.h"

#include "core/level/game_phase.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class OfferMediator;
class TeaBank;

class OrderCompletionVariant : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;

    void Show(bool immediately);
    void Hide(bool immediately);
    void AddPhaseToScreen(IOrder* order);
    void Clear();
    /// The whole-number mean of the counting orders' results; 0 while none counts.
    int GetOrderCompleteResult() const;
    /// Money won beside the order (the customer's rating) joins the base money.
    virtual void UpdateMoneyAward(int additionalMoney) = 0;
    virtual void BoostedByPlate(float boostValue) = 0;
    hearth::ui::RectTransform* MoneyAwardTransform() const { return _moneyImageTransform.Get(); }
    bool IsSpawnMoneyProcess() const { return _isSpawnMoneyProcess; }

    /// The tier (0 bad, 1 middling, 2 good) of a result against this variant's borders.
    int Tier(float result) const;
    /// The money table from its remote text; a list of fewer than three amounts gives the built-in one.
    void SetJSON(std::string_view text);
    void UpdateAllResults();
    virtual void OnAdsMediatorCallback(int result) = 0;

    int MoneyBoost() const { return moneyBoost; }
    int MoneyRewardBoost() const { return moneyRewardBoost; }
    const std::vector<hearth::Handle<OrderResultItem>>& Rows() const { return _orderResultItems; }
    const std::vector<IOrder*>& Orders() const { return _orderPhases; }
    /// The offer widget, whichever kind the variant has.
    virtual OfferMediator* Offer() const = 0;

    std::shared_ptr<hearth::Template> orderResultItem;  ///< The row template.
    hearth::Handle<hearth::ui::RectTransform> _phasesSpawnPoint;
    std::vector<OrderPhaseDisplay> _orderPhasesPalletes;
    std::array<std::shared_ptr<hearth::ui::Sprite>, 3> _smiles;
    hearth::Handle<hearth::ui::RectTransform> _awardInfoPanel;
    hearth::Handle<hearth::ui::CanvasGroup> _awardInfoGroup;
    hearth::Handle<hearth::ui::RectTransform> moneyPanel;
    hearth::Handle<hearth::ui::Label> xText;
    std::shared_ptr<hearth::Template> moneyParticle;  ///< The coin template, with a particle effect on its root.
    hearth::Handle<hearth::ui::RectTransform> _moneyImageTransform;
    hearth::Handle<hearth::ui::RectTransform> _moneyBoostImageTransform;
    /// Where the coins go while no wallet is on screen.
    hearth::Handle<hearth::ui::RectTransform> _walletSpot;
    /// Laid over the tip jar at each payout: where the jar's share of the coins flies.
    hearth::Handle<hearth::ui::RectTransform> teaBankTransform;
    float _delayParticleMove = 1.f;
    unsigned _moneyPartsCount = 10;
    unsigned _moneyPartsBoostCount = 20;
    std::vector<int> rewards{40, 75, 100};
    std::vector<int> bonusRewards{100, 200, 300};
    float _particleDurationMove = 1.f;
    hearth::Handle<hearth::ui::RectTransform> _moneyTargetTransform;
    hearth::Handle<hearth::ui::RectTransform> _boostByPlatePanel;
    hearth::Handle<hearth::ui::Label> _boostByPlateText;
    bool _isBoostedByPlatePhase = false;
    float _boostByPlateValue = 1.f;

protected:
    /// The offer's ad place, and the interstitial after a declined offer, in both variants.
    static constexpr const char* kOfferPlace = "double_vozu";
    static constexpr const char* kWinInterstitial = "level_win";

    virtual float BadResultBorder() const = 0;
    virtual float DefaultResultBorder() const = 0;
    /// After the base money of the tier is set: the ad money, the plate's share, the offer's caption and labels.
    virtual void PriceOffer(bool bonusLevel) = 0;
    /// Right after the remote money table is read at a showing.
    virtual void BeforeResults() {}
    /// The smiles are in: the offer opens.
    virtual void OpenOffer() = 0;
    /// Whether a paid level is marked so that a restart moves on instead of paying it again.
    virtual bool MarksLevelPaid() const = 0;
    /// The payout has started: nothing of the offer may start another one.
    virtual void OnResolved();
    virtual void ShowMoney() = 0;

    /// Whether this showing's payout has started (then every later outcome is ignored).
    bool Resolved() const { return _paymentStarted; }
    /// The base payout from the screen's money, then the released end.
    void PayBase();
    /// The ad payout from the offer's money, which then replaces the base money.
    void PayAd();
    /// The whole-number part of a plate's share, held inside the int range.
    static int WholePart(float factor, int amount);

    int moneyBoost = 0;
    int moneyRewardBoost = 0;
    bool _particlesSpaned = false;

private:
    hearth::Routine AnimateSmiles();
    void StartSpawnMoneyProcess(hearth::ui::RectTransform* start, hearth::ui::RectTransform* target, unsigned count,
                                std::function<void()> completion);
    hearth::Routine SpawnMoneyProcess(hearth::Handle<hearth::ui::RectTransform> start,
                                      hearth::Handle<hearth::ui::RectTransform> target, unsigned count,
                                      std::function<void()> completion, bool toWallet);
    void FlyCoin(hearth::ui::RectTransform* start, hearth::ui::RectTransform* target, float delay, bool punch);
    void UpdateMoneyWidgetField(int amount, float duration, float delay);
    void GetReward();
    void CompleteOrder();
    /// The jar's share of the payout, added on its own timer after the payout starts.
    hearth::Routine AddMoneyToTeaBank(unsigned count);
    /// The tip jar of the level cycle's active order table, or none.
    static TeaBank* ActiveTeaBank();
    /// The wallet's money icon, or the screen's own spot for it while no wallet is on screen.
    hearth::ui::RectTransform* CoinTarget() const;

    std::vector<IOrder*> _orderPhases;
    std::vector<hearth::Handle<OrderResultItem>> _orderResultItems;
    bool _isSpawnMoneyProcess = false;
    bool _paymentStarted = false;  ///< One payout per showing, whatever the offer reports later.
    bool _released = false;        ///< One release of the level's end per showing.
    hearth::TweenHandle walletCount_;
};
