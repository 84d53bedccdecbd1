#pragma once
// One upgradable thing of the idle room (walls and floor, a table, the tree, the bar, kitchen furniture, things
// outside). Its level is saved by its type, so two items of one type share a level; each level shows its own model,
// costs money, crystals or a video, and gives room points and a multiplier for the guests' income. Its floating
// upgrade button lives on the room screen and follows the item's anchor.

#include "ui/screens/room/upgrade_button.h"

#include "core/saves/room_item_type.h"

#include "platform/base/enum_names.h"
#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

class RoomItem : public hearth::Component {
public:
    using ItemType = RoomItemType;
    using CurrencyType = RoomItemCurrencyType;
    enum class RoomType { MainHall = 0, Kitchen = 1 };

    /// One level of the item; the remote room table overwrites everything but the model.
    struct State {
        std::shared_ptr<hearth::Template> stateTemplate;
        int price = 0;
        float multiplier = 1.f;
        int points = 0;
        bool byReward = false;  ///< Not read.
        CurrencyType currencyType = CurrencyType::Soft;
        void Describe(hearth::Fields& f);
    };

    static constexpr const char* KITCHEN_ITEM = "Kitchen";
    static constexpr const char* REWARD_PLACE = "level_up_vozu";

    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;

    /// Appends {type, startItemLevel} to the saved levels when the type has no entry yet.
    void RegistrateRoomItem();
    /// The state of the saved level, clamped to the states there are.
    const State* GetCurrentState() const;
    /// The state after the saved level, or none at the top.
    const State* NextState() const;
    void SetState();
    void SetUpgradeButton(bool withTutorialFinger);
    void SetButtonPos();
    void CallculatePosition();
    void UpdateButtonPosition();
    void UpdateButton();
    void OpenButton();
    void CloseButton();
    void Clear();
    void OnClick();
    void TryUpgradeItem();
    void UpgradeItem();
    bool IsCanBeUpgraded() const;
    bool IsCurrentStateReward() const;
    void ActivateTutorialTouch();
    void UpdateRoomLevel();
    void InstantiateUpgradeEffect(const std::vector<hearth::Handle<hearth::Object>>& anchors);
    void SetNewMoneyValue(int count);
    void SetNewCrystalsValue(int count);
    void ShowNotEnoughMoneyText();
    void ShowNotEnoughCrystalsText();

    /// The saved level (as saved: it may lie past the states).
    int Level() const;
    /// The current state's multiplier.
    float Multiplier() const;
    UpgradeButton* GetUpgradeButton() const { return upgradeButton.Get(); }
    hearth::ui::RectTransform* UpgradeButtonRect() const;
    hearth::Object* UpgradeButtonPosition() const { return upgradeButtonPosition.Get(); }
    hearth::Object* Table() const { return stateInstance.Get(); }
    bool IsSetTutorialFinger() const { return _isSetTutorialFinger; }
    bool IsSpawned() const { return _isSpawned; }

    int startItemLevel = 0;
    ItemType itemType = ItemType::None;
    RoomType room = RoomType::MainHall;
    std::vector<State> states;
    hearth::Handle<hearth::Object> upgradeButtonPosition;
    std::shared_ptr<hearth::Template> upgradeButtonTemplate;
    bool showUpgradeAnimation = true;
    hearth::Handle<UpgradeButton> upgradeButton;
    hearth::Handle<hearth::Object> stateInstance;
    bool _isSpawned = false;
    bool IsHided = false;
    bool _isSetTutorialFinger = false;
};
HEARTH_ENUM_NAMES(RoomItem::RoomType, MainHall, Kitchen);
