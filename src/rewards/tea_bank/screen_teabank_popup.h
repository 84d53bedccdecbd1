#pragma once
// The tip jar's payout after a location's last level: the finished day, the jar's money and a video that pays it
// three times over; declining leaves the jar collectable on the table. It releases the level's end once, after
// collecting or skipping.

#include "ui/ads/ads_mediator.h"

#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "ui/screens/world_still.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

#include <memory>

class TeaBank;

class ScreenTeabankPopup : public hearth::Component, public IScreenElement {
public:
    static constexpr const char* kOfferPlace = "extra_vozu";
    static constexpr const char* kSkipInterstitial = "game_in";
    static constexpr int kPopupBoost = 3;
    static constexpr float kLabelCountSeconds = 1.f;

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    void OnResultAdsMediator(AdsMediator::ResultMediator result);
    /// The player collected or skipped at this showing; the popup is on its way to releasing the level's end.
    bool IsResolved() const { return resolved_; }
    /// The jar of the model the popup made, or none.
    TeaBank* BankInstance() const;

    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<hearth::ui::RawImage> rawImage;
    hearth::Handle<hearth::ui::RectTransform> moneySpawnPos;
    hearth::Handle<hearth::ui::RectTransform> light;
    /// The jar model: a TeaBank on its root, the visible model as its first child.
    std::shared_ptr<hearth::Template> bank;
    float bankScale = 1.f;  ///< The jar's size on the present stage, which is framed for a knife.
    hearth::Handle<LocalizationText> dayText;
    hearth::Handle<hearth::ui::Label> moneyCountText;
    hearth::Handle<hearth::Object> bankInstance;

private:
    void SetBankImage();
    void CreateBank();
    void DestroyBank();
    void LeaveStage();
    /// The money label counts from what the jar held to what it holds now.
    void CountLabelDown(int from);
    hearth::Routine CollectMoney();
    hearth::Routine Skip();

    hearth::Handle<hearth::ui::CanvasGroup> canvasGroup;
    WorldStill still_;  ///< Nothing in the world moves for the player while the popup stands.
    bool showing_ = false;
    bool resolved_ = false;
};
