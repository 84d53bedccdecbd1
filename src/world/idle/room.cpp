/*
 * Passes room-wide events on to the items: a money change refreshes their buttons, and LateUpdate
 * repositions those of spawned items. SetButtons and ClearRoom are a pair that also switches the
 * drag camera on and off. SetJSON writes the balance table into the items' states. The order of
 * roomItems matters, since both the table and the tutorial id address items by index, and the
 * loops over it skip empty entries.
 */
#include "world/idle/room.h"

#include "world/idle/idle_kitchen.h"
#include "world/idle/room_camera_mover.h"

#include "ui/tutorials/room/crystals_tutor.h"

#include "core/saves/player_data.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"

#include <algorithm>

HEARTH_COMPONENT(Room);
HEARTH_COMPONENT(IdleGame);

void Room::Describe(hearth::Fields& f) {
    f("eye", eye);
    f("_tutorialTableId", _tutorialTableId);
    f("_idleKitchen", _idleKitchen);
    f("roomItems", roomItems);
    f("UpgradeEffectTransform", UpgradeEffectTransform);
    f("UpgradeKitchenEffectTransform", UpgradeKitchenEffectTransform);
    f("_upgradeFenceEffectTransforms", _upgradeFenceEffectTransforms);
    f("_upgradeOutsideTressEffectTransforms", _upgradeOutsideTressEffectTransforms);
    f("_upgradeOutsideLampsEffectTransforms", _upgradeOutsideLampsEffectTransforms);
    f("_kitchenUnlockDisplay", _kitchenUnlockDisplay);
    f("_kitchenUnlockSteps", _kitchenUnlockSteps);
    f("crystalsTutor", crystalsTutor);
}

// Paired with OnDisable, so that a disabled room gets no money events.
void Room::OnEnable() { PlayerData::Instance().money.OnChange.Subscribe(this, &Room::OnMoneyChanged); }

void Room::OnDisable() { PlayerData::Instance().money.OnChange.Unsubscribe(this, &Room::OnMoneyChanged); }

void Room::OnMoneyChanged(const int&) { UpdateAllButtons(); }

// The buttons are placed here and not in Update, where RoomCameraMover moves the camera.
void Room::LateUpdate() { UpdateRoomButtonPositions(); }

void Room::UpdateRoomButtonPositions() {
    for (const hearth::Handle<RoomItem>& item : roomItems)
        if (item && item->IsSpawned()) item->CallculatePosition();
}

void Room::UpdateAllButtons() {
    for (const hearth::Handle<RoomItem>& item : roomItems)
        if (item) item->UpdateButton();
}

void Room::SetButtons() {
    // _tutorialTableId is an index into roomItems: with 1, the second item gets true. An id
    // outside the list marks no item.
    for (std::size_t i = 0; i < roomItems.size(); ++i)
        if (roomItems[i]) roomItems[i]->SetUpgradeButton(static_cast<int>(i) == _tutorialTableId);
    if (RoomCameraMover* mover = Owner().Get<RoomCameraMover>()) mover->SetActive(true);
}

void Room::ClearRoom() {
    for (const hearth::Handle<RoomItem>& item : roomItems)
        if (item) item->Clear();
    if (RoomCameraMover* mover = Owner().Get<RoomCameraMover>()) mover->SetActive(false);
}

void Room::CloseAllButtons() {
    for (const hearth::Handle<RoomItem>& item : roomItems)
        if (item) item->CloseButton();
}

// Items with multipliers 2, 1.5 and 3, of which only the first two match, give 3. With no match
// the result is 1, which changes nothing in a product. A type listed twice does not count twice,
// because the loop runs over the items.
float Room::GetMultiplier(const std::vector<RoomItem::ItemType>& types) const {
    float product = 1.f;
    for (const hearth::Handle<RoomItem>& item : roomItems)
        if (item && std::find(types.begin(), types.end(), item->itemType) != types.end()) product *= item->Multiplier();
    return product;
}

void Room::SetJSON(const JSONRoom* json) {
    if (!json) {
        hearth::log::Info("Null JSON Room");
        return;
    }
    // Taken before the items are checked, so it holds even when a mismatch below ends the load
    // early.
    _kitchenUnlockSteps = json->kitchenUpgradesToUnlock;
    // By position, not by type: item i of the table is the room's item i.
    for (std::size_t i = 0; i < json->items.size(); ++i) {
        // A missing or empty item ends the whole load, not just its own entry; the items before it
        // keep their new values.
        if (i >= roomItems.size() || !roomItems[i]) {
            hearth::log::Error("JSON Room: {} items for a room of {}; the rest is left out", json->items.size(),
                               roomItems.size());
            return;
        }
        RoomItem& item = *roomItems[i];
        const std::vector<JSONRoom::JSONItem::JSONStage>& stages = json->items[i].stages;
        for (std::size_t j = 0; j < stages.size(); ++j) {
            // Four stages for three states write states 0 to 2 and then end the load, so later
            // items stay untouched as well. Fewer stages than states are accepted and leave the
            // remaining states as they were.
            if (j >= item.states.size()) {
                hearth::log::Error("JSON Room: item {} has {} stages for {} states; the rest is left out", i,
                                   stages.size(), item.states.size());
                return;
            }
            RoomItem::State& state = item.states[j];
            state.price = stages[j].price;
            state.multiplier = stages[j].multiplier;
            state.points = stages[j].points;
            state.byReward = stages[j].byReward;
            state.currencyType = stages[j].currencyType;
        }
    }
    hearth::log::Info("JSON Room load done!");
}
