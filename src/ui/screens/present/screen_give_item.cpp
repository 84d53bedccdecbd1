/*
 * Reveals one given item without a box or an open button. SetItem comes first, then Show starts a
 * routine that instantiates the model, wakes it and grows it. TakePresent fades the stage out
 * before closing, while DismissPresent closes at once; both clear the stage, call OnFinishedScreen
 * if it is set, and hide the screen.
 */
#include "ui/screens/present/screen_give_item.h"

#include "rewards/presents/chest_render.h"

#include "core/audio/audio_manager.h"
#include "core/audio/vibration_initiator.h"
#include "core/items/item.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(ScreenGiveItem);

void ScreenGiveItem::Describe(hearth::Fields& f) { PresentReveal::Describe(f); }

void ScreenGiveItem::Start() {
    hearth::Handle<ScreenGiveItem> self(this);
    if (takePresentButton)
        takePresentButton->OnClickAction = [self] {
            if (self) self->TakePresent();
        };
}

// Call it before Show, whose routine reads the model 0.025 s in. A null item clears the model too,
// so nothing is left over from the last one.
void ScreenGiveItem::SetItem(std::shared_ptr<Inventory::Item> given) {
    item = std::move(given);
    model = item ? item->model : nullptr;
}

void ScreenGiveItem::Show(bool) {
    showing_ = true;
    Owner().SetActive(true);
    ResetVisuals();
    StartRoutine(ShowRoutine());
}

void ScreenGiveItem::Hide(bool) {
    showing_ = false;
    Owner().SetActive(false);
}

hearth::Routine ScreenGiveItem::ShowRoutine() {
    if (background) hearth::ui::FadeAlpha(*background, 1.f, 0.5f);
    if (lightImage) hearth::ui::FadeAlpha(*lightImage, 1.f, 0.3f);
    if (topText) topText->Scale(1.f, 0.3f).Ease(hearth::Easing::OutBack);
    co_await hearth::Wait(0.025f);
    StartStage();
    presentObj = ChestRender::Instance().Instatiable(model, false);
    // The button is up before the model has grown, so the take can come while the model is still
    // growing.
    ShowTakeButton();
    // Shown without a box: the model steps straight out, with the box's opening sound all the same.
    Brevano::AudioManager::PlaySfx(&Sounds::surpriseOpen);
    WakeModel(false, true);
    co_await hearth::Wait(0.2f);
    GrowModel(item);
}

void ScreenGiveItem::TakePresent() {
    // This screen keeps no resolved flag: turning clicks off is what stops a second tap from
    // starting another take and calling OnFinishedScreen twice.
    if (takePresentButton) takePresentButton->IsClickable(false);
    StartRoutine(TakeRoutine());
}

hearth::Routine ScreenGiveItem::TakeRoutine() {
    FadeOut();
    co_await hearth::Wait(0.3f);
    ClearStage();
    // Called while the screen is still active; Hide comes after it.
    if (OnFinishedScreen) OnFinishedScreen();
    Hide(false);
}

void ScreenGiveItem::DismissPresent() {
    VibrationInitiator::Instance().QuickVibrate();
    ClearStage();
    if (OnFinishedScreen) OnFinishedScreen();
    Hide(false);
}
