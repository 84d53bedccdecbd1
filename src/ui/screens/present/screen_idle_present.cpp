/*
 * Shows the present held by Chest in a gift box, in three routines: the show ends with the open
 * button, the reveal opens the box and ends with the take button, and the take reports, settles
 * and closes. The base class starts the last two from the buttons, and its flags let each run once
 * a showing.
 */
#include "ui/screens/present/screen_idle_present.h"

#include "rewards/presents/chest.h"
#include "rewards/presents/chest_render.h"
#include "rewards/presents/present_animation.h"

#include "core/audio/audio_manager.h"
#include "core/items/database.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/sdk/quibkit.h"

#include <algorithm>
#include <cctype>

HEARTH_COMPONENT(ScreenIdlePresent);

namespace {
std::string Lower(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char may hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void ScreenIdlePresent::Show(bool) {
    BeginShowing();
    StartRoutine(ShowRoutine());
}

void ScreenIdlePresent::Hide(bool) {
    showing_ = false;
    Owner().SetActive(false);
}

hearth::Routine ScreenIdlePresent::ShowRoutine() {
    if (openPresentButton) {
        openPresentButton->Owner().SetActive(false);
        // Scaled to nothing here so that it can grow in once the box stands.
        openPresentButton->Owner().SetLocalScale(0.f);
    }
    co_await ComeIn();
    // The box always stands on the stage; only dishes and plates come out of it.
    std::shared_ptr<Inventory::Item> gift = Chest::Instance().Present();
    // The kinds are compared exactly. A knife, for example, passes null here and so leaves
    // presentObj to a box without its model; GrowModel still shows its labels.
    bool shown = gift && gift->model &&
                 (gift->Kind() == typeid(Inventory::Mechanic) || gift->Kind() == typeid(Inventory::Plate));
    presentObj = ChestRender::Instance().Instatiable(shown ? gift->model : nullptr, true);
    if (openPresentButton) {
        openPresentButton->Active();
        openPresentButton->Owner().Scale(1.f, 0.3f);
    }
}

hearth::Routine ScreenIdlePresent::RevealRoutine() {
    if (revealing_) co_return;
    revealing_ = true;
    if (openPresentButton) openPresentButton->Owner().Scale(0.f, 0.3f);
    co_await hearth::Wait(0.3f);
    if (hearth::Handle<hearth::Object> holder = ChestRender::Instance().Holder())
        if (PresentAnimation* box = holder->Get<PresentAnimation>()) box->Open();
    Brevano::AudioManager::PlaySfx(&Sounds::surpriseOpen);
    WakeModel(false, true);
    co_await hearth::Wait(1.f);
    GrowModel(Chest::Instance().Present());
    // The model needs 2 s to grow and its labels 0.3 s more, so the button comes at 2.5 s, after
    // both.
    co_await hearth::Wait(2.5f);
    ShowTakeButton();
}

hearth::Routine ScreenIdlePresent::TakeRoutine() {
    if (resolved_) co_return;
    // Set before the first wait, so that a second take started during the fade returns without
    // reporting or settling again.
    resolved_ = true;
    if (std::shared_ptr<Inventory::Item> gift = Chest::Instance().Present())
        QuibKit::trackItem(Lower(gift->Name()), Database::Instance().GetInventoryItemsCount(gift->Kind()),
                           QuibKitInternal::SourceType::Free,
                           {{"type", Lower(gift->TypeName())}, {"source", "idle_screen_present"}});
    Chest::Instance().SettlePresent(true);  // kept through a kill during the fade
    // The photo needs 0.5 s to fade but the stage is cleared after 0.3 s, as soon as the title has
    // shrunk.
    FadeOut();
    co_await hearth::Wait(0.3f);
    ClearStage();
    Hide(false);
    // Last: the giver's answer may close the room's screens around this one.
    Chest::Instance().ExitFromChest(true);
}
