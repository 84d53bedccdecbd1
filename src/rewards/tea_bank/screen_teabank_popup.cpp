/*
 * Runs the popup from showing to payout. Show freezes the world, builds a jar on the shared
 * ChestRender stage, pictures it into rawImage and puts up the video offer. The answer reaches
 * OnResultAdsMediator, which starts CollectMoney or Skip, and both end in
 * UIScreens::NextSquension. The amount is not kept here: it is read from PlayerData, and ClearBank
 * on the popup's own jar pays it out. Hide thaws the world, then destroys the jar before giving
 * the stage back.
 */
#include "rewards/tea_bank/screen_teabank_popup.h"

#include "rewards/presents/chest_render.h"
#include "rewards/tea_bank/tea_bank.h"

#include "world/money/money_particle_part.h"

#include "services/ads/ad.h"

#include "core/audio/audio_manager.h"
#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

#include <cmath>
#include <string>

HEARTH_COMPONENT(ScreenTeabankPopup);

namespace {
// The visible model is the instance's first child. Null comes back for a missing or childless
// instance, and callers then skip the animation.
hearth::Object* Model(const hearth::Handle<hearth::Object>& instance) {
    if (!instance || instance->Children().empty()) return nullptr;
    return instance->Children().front().Get();
}
}  // namespace

void ScreenTeabankPopup::Describe(hearth::Fields& f) {
    f("adsMediator", adsMediator);
    f("rawImage", rawImage);
    f("moneySpawnPos", moneySpawnPos);
    f("light", light);
    f("bank", bank);
    f("bankScale", bankScale);
    f("dayText", dayText);
    f("moneyCountText", moneyCountText);
}

void ScreenTeabankPopup::Awake() { canvasGroup = Owner().Get<hearth::ui::CanvasGroup>(); }

// Also covers the popup being switched off without Hide. After a Hide it runs a second time over
// the same things, which works because DestroyBank clears its handle.
void ScreenTeabankPopup::OnDisable() {
    still_.Thaw();
    DestroyBank();
    // The photo goes with the popup; the next showing takes its own.
    if (rawImage) rawImage->texture.clear();
}

TeaBank* ScreenTeabankPopup::BankInstance() const { return bankInstance ? bankInstance->Get<TeaBank>() : nullptr; }

void ScreenTeabankPopup::Show(bool immediately) {
    showing_ = true;
    // Each showing may resolve once, so the mark of the previous one has to go before a new offer
    // can answer.
    resolved_ = false;
    if (!immediately) Brevano::AudioManager::PlaySfx(&Sounds::teabankShow);
    Owner().SetActive(true);
    still_.Freeze();
    if (canvasGroup) {
        // A fade-out left from an earlier Hide would go on pulling the alpha to 0, so it is killed
        // before the new value is set.
        hearth::tween::Kill(hearth::TweenTarget(canvasGroup));
        canvasGroup->alpha = immediately ? 1.f : 0.f;
        if (!immediately) hearth::ui::FadeAlpha(*canvasGroup, 1.f, 0.4f);
    }
    SetBankImage();
    if (AdsMediator* offer = adsMediator.Get()) {
        offer->ShowOffer(kOfferPlace);
        // The callback holds a handle instead of a bare pointer: an answer that comes after the
        // popup is destroyed is dropped.
        offer->callbackResult = [self = hearth::Handle<ScreenTeabankPopup>(this)](AdsMediator::ResultMediator result) {
            if (self) self->OnResultAdsMediator(result);
        };
    } else {
        hearth::log::Error("The tip-jar popup has no video offer: it is skipped");
        // Taking the decline path keeps the level's end from waiting on an offer that does not
        // exist.
        OnResultAdsMediator(AdsMediator::ResultMediator::NoThanks);
    }
}

void ScreenTeabankPopup::SetBankImage() {
    if (dayText) dayText->SetContext({std::to_string(Runtime::Instance().LevelCircle())});
    if (moneyCountText) moneyCountText->SetText(std::to_string(PlayerData::Instance().teaBankMoney.Value()));
    if (light) {
        // The turn is relative and loops without end, so the old one is killed first; otherwise a
        // second showing would add another turn on top.
        hearth::tween::Kill(hearth::TweenTarget(&light->Owner()));
        light->Owner().RotateLocal({0.f, 0.f, 360.f}, 50.f, true).Ease(hearth::Easing::Linear).Relative().Loops(-1);
    }
    if (rawImage) {
        hearth::Color color = rawImage->color;
        color.a = 1.f;
        rawImage->color = color;
    }
    // This goes before the photograph because CreateBank switches the stage on and puts the jar
    // there.
    CreateBank();
    if (rawImage) ChestRender::Instance().PhotographInto(*rawImage);
}

void ScreenTeabankPopup::CreateBank() {
    DestroyBank();
    if (!bank) {
        hearth::log::Error("The tip-jar popup has no jar model");
        return;
    }
    ChestRender& stage = ChestRender::Instance();
    stage.SetEnable(true);
    bankInstance = bank->Instantiate(stage.SpawnPos());
    if (!bankInstance) return;
    bankInstance->SetLocalPosition(hearth::Vec3(0.f));
    // bankScale sits on the root while the pop-in runs on the child from 0 to 1, so the animation
    // never overwrites the configured size.
    bankInstance->SetLocalScale(bankScale);
    if (hearth::Object* model = Model(bankInstance)) {
        model->SetLocalScale(0.f);
        model->Scale(1.f, 0.5f).Delay(0.4f);
        model->RotateLocal({0.f, 360.f, 0.f}, 15.f, true).Ease(hearth::Easing::Linear).Relative().Loops(-1);
    }
    if (TeaBank* jar = BankInstance()) {
        if (moneySpawnPos) jar->screenMoneyPos = MoneyParticlePart::CenterOf(*moneySpawnPos);
    } else {
        hearth::log::Error("The tip-jar popup's model carries no TeaBank");
    }
}

void ScreenTeabankPopup::LeaveStage() {
    // A reveal that took the stage meanwhile keeps it.
    ChestRender& stage = ChestRender::Instance();
    if (!stage.Holder()) stage.SetEnable(false);
}

void ScreenTeabankPopup::DestroyBank() {
    if (bankInstance) hearth::World::Current().Destroy(bankInstance);
    bankInstance = {};
}

void ScreenTeabankPopup::OnResultAdsMediator(AdsMediator::ResultMediator result) {
    // One outcome per showing: a late answer after the popup resolved must not release the level's end again.
    if (resolved_ || result == AdsMediator::ResultMediator::AdsAbort) return;
    resolved_ = true;
    if (result == AdsMediator::ResultMediator::AdsDone) {
        StartRoutine(CollectMoney());
    } else {
        ZQ::AD::OpenPlaque(kSkipInterstitial);
        StartRoutine(Skip());
    }
}

// Pays the jar threefold, then waits before moving on. With 120 in the jar, ClearBank(3) credits
// 360 and the label runs from 120 to 0 in one second, well inside the 2.8 second wait. Without a
// jar nothing is paid, but the wait and NextSquension still follow, so the level's end is released
// either way.
hearth::Routine ScreenTeabankPopup::CollectMoney() {
    if (TeaBank* jar = BankInstance()) {
        // The coins leave from the popup's money point, wherever the layout has put it by now.
        if (moneySpawnPos) jar->screenMoneyPos = MoneyParticlePart::CenterOf(*moneySpawnPos);
        // Read before ClearBank, which zeroes the saved amount; CountLabelDown needs the old value
        // as its start.
        const int held = PlayerData::Instance().teaBankMoney.Value();
        jar->ClearBank(kPopupBoost);
        CountLabelDown(held);
    } else {
        hearth::log::Error("The tip-jar popup has no jar to pay out");
    }
    co_await hearth::WaitRealtime(2.8f);
    UIScreens::NextSquension();
}

void ScreenTeabankPopup::CountLabelDown(int from) {
    hearth::ui::Label* label = moneyCountText.Get();
    // An unchanged amount means ClearBank paid nothing, for instance because the jar was not
    // collectable, so the label stays as it is.
    if (!label || PlayerData::Instance().teaBankMoney.Value() == from) return;
    // The jar's label empties as its coins fly out; it ends on what the jar now holds.
    hearth::Handle<hearth::ui::Label> held(label);
    hearth::tween::Value(static_cast<float>(from), static_cast<float>(PlayerData::Instance().teaBankMoney.Value()),
                         kLabelCountSeconds,
                         [held](float value) {
                             if (held) held->SetText(std::to_string(static_cast<int>(std::lround(value))));
                         })
        .RealTime()
        .Target(held);
}

hearth::Routine ScreenTeabankPopup::Skip() {
    co_await hearth::WaitRealtime(0.6f);
    UIScreens::NextSquension();
}

void ScreenTeabankPopup::Hide(bool immediately) {
    showing_ = false;
    still_.Thaw();  // the screen that follows shows the live world from its first frame
    if (light) hearth::tween::Kill(hearth::TweenTarget(&light->Owner()));
    // A popup that is inactive in the hierarchy takes the immediate path too, so its cleanup does
    // not hang on an animation finishing.
    if (immediately || !Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        DestroyBank();
        LeaveStage();
        return;
    }
    if (canvasGroup) {
        hearth::tween::Kill(hearth::TweenTarget(canvasGroup));
        hearth::ui::FadeAlpha(*canvasGroup, 0.f, 0.3f).Delay(0.3f);
    }
    hearth::Handle<ScreenTeabankPopup> self(this);
    auto done = [self] {
        if (!self) return;
        self->DestroyBank();
        // Show may have run again while the popup was closing. Then showing_ is true, and the
        // popup and its stage must stay on.
        if (!self->showing_) {
            self->Owner().SetActive(false);
            self->LeaveStage();
        }
    };
    if (hearth::Object* model = Model(bankInstance)) {
        // Ends both the pop-in and the endless spin, so neither works against the shrink.
        hearth::tween::Kill(hearth::TweenTarget(model));
        model->Scale(0.f, 0.3f).OnComplete(done);
    } else {
        // With no model to shrink, the delay matches the fade: 0.3 seconds of waiting plus 0.3 of
        // fading.
        hearth::tween::DelayedCall(0.6f, done).Target(this);
    }
}
