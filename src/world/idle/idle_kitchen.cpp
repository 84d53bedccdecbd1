/*
 * Keeps the kitchen's room items and their upgrade buttons hidden while the kitchen item is not
 * owned, and plays the unlocking scene. IdleKitchen hides its items on waking and brings them back
 * through ActivateItems. KitchenUnlockDisplay runs its scene as a routine that holds the screen's
 * buttons off until the camera has returned and the caller's action has run.
 */
#include "world/idle/idle_kitchen.h"

#include "world/idle/idle_model.h"
#include "world/idle/room.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/upgrade_button.h"

#include "core/camera/eye.h"
#include "core/items/database.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

#include <string>

HEARTH_COMPONENT(IdleKitchen);
HEARTH_COMPONENT(KitchenUnlockDisplay);

void IdleKitchen::Describe(hearth::Fields& f) { f("_items", _items); }

void IdleKitchen::Awake() {
    if (!Database::IsOwned(RoomItem::KITCHEN_ITEM)) DeactivateItems();
}

void IdleKitchen::DeactivateItems() {
    for (const hearth::Handle<RoomItem>& item : _items) {
        if (!item) continue;
        item->IsHided = true;
        if (UpgradeButton* button = item->GetUpgradeButton()) button->SetActive(false);
    }
}

void IdleKitchen::ActivateItems() {
    for (const hearth::Handle<RoomItem>& item : _items) {
        if (!item) continue;
        item->IsHided = false;
        // The button is not forced on here; its state is left to UpdateButton.
        item->UpdateButton();
    }
}

void KitchenUnlockDisplay::Describe(hearth::Fields& f) {
    f("_hidePanel", _hidePanel);
    f("fx", fx);
    f("_infoText", _infoText);
    f("_eye", _eye);
}

void KitchenUnlockDisplay::UpdateInformation(int steps) {
    if (_infoText) _infoText->SetContext({std::to_string(steps)});
}

void KitchenUnlockDisplay::HideBlockPanel() {
    if (_hidePanel) _hidePanel->SetActive(false);
}

void KitchenUnlockDisplay::FocusHide(std::function<void()> action) { StartRoutine(Focusing(std::move(action))); }

// The action is taken by value so that it lives inside the routine across the waits; a reference
// could dangle once the caller has returned.
hearth::Routine KitchenUnlockDisplay::Focusing(std::function<void()> action) {
    ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>();
    // The screen may be destroyed during the waits, so the last step goes through a handle instead
    // of the raw pointer.
    hearth::Handle<ScreenRoom> screenHandle(screen);
    if (screen) screen->SetButtonsClickable(false);
    Eye& eye = Eye::Instance();
    if (_eye) eye.DoCamera(*_eye, 1.f, false);
    co_await hearth::WaitRealtime(1.f);
    for (const hearth::Handle<hearth::ParticleEffect>& effect : fx)
        if (effect) effect->Play(true);
    co_await hearth::Wait(3.f);
    if (Room* room = Owner().GetInParent<Room>(true))
        if (hearth::SceneCamera* back = room->Eye()) eye.DoCamera(*back, 1.f, false);
    co_await hearth::WaitRealtime(1.f);
    if (action) action();
    if (screenHandle) screenHandle->SetButtonsClickable(true);
}
