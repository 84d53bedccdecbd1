#pragma once
// The idle room's screen: back and city buttons, the collect button for the money earned while the room was closed,
// a video offer of a fixed sum, the coins that fly to the wallet, the money signs over earning guests, and the hint
// at the city button.

#include "ui/ads/ads_mediator.h"
#include "ui/buttons/collect_button.h"

#include "core/input/drager.h"
#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <functional>
#include <memory>
#include <vector>

class ScreenRoom : public hearth::Component, public IScreenElement {
public:
    static constexpr const char* kOfferPlace = "gold_vozu";

    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    void ActivateRewardButton();
    void SpawnMoney(int moneyCount, std::function<void()> action);
    /// A money sign rising over a guest and following it.
    void ShowMoney(hearth::Object& guest);
    /// A money sign of a count, 2 units over a point, not following it.
    void ShowMoney(hearth::Object& point, float count);
    void StartWorldTutorial();
    void HideWorldTutorial(bool immediately);
    void StartSpawnMoneyProcess(int money, hearth::ui::RectTransform& spawnPoint, unsigned coins,
                                std::function<void()> action);
    void UpdateMoneyWidgetField(int money, float duration, float delay);
    static void CallculatePosition(hearth::ui::RectTransform& label, hearth::Object& target, float height);
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);

    CustomButton* BackButton() const { return backButton.Get(); }
    CustomButton* CityButton() const { return _cityButton.Get(); }
    CollectButton* GetCollectButton() const { return collectButton.Get(); }
    hearth::ui::RectTransform* ButtonsView() const { return buttonsView.Get(); }
    Drager* BackgroundButton() const { return backgroundButton.Get(); }
    bool IsSpawnMoneyProcess() const { return _isSpawnMoneyProcess; }
    /// The three buttons the room's tutorials block: collect, back and city.
    void SetButtonsClickable(bool clickable);

    hearth::Handle<CustomButton> backButton;
    hearth::Handle<hearth::ui::RectTransform> buttonsView;
    hearth::Handle<Drager> backgroundButton;
    hearth::Handle<CollectButton> collectButton;
    hearth::Handle<AdsMediator> _adsMeadiator;
    hearth::Handle<hearth::ui::Label> _rewardMoneyCountText;
    int _rewardMoneyCount = 300;
    std::shared_ptr<hearth::Template> moneyLabelTemplate;
    std::shared_ptr<hearth::Template> coinTemplate;
    unsigned _moneyPartsCount = 10;
    hearth::Handle<hearth::ui::RectTransform> _moneyImageTransform;
    float _delayParticleMove = 1.f;
    float _particleDurationMove = 1.f;
    hearth::Handle<hearth::ui::RectTransform> _moneyTargetTransform;
    hearth::Handle<CustomButton> _cityButton;
    hearth::Handle<hearth::ui::CanvasGroup> _worldTutorial;
    bool _isSpawnMoneyProcess = false;
    int _startSiblingIndex = 0;

private:
    hearth::Routine SpawnMoneyProcess(int money, hearth::Handle<hearth::ui::RectTransform> spawnPoint, unsigned coins);
    void FlyCoin(hearth::ui::RectTransform* spawnPoint, float delay, bool punch);
    /// Ends the running flight at once: the wallet shows the credited total and every waiting action runs.
    void FinishFlight();
    /// While the world tutorial is up the screen stands above the widgets; these move it there and back.
    void RaiseForTutorial();
    void LowerAfterTutorial();
    bool raised_ = false;

    hearth::RoutineHandle flight_;
    hearth::TweenHandle walletCount_;
    /// The running flight's action, then those of the flights asked for while it ran.
    std::vector<std::function<void()>> flightActions_;
};
