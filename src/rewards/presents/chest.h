#pragma once
// The present giver: hands a catalogue item to the player at once, through the level's present screen or through
// the idle present screen, and resolves it as taken (owned, chosen where it can be, a knife taken in hand) or
// declined (kept in "DeferredItems", oldest first, for loot boxes and the shop to offer again). One present at a
// time; each is resolved exactly once, by ExitFromChest.
//
//     Chest::Instance().GivePresent(item, [](bool taken) { ... }, false, false);

#include "core/items/item.h"
#include "core/singleton.h"

#include <functional>
#include <memory>

class Chest : public Singleton<Chest> {
public:
    void Setup() override {}

    void GivePresent(std::shared_ptr<Inventory::Item> present, std::function<void(bool)> afterGiveAction,
                     bool withoutPresentScreen, bool isIdle);
    static bool IsAlreadyHavePresent(const Inventory::Item& item);
    /// Resolves the stored present: true takes it, false declines it; then tells the callback.
    void ExitFromChest(bool isAdsDone);
    /// Saves the player's answer at once, so that a screen's closing fade can be cut off without losing the present;
    /// the ExitFromChest that follows tells the callback and saves nothing again.
    void SettlePresent(bool isAdsDone);
    /// Owns the item without a screen, once; no item is logged and changes nothing.
    static void JustAddPresentToPlayerData(const std::shared_ptr<Inventory::Item>& item);

    const std::shared_ptr<Inventory::Item>& Present() const { return present; }

    std::shared_ptr<Inventory::Item> present;
    std::function<void(bool)> AfterGiveAction;

private:
    bool settled_ = false;
};
