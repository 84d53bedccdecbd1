/*
 * Brings the current level's reward item out on the stage, offers it for a video and then lets the
 * level's sequence go on. Show picks the item and starts a routine that places the model and,
 * about a second later, opens the offer. A watched video swaps the offer for the take button,
 * while a refusal or the dismiss button ends the showing at once. Both endings check and set
 * resolved_, so the first one wins and the sequence advances at most once per showing.
 */
#include "ui/screens/present/screen_reward_item.h"

#include "ui/ads/ads_mediator.h"

#include "rewards/presents/chest_render.h"

#include "services/ads/ad_names.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/conductors/level/runtime.h"
#include "core/items/database.h"
#include "core/screens/ui_screens.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <cctype>

HEARTH_COMPONENT(ScreenRewardItem);

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void ScreenRewardItem::Describe(hearth::Fields& f) {
    PresentReveal::Describe(f);
    f("adsMediator", adsMediator);
    f("dismissButton", dismissButton);
}

void ScreenRewardItem::Start() {
    hearth::Handle<ScreenRewardItem> self(this);
    if (takePresentButton)
        takePresentButton->OnClickAction = [self] {
            if (self) self->TakePresent();
        };
    if (dismissButton)
        dismissButton->OnClickAction = [self] {
            if (self) self->DismissPresent();
        };
}

void ScreenRewardItem::Show(bool) {
    showing_ = true;
    resolved_ = false;
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    // Without a current level the item stays null; the routine still runs with a null model, and
    // taking skips the tracking.
    item_ = level ? level->RewardItem() : nullptr;
    Owner().SetActive(true);
    ResetVisuals();
    if (dismissButton) dismissButton->Owner().SetActive(false);
    StartRoutine(ShowRoutine());
}

void ScreenRewardItem::Hide(bool) {
    showing_ = false;
    Owner().SetActive(false);
}

hearth::Routine ScreenRewardItem::ShowRoutine() {
    // The offer is put away first, so one left from an earlier showing is not visible while the
    // model comes out.
    if (adsMediator) {
        adsMediator->Disable();
        adsMediator->Owner().SetActive(false);
    }
    if (background) hearth::ui::FadeAlpha(*background, 1.f, 0.5f);
    if (lightImage) hearth::ui::FadeAlpha(*lightImage, 1.f, 0.3f);
    if (topText) topText->Scale(1.f, 0.3f).Ease(hearth::Easing::OutBack);
    co_await hearth::Wait(0.025f);
    StartStage();
    presentObj = ChestRender::Instance().Instatiable(item_ ? item_->model : nullptr, false);
    if (CustomButton* dismiss = dismissButton.Get()) {
        // The dismiss button works from here on, a second before the video offer appears, so the
        // player can leave without waiting for it.
        dismiss->IsClickable(true);
        dismiss->Owner().SetLocalScale(0.f);
        dismiss->Owner().SetActive(true);
        dismiss->Owner().Scale(1.f, 0.3f);
    }
    Brevano::AudioManager::PlaySfx(&Sounds::surpriseOpen);
    WakeModel(false, true);
    co_await hearth::Wait(1.f);
    GrowModel(item_);
    if (adsMediator) {
        adsMediator->Owner().SetActive(true);
        hearth::Handle<ScreenRewardItem> self(this);
        adsMediator->callbackResult = [self](AdsMediator::ResultMediator result) {
            if (self) self->OnAdsMediatorResult(static_cast<int>(result));
        };
        adsMediator->ShowOffer(ZQ::AdNames::Video_CollectNew);
    }
}

// The result comes as an int because the header only forward-declares AdsMediator and so cannot
// name its nested enum.
void ScreenRewardItem::OnAdsMediatorResult(int result) {
    switch (static_cast<AdsMediator::ResultMediator>(result)) {
        case AdsMediator::ResultMediator::NoThanks:
            DismissPresent();
            break;
        case AdsMediator::ResultMediator::AdsDone:
            if (adsMediator) {
                adsMediator->Disable();
                adsMediator->Owner().SetActive(false);
            }
            // Once the video is watched, the dismiss button goes too, so a stray tap cannot throw
            // away the item just earned.
            if (dismissButton) dismissButton->Owner().SetActive(false);
            ShowTakeButton();
            break;
        case AdsMediator::ResultMediator::AdsAbort:
            break;
    }
}

void ScreenRewardItem::TakePresent() {
    if (takePresentButton) takePresentButton->IsClickable(false);
    StartRoutine(TakeRoutine());
}

hearth::Routine ScreenRewardItem::TakeRoutine() {
    if (resolved_) co_return;
    // Set before the wait, so a dismiss during the 0.3 s fade returns at its own check and does
    // not advance the sequence a second time.
    resolved_ = true;
    FadeOut();
    co_await hearth::Wait(0.3f);
    UIScreens::NextSquension();
    ClearStage();
    if (item_)
        QuibKit::trackItem(Lower(item_->Name()), Database::Instance().GetInventoryItemsCount(item_->Kind()),
                           QuibKitInternal::SourceType::Free,
                           {{"type", Lower(item_->TypeName())}, {"source", "screen_reward_item"}});
    Hide(false);
}

// Ends without the fade or the item tracking of TakeRoutine, since nothing was taken.
void ScreenRewardItem::DismissPresent() {
    if (resolved_) return;
    resolved_ = true;
    VibrationInitiator::Instance().QuickVibrate();
    ClearStage();
    UIScreens::NextSquension();
    Hide(false);
}
