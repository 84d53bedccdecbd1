#pragma once
// The idle room built from its template: its camera anchor, its upgradable items, the anchors their upgrade
// effects burst at, the kitchen with its sign, and the crystals tutorial. It gives every item its button while it is
// shown and keeps the buttons over the items.

#include "world/idle/idle_kitchen.h"
#include "world/idle/room_item.h"

#include "ui/tutorials/room/crystals_tutor.h"

#include "core/remote/remote_records.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <vector>

class Room : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void UpdateAllButtons();
    void SetButtons();
    void ClearRoom();
    void CloseAllButtons();
    void UpdateRoomButtonPositions();
    /// The product of the current multipliers of the items of these types.
    float GetMultiplier(const std::vector<RoomItem::ItemType>& types) const;
    void SetJSON(const JSONRoom* json);

    hearth::SceneCamera* Eye() const { return eye.Get(); }
    int TutorialTableId() const { return _tutorialTableId; }
    const std::vector<hearth::Handle<RoomItem>>& RoomItems() const { return roomItems; }
    IdleKitchen* Kitchen() const { return _idleKitchen.Get(); }
    KitchenUnlockDisplay* UnlockDisplay() const { return _kitchenUnlockDisplay.Get(); }
    CrystalsTutor* Tutor() const { return crystalsTutor.Get(); }

    hearth::Handle<hearth::SceneCamera> eye;
    int _tutorialTableId = 1;
    hearth::Handle<IdleKitchen> _idleKitchen;
    std::vector<hearth::Handle<RoomItem>> roomItems;
    std::vector<hearth::Handle<hearth::Object>> UpgradeEffectTransform;
    std::vector<hearth::Handle<hearth::Object>> UpgradeKitchenEffectTransform;
    std::vector<hearth::Handle<hearth::Object>> _upgradeFenceEffectTransforms;
    std::vector<hearth::Handle<hearth::Object>> _upgradeOutsideTressEffectTransforms;
    std::vector<hearth::Handle<hearth::Object>> _upgradeOutsideLampsEffectTransforms;
    hearth::Handle<KitchenUnlockDisplay> _kitchenUnlockDisplay;
    int _kitchenUnlockSteps = 12;  ///< Takes the remote table's value, which nothing reads.
    hearth::Handle<CrystalsTutor> crystalsTutor;

private:
    void OnMoneyChanged(const int& money);
};

/// An empty marker of the room's object.
class IdleGame : public hearth::Component {};
