/*
 * Declares the shop card and the row component that holds such cards. Whoever fills the shop gives
 * a card its Inventory::Item, pictures, name key and price through the setters and picks one
 * ItemState. Taps go out through an event that carries the card's own pointer, so one listener can
 * serve many cards and still tell which was tapped.
 */
#pragma once
// One card of the shop: the item's picture, name and price, and what a tap does, by the card's state. Setting a
// state first switches every part off, then on what the state shows.

#include "core/items/item.h"
#include "core/screens/custom_button.h"
#include "core/screens/localization_text.h"

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <memory>

class AdsMediator;

namespace InventoryScreen {

class Item : public hearth::Component {
public:
    // The values are written out and run from 0 to 8. A new state also needs its name in the
    // HEARTH_ENUM_NAMES list at the end of this header.
    enum class ItemState {
        CanBuy = 0,
        CanGetByReward = 1,
        Closed = 2,
        Opened = 3,
        Selected = 4,
        NotEnoughMoney = 5,
        SelectButtonShowed = 6,
        CanBuyByCrystals = 7,
        NotEnoughCrystals = 8,
    };

    void Describe(hearth::Fields& fields) override;
    /// Wires the buttons to OnClick and puts the notices away.
    void Awake() override;

    void SetState(ItemState state);
    void SetCoast(int price);
    void SetIconScaleAndOffset(float scale, float x, float y);
    void SetActive(bool active);
    void SetIcon(const std::shared_ptr<hearth::ui::Sprite>& sprite);
    void SetLockedIcon(const std::shared_ptr<hearth::ui::Sprite>& sprite);
    void SetItemName(const std::string& key);
    void SetShowLabel(bool show);
    void SetItemInfo(std::shared_ptr<Inventory::Item> info);
    void ShowPlayToUnlockNotification();
    void ShowNotEnoughMoneyNotification();
    void ShowNotEnoughCrystalsNotification();
    void OnClick();

    ItemState GetItemState() const { return itemState; }
    // Returns a reference to the card's own pointer, not a copy. Code that must hold on to the
    // item after SetItemInfo replaces it should copy the shared_ptr.
    const std::shared_ptr<Inventory::Item>& ItemInfo() const { return itemInfo; }
    AdsMediator* Adsmediator() const;

    hearth::Handle<hearth::ui::Image> icon;
    hearth::Handle<hearth::ui::Image> lockedIcon;
    hearth::Handle<LocalizationText> itemName;
    hearth::Handle<hearth::ui::Label> itemNameText;
    hearth::Handle<hearth::ui::Label> coastText;
    hearth::Handle<hearth::Object> lockedIconObject, openedObject, bottomLockObject, lockLabelObject, labelObject,
        itemNameObject, coastObject, moneyIcon, crystalsIcon, selectObject, lightCircleObject, rewardObject;
    hearth::Handle<AdsMediator> adsMediator;
    hearth::Handle<hearth::ui::RectTransform> playToUnlockNotification, notEnoughMoneyNotification,
        notEnoughCrystalsNotification;
    hearth::Color canBuyCoastColor{1.f};
    hearth::Color canNotBuyCoastColor{1.f};
    hearth::Handle<CustomButton> button, labelButton, selectButton;
    hearth::Event<Item*> OnButtonClick;

    // A card starts as Closed. The field is public, but writing it directly changes only what
    // GetItemState reports; the visible parts are switched by SetState.
    ItemState itemState = ItemState::Closed;
    bool showName = true;
    // Shared ownership: the item stays alive at least as long as the card points to it. It is null
    // until one is set.
    std::shared_ptr<Inventory::Item> itemInfo;

private:
    void ShowNotice(const hearth::Handle<hearth::ui::RectTransform>& notice);
    hearth::Vec2 iconHome_{0.f}, lockedHome_{0.f};
    bool homesTaken_ = false;
};

/// One row of three cards.
class InventoryShell : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    std::vector<hearth::Handle<Item>> items;
};

}  // namespace InventoryScreen

HEARTH_ENUM_NAMES(InventoryScreen::Item::ItemState, CanBuy, CanGetByReward, Closed, Opened, Selected, NotEnoughMoney,
                  SelectButtonShowed, CanBuyByCrystals, NotEnoughCrystals);
