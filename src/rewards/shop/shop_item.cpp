/*
 * Draws one shop card and passes on its taps. SetState is the centre: it records the state and
 * shows the parts and arms the buttons belonging to it, while the other setters fill in texts,
 * sprites and positions. Taps on any of the three buttons meet in OnClick, which raises
 * OnButtonClick with the card; the card itself decides nothing about buying or selecting. The
 * notices are short tweens started from outside.
 */
#include "rewards/shop/shop_item.h"

#include "ui/ads/ads_mediator.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

#include <string>

namespace InventoryScreen {

HEARTH_COMPONENT_NAMED(Item, "InventoryScreen.Item");
HEARTH_COMPONENT_NAMED(InventoryShell, "InventoryScreen.InventoryShell");

void Item::Describe(hearth::Fields& f) {
    f("icon", icon);
    f("lockedIcon", lockedIcon);
    f("itemName", itemName);
    f("itemNameText", itemNameText);
    f("coastText", coastText);
    f("lockedIconObject", lockedIconObject);
    f("openedObject", openedObject);
    f("bottomLockObject", bottomLockObject);
    f("lockLabelObject", lockLabelObject);
    f("labelObject", labelObject);
    f("itemNameObject", itemNameObject);
    f("coastObject", coastObject);
    f("moneyIcon", moneyIcon);
    f("crystalsIcon", crystalsIcon);
    f("selectObject", selectObject);
    f("lightCircleObject", lightCircleObject);
    f("rewardObject", rewardObject);
    f("adsMediator", adsMediator);
    f("playToUnlockNotification", playToUnlockNotification);
    f("notEnoughMoneyNotification", notEnoughMoneyNotification);
    f("notEnoughCrystalsNotification", notEnoughCrystalsNotification);
    f("canBuyCoastColor", canBuyCoastColor);
    f("canNotBuyCoastColor", canNotBuyCoastColor);
    f("button", button);
    f("labelButton", labelButton);
    f("selectButton", selectButton);
}

// Hooks all three buttons to OnClick and hides the notices until ShowNotice brings one up.
void Item::Awake() {
    hearth::Handle<Item> self(this);
    for (const hearth::Handle<CustomButton>& each : {button, labelButton, selectButton})
        if (CustomButton* b = each.Get()) {
            // The button's earlier action is kept and runs first, so whatever was attached before
            // this point still happens. The card is checked after it, as that action could have
            // destroyed the card.
            std::function<void()> before = b->OnClickAction;
            b->OnClickAction = [self, before] {
                if (before) before();
                if (self) self->OnClick();
            };
        }
    for (const hearth::Handle<hearth::ui::RectTransform>& notice :
         {playToUnlockNotification, notEnoughMoneyNotification, notEnoughCrystalsNotification})
        if (notice) notice->Owner().SetActive(false);
}

namespace {
void On(const hearth::Handle<hearth::Object>& part, bool on) {
    if (part) part->SetActive(on);
}
void Arm(const hearth::Handle<CustomButton>& b, bool on) {
    if (!b) return;
    if (on)
        b->Active();
    else
        b->Disable();
}
}  // namespace

// Switches everything off and then turns on what the state needs, so no part of the previous state
// lingers. A new part of the card must join the list below or it will stay visible across states.
// The priced and reward states take taps on labelButton, the rest on button.
void Item::SetState(ItemState state) {
    itemState = state;
    for (const hearth::Handle<hearth::Object>& part :
         {lockedIconObject, openedObject, bottomLockObject, lockLabelObject, labelObject, itemNameObject, coastObject,
          moneyIcon, crystalsIcon, selectObject, lightCircleObject, rewardObject})
        On(part, false);
    if (selectButton) selectButton->Owner().SetActive(false);
    Arm(button, false);
    Arm(labelButton, false);
    // Unaffordable cards differ only in the colour of the price; their button stays armed, so that
    // a tap can bring up the notice about the missing currency.
    auto price = [this](bool affordable, const hearth::Handle<hearth::Object>& currencyIcon) {
        On(openedObject, true);
        On(labelObject, true);
        On(coastObject, true);
        On(currencyIcon, true);
        if (coastText) coastText->color = affordable ? canBuyCoastColor : canNotBuyCoastColor;
        Arm(labelButton, true);
    };
    // Reads showName, so SetShowLabel has to be called before SetState; changing the flag later
    // shows nothing until the next SetState.
    auto named = [this](hearth::Color color) {
        if (!showName) return;
        On(itemNameObject, true);
        On(labelObject, true);
        if (itemNameText) itemNameText->color = color;
    };
    switch (state) {
        case ItemState::CanBuy:
            price(true, moneyIcon);
            break;
        case ItemState::NotEnoughMoney:
            price(false, moneyIcon);
            break;
        case ItemState::CanBuyByCrystals:
            price(true, crystalsIcon);
            break;
        case ItemState::NotEnoughCrystals:
            price(false, crystalsIcon);
            break;
        case ItemState::CanGetByReward:
            On(rewardObject, true);
            On(labelObject, true);
            On(openedObject, true);
            Arm(labelButton, true);
            break;
        case ItemState::Closed:
            On(lockedIconObject, true);
            On(bottomLockObject, true);
            named(canNotBuyCoastColor);
            // The lock label follows the same flag as the name, while the lock icon and the bottom
            // lock show regardless.
            if (showName) On(lockLabelObject, true);
            Arm(button, true);
            break;
        case ItemState::Opened:
            On(openedObject, true);
            named(canBuyCoastColor);
            Arm(button, true);
            break;
        case ItemState::Selected:
            On(openedObject, true);
            On(selectObject, true);
            On(lightCircleObject, true);
            named(canBuyCoastColor);
            Arm(button, true);
            break;
        case ItemState::SelectButtonShowed:
            On(openedObject, true);
            // Both the select button and the card's own button are live here, and both lead to
            // OnClick, so tapping either one selects the item.
            if (selectButton) {
                selectButton->Owner().SetActive(true);
                selectButton->Active();
            }
            named(canBuyCoastColor);
            Arm(button, true);
            break;
    }
}

void Item::SetCoast(int price) {
    if (coastText) coastText->text = std::to_string(price);
}

// Scales both icons and sets them at home plus offset. With a home of (0, 10) and an offset of (5,
// 0) the icon stands at (5, 10) after the first call and after every repeat, not at (10, 10) the
// second time.
void Item::SetIconScaleAndOffset(float scale, float x, float y) {
    hearth::ui::RectTransform* iconRect = icon ? hearth::ui::RectOf(icon->Owner()) : nullptr;
    hearth::ui::RectTransform* lockedRect = lockedIcon ? hearth::ui::RectOf(lockedIcon->Owner()) : nullptr;
    if (!homesTaken_) {
        // Offsets move from where the card's layout put the icons, so a card used again never drifts.
        if (iconRect) iconHome_ = iconRect->AnchoredPosition();
        if (lockedRect) lockedHome_ = lockedRect->AnchoredPosition();
        // Homes are taken once for the life of the card, so the first call must come before
        // anything else moves the icons.
        homesTaken_ = true;
    }
    if (iconRect) {
        iconRect->Owner().SetLocalScale(scale);
        iconRect->SetAnchoredPosition(iconHome_ + hearth::Vec2(x, y));
    }
    if (lockedRect) {
        lockedRect->Owner().SetLocalScale(scale);
        lockedRect->SetAnchoredPosition(lockedHome_ + hearth::Vec2(x, y));
    }
}

void Item::SetActive(bool active) { Owner().SetActive(active); }

void Item::SetIcon(const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    if (icon) icon->sprite = sprite;
}

void Item::SetLockedIcon(const std::shared_ptr<hearth::ui::Sprite>& sprite) {
    if (lockedIcon) lockedIcon->sprite = sprite;
}

void Item::SetItemName(const std::string& key) {
    if (itemName) itemName->SetKey(key);
}

void Item::SetShowLabel(bool show) { showName = show; }

// Only stores the info; texts, sprites and state are set by their own calls. ItemsView reads it
// back on a tap to learn what is being bought or selected.
void Item::SetItemInfo(std::shared_ptr<Inventory::Item> info) { itemInfo = std::move(info); }

// Raises the notice from y -20 to 100 over a duration of 1 and then hides it. A repeated tap
// starts it again from the bottom.
void Item::ShowNotice(const hearth::Handle<hearth::ui::RectTransform>& notice) {
    hearth::ui::RectTransform* rect = notice.Get();
    if (!rect) return;
    // The earlier run has to stop first, or two tweens would pull the same notice to different
    // heights.
    hearth::tween::Kill(hearth::TweenTarget(rect));
    rect->SetAnchoredPosition({0.f, -20.f});
    rect->Owner().SetActive(true);
    // The tween can outlast the card, so its callbacks hold a handle and check it each time.
    hearth::Handle<hearth::ui::RectTransform> handle = notice;
    hearth::tween::To<hearth::Vec2>(
        hearth::TweenTarget(rect), [handle] { return handle ? handle->AnchoredPosition() : hearth::Vec2(0.f); },
        [handle](const hearth::Vec2& at) {
            if (handle) handle->SetAnchoredPosition(at);
        },
        hearth::Vec2(0.f, 100.f), 1.f)
        .OnComplete([handle] {
            if (handle) handle->Owner().SetActive(false);
        });
}

void Item::ShowPlayToUnlockNotification() { ShowNotice(playToUnlockNotification); }
void Item::ShowNotEnoughMoneyNotification() { ShowNotice(notEnoughMoneyNotification); }
void Item::ShowNotEnoughCrystalsNotification() { ShowNotice(notEnoughCrystalsNotification); }

// ItemsView subscribes OnItemClick to this event; which of the three buttons was hit is not passed
// on.
void Item::OnClick() { OnButtonClick(this); }

AdsMediator* Item::Adsmediator() const { return adsMediator.Get(); }

// The order of the cards here is the order in which items fill the row. SetShells counts on three
// cards per shell; with another number the rows built would no longer match the items.
void InventoryShell::Describe(hearth::Fields& f) { f("items", items); }

}  // namespace InventoryScreen
