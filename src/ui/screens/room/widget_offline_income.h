#pragma once
// The popup that offers the money the room earned while the game was closed: take it, or watch a video for three
// times as much. Both amounts are credited before any coin flies, and the popup pays once.

#include "ui/ads/ads_mediator.h"

#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WidgetOfflineIncome : public hearth::Component, public IScreenElement {
public:
    static constexpr const char* kOfferPlace = "out_vozu";

    /// "+1,234".
    static std::string FormatAmount(int amount);

    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    void UpdateMoneyCount(int defaultMoney);
    void OnAgreeButtonClick();
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);

    std::function<void()> OnRewardCollect;

    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<hearth::ui::Image> _backgroundImage;
    hearth::Handle<hearth::ui::Image> _sheetImage;
    hearth::Handle<hearth::ui::RectTransform> _titlePart, _moneyBagPart;
    hearth::Handle<hearth::ui::Label> _defaultMoneyCountText, _rewardMoneyCountText;
    int _rewardMoneyBoost = 3;
    hearth::Handle<hearth::ui::RectTransform> _moneyImageTransform, _moneyRewardImageTransform;
    float _delayParticleMove = 1.f;
    int _defaultMoneyParticlesCount = 10;
    int _rewardMoneyParticlesCount = 20;
    std::shared_ptr<hearth::Template> coinTemplate;
    float _particleDurationMove = 1.f;
    hearth::Handle<hearth::ui::RectTransform> _moneyTargetTransform;
    int _defaultMoneyCount = 0;
    int _rewardMoneyCount = 0;
    bool _isSpawnMoneyProcess = false;

private:
    hearth::Routine Showing();
    /// Credits the amount (with the pending offline money cleared by the caller's action) before any coin flies.
    void Payout(int amount, hearth::Handle<hearth::ui::RectTransform> start, int coins, bool boosted);
    /// Sends the coins, and hides the popup a second after the last.
    hearth::Routine PayoutProcess(hearth::Handle<hearth::ui::RectTransform> start, int coins);
    /// The dim's fading group first, then the sheet's when it has one.
    std::vector<hearth::ui::CanvasGroup*> FadingGroups() const;
    /// The dim's and sheet's pictures as clear, and the title and bag as small, as `shown` (0 or 1) says, their
    /// coming-in stopped.
    void SetEntrance(float shown);
    void FlyCoin(hearth::ui::RectTransform* start, float delay, bool punch);

    hearth::RoutineHandle showing_;
    hearth::TweenHandle walletCount_;
};
