/*
 * Resolves one present at a time as taken or declined and records the answer in the player data.
 * GivePresent stores the item and the callback, then either resolves at once or opens a screen
 * that must call ExitFromChest later. SettlePresent does the saving and ExitFromChest adds the
 * callback, so a screen may save early and finish afterwards.
 */
#include "rewards/presents/chest.h"

#include "ui/screens/present/screen_idle_present.h"

#include "core/items/database.h"
#include "core/items/grant.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"

HEARTH_COMPONENT(Chest);

void Chest::GivePresent(std::shared_ptr<Inventory::Item> item, std::function<void(bool)> afterGiveAction,
                        bool withoutPresentScreen, bool isIdle) {
    hearth::log::Info("Present!");
    AfterGiveAction = std::move(afterGiveAction);
    present = std::move(item);
    // Arms SettlePresent for the new item; otherwise the previous answer would block its saving.
    settled_ = false;
    if (!present) {
        // Nothing to give still answers the caller, so a level end or a bar waiting on it goes on.
        hearth::log::Warning("Chest: no present to give; resolved as declined");
        if (std::function<void(bool)> then = AfterGiveAction) then(false);
        return;
    }
    // Ownership is tested before the flags, so an owned item never opens a screen. Next,
    // withoutPresentScreen wins over isIdle.
    if (IsAlreadyHavePresent(*present)) {
        ExitFromChest(false);
    } else if (withoutPresentScreen) {
        ExitFromChest(true);
    } else if (isIdle) {
        if (ScreenIdlePresent* screen = UIScreens::Instance().GetElement<ScreenIdlePresent>())
            screen->Show(false);
        else
            ExitFromChest(false);  // no screen to ask: nobody would ever resolve it
    } else {
        UIScreens::Instance().GoToScreen(TypeScreen::PRESENT_HUD, false);
    }
}

bool Chest::IsAlreadyHavePresent(const Inventory::Item& item) { return Database::IsOwned(item.Name()); }

void Chest::ExitFromChest(bool isAdsDone) {
    SettlePresent(isAdsDone);
    // Taken out first: a callback may give the next present.
    std::function<void(bool)> then = std::move(AfterGiveAction);
    // A moved-from function has no defined content, so it is emptied explicitly. This must come
    // before the call, or it would wipe the callback of a present given inside it.
    AfterGiveAction = nullptr;
    if (then) then(isAdsDone);
}

void Chest::SettlePresent(bool isAdsDone) {
    // The first answer is the one saved. The later ExitFromChest must pass the same value, or the
    // callback hears something other than what was stored.
    if (settled_) return;
    settled_ = true;
    PlayerData& player = PlayerData::Instance();
    if (present) {
        const std::string name = present->Name();
        if (isAdsDone) {
            // Added before the selection, so the item is already in the inventory when it is
            // selected.
            player.inventory.Value().push_back({name, present->canSelect});
            if (present->canSelect) Database::Instance().SelectItemByType(*present);
            player.inventory.Save();
            if (present->Kind() == typeid(Inventory::Knife)) player.currentKnife.Value().name = name;
            player.currentKnife.Save();
        } else {
            player.deferredItems.Value().push_back({name});
            player.deferredItems.Save();
        }
    }
}

// The loot box passes a catalogue lookup by name straight in, so a name the catalogue does not
// know can arrive here as null.
void Chest::JustAddPresentToPlayerData(const std::shared_ptr<Inventory::Item>& item) {
    if (!item) {
        hearth::log::Warning("Chest: no item to add");
        return;
    }
    Inventory::GrantWithoutScreen(*item);
}
