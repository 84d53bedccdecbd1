/*
 * Shows the present held by Chest and lets the player take or lose it, with the item's
 * showPresentType choosing the path. A free box waits for the open button, a reward box opens
 * after a video, and an item reward is revealed first and then needs the video to be kept. The
 * offer's answers come back through OnAdsMediatorResult. The paths end in TakeRoutine or
 * SkipRoutine, which share `resolved_` so that just one of them settles the present with Chest.
 */
#include "ui/screens/present/screen_present.h"

#include "ui/ads/ads_mediator.h"

#include "rewards/presents/chest.h"
#include "rewards/presents/chest_render.h"
#include "rewards/presents/present_animation.h"

#include "services/ads/ad.h"
#include "services/ads/ad_names.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/items/database.h"
#include "core/screens/ui_screens.h"

#include "platform/animation/animator.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <cctype>

HEARTH_COMPONENT(ScreenPresent);

namespace {
constexpr const char* kGiftPlace = ZQ::AdNames::Video_OpenGift;
constexpr const char* kDeclineInterstitial = ZQ::AdNames::Plaque_GiftContinue;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Asked of Chest at each use, not stored, so it may be null at any step and the callers test it.
std::shared_ptr<Inventory::Item> Gift() { return Chest::Instance().Present(); }
}  // namespace

void ScreenPresent::Describe(hearth::Fields& f) {
    GiftBoxReveal::Describe(f);
    f("adsMediator", adsMediator);
    f("noThxButton", noThxButton);
}

void ScreenPresent::Show(bool) {
    BeginShowing();
    // The offer's object stays off until ShowOffer turns it on, so no offer shows during the
    // entrance.
    if (adsMediator) adsMediator->Owner().SetActive(false);
    StartRoutine(ShowRoutine());
    ZQ::AD::OpenLoadMsg(0.55f);
}

void ScreenPresent::Hide(bool) {
    showing_ = false;
    // Closes the load message that Show opened.
    ZQ::AD::CloseLoadMsg();
    Owner().SetActive(false);
}

hearth::Routine ScreenPresent::ShowRoutine() {
    if (openPresentButton) openPresentButton->Owner().SetActive(false);
    if (adsMediator) adsMediator->Disable();
    co_await ComeIn();
    // The two calls test different kinds, so at most one of them makes a model. A gift of another
    // kind, or one without a model, leaves presentObj as it was.
    KnifePresent();
    MechanicPresent();
    co_await hearth::WaitRealtime(1.f);
    std::shared_ptr<Inventory::Item> gift = Gift();
    // No gift counts as a free box, so the open button still comes and the screen can be left
    // through the take button.
    switch (gift ? gift->showPresentType : Inventory::Item::ShowPresentType::GiftBoxFree) {
        case Inventory::Item::ShowPresentType::GiftBoxReward:
            ShowOffer();
            break;
        case Inventory::Item::ShowPresentType::GiftBoxFree:
            if (openPresentButton) {
                // The reveal of an earlier showing shrank the button to nothing, so its scale is
                // restored before it is activated.
                openPresentButton->Owner().SetLocalScale(1.f);
                openPresentButton->Active();
            }
            break;
        case Inventory::Item::ShowPresentType::ItemReward:
            // Nobody taps here: the item comes out by itself, and RevealRoutine then makes the
            // offer.
            StartRoutine(RevealRoutine());
            break;
    }
}

void ScreenPresent::KnifePresent() {
    std::shared_ptr<Inventory::Item> gift = Gift();
    if (!gift || gift->Kind() != typeid(Inventory::Knife) || !gift->model) return;
    presentObj = ChestRender::Instance().Instatiable(gift->model, true);
    if (presentObj)
        if (hearth::Animator* animator = presentObj->Get<hearth::Animator>()) animator->SetEnabled(false);
}

void ScreenPresent::MechanicPresent() {
    std::shared_ptr<Inventory::Item> gift = Gift();
    if (!gift || !gift->model) return;
    const std::type_info& kind = gift->Kind();
    if (kind != typeid(Inventory::Mechanic) && kind != typeid(Inventory::Plate) && kind != typeid(Inventory::Decorator))
        return;
    presentObj = ChestRender::Instance().Instatiable(gift->model, true);
}

void ScreenPresent::ShowOffer() {
    if (!adsMediator) return;
    adsMediator->Owner().SetActive(true);
    hearth::Handle<ScreenPresent> self(this);
    // Set before the offer is shown, so that an answer given at once finds this callback. The
    // handle covers an answer that arrives after the screen is gone.
    adsMediator->callbackResult = [self](AdsMediator::ResultMediator result) {
        if (self) self->OnAdsMediatorResult(static_cast<int>(result));
    };
    adsMediator->ShowOffer(kGiftPlace);
}

hearth::Routine ScreenPresent::RevealRoutine() {
    // Both the open button and a finished video can start this routine; the flag keeps the box
    // from opening twice.
    if (revealing_) co_return;
    revealing_ = true;
    if (noThxButton) noThxButton->SetActive(false);
    if (openPresentButton) openPresentButton->Owner().Scale(0.f, 0.3f);
    co_await hearth::Wait(0.3f);
    // A present shown without a box (or without a model) has no lid to open.
    if (hearth::Handle<hearth::Object> holder = ChestRender::Instance().Holder())
        if (PresentAnimation* box = holder->Get<PresentAnimation>()) box->Open();
    Brevano::AudioManager::PlaySfx(&Sounds::surpriseOpen);
    // Here the shovel's clip also calls for "KnifePresent", and the unlock sound plays once
    // however many clips there are.
    WakeModel(true, false);
    co_await hearth::Wait(1.f);
    GrowModel(Gift());
    std::shared_ptr<Inventory::Item> gift = Gift();
    // An item reward gets its offer 1 s into the 2 s growth, before the labels show. The other
    // types wait 2.5 s, until the model and labels are in, and get the take button with no further
    // condition.
    if (gift && gift->showPresentType == Inventory::Item::ShowPresentType::ItemReward) {
        co_await hearth::Wait(1.f);
        ShowOffer();
    } else {
        co_await hearth::Wait(2.5f);
        ShowTakeButton();
    }
}

// A finished video means different things by type: for an item reward, already revealed, it brings
// the take button; for a reward box it starts the reveal. Neither settles the present, which waits
// for the take.
void ScreenPresent::OnAdsMediatorResult(int result) {
    std::shared_ptr<Inventory::Item> gift = Gift();
    auto closeOffer = [this] {
        if (!adsMediator) return;
        adsMediator->Disable();
        adsMediator->Owner().SetActive(false);
    };
    switch (static_cast<AdsMediator::ResultMediator>(result)) {
        case AdsMediator::ResultMediator::NoThanks:
            // The offer is closed even for a repeated answer, ahead of the test of `resolved_`.
            closeOffer();
            if (resolved_) break;  // a repeated answer shows no second interstitial
            ZQ::AD::OpenPlaque(kDeclineInterstitial);
            SkipPresent();
            break;
        case AdsMediator::ResultMediator::AdsDone:
            closeOffer();
            if (gift && gift->showPresentType == Inventory::Item::ShowPresentType::ItemReward)
                ShowTakeButton();
            else
                StartRoutine(RevealRoutine());
            break;
        case AdsMediator::ResultMediator::AdsAbort:
            break;  // the offer stays for another try or a decline
    }
}

void ScreenPresent::SkipPresent() { StartRoutine(SkipRoutine()); }

// The flag is set before the first wait, so a take or a second decline during the fade returns at
// once.
hearth::Routine ScreenPresent::SkipRoutine() {
    if (resolved_) co_return;
    resolved_ = true;
    VibrationInitiator::Instance().QuickVibrate();
    if (topText) topText->Scale(0.f, 0.3f);
    std::shared_ptr<Inventory::Item> gift = Gift();
    // Only an item reward is reported as lost; a boxed present declined unopened sends no event.
    if (gift && gift->showPresentType == Inventory::Item::ShowPresentType::ItemReward)
        QuibKit::trackItemLoss(Lower(gift->Name()), Database::Instance().GetInventoryItemsCount(gift->Kind()),
                               QuibKitInternal::SourceType::Ads,
                               {{"type", Lower(gift->TypeName())}, {"source", "present_screen"}});
    Chest::Instance().SettlePresent(false);  // kept through a kill during the fade
    if (rawImage) hearth::ui::FadeAlpha(*rawImage, 0.f, 0.5f);
    // As long as the photo's fade, so the stage is cleared when it can no longer be seen.
    co_await hearth::Wait(0.5f);
    Chest::Instance().ExitFromChest(false);
    UIScreens::NextSquension();
    ClearStage();
    Hide(false);
}

// The source is Free for a free box and Ads for the other two types. With no gift nothing is
// reported, but Chest is still settled and the screen still closes.
hearth::Routine ScreenPresent::TakeRoutine() {
    if (resolved_) co_return;
    resolved_ = true;
    std::shared_ptr<Inventory::Item> gift = Gift();
    if (gift)
        QuibKit::trackItem(Lower(gift->Name()), Database::Instance().GetInventoryItemsCount(gift->Kind()),
                           gift->showPresentType == Inventory::Item::ShowPresentType::GiftBoxFree
                               ? QuibKitInternal::SourceType::Free
                               : QuibKitInternal::SourceType::Ads,
                           {{"type", Lower(gift->TypeName())}, {"source", "present_screen"}});
    Chest::Instance().SettlePresent(true);  // kept through a kill during the fade
    FadeOut();
    co_await hearth::Wait(0.3f);
    // Resolved before the screen goes, since hiding ends this routine.
    Chest::Instance().ExitFromChest(true);
    UIScreens::NextSquension();
    ClearStage();
    Hide(false);
}
