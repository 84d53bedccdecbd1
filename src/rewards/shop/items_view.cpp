/*
 * Builds a list of shop cards and carries out what tapping them does. SetItemsInfo sorts the
 * items, builds rows when there are none and fills one card per item, with StateFor choosing the
 * state from ownership, price and balance. Taps come back through OnItemClick, which branches on
 * the card's state to buy, select or show a notice. Items offered for a video take another path,
 * from OfferReward to OnReward once the video answers. Both paths add to the inventory in
 * PlayerData and end in the give-item reveal.
 */
#include "rewards/shop/items_view.h"

#include "rewards/shop/screen_inventory.h"

#include "ui/ads/ads_mediator.h"
#include "ui/screens/present/screen_give_item.h"

#include "services/ads/ad_names.h"

#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace InventoryScreen {

HEARTH_COMPONENT_NAMED(ItemsView, "InventoryScreen.ItemsView");

namespace {
// Taking each character as unsigned matters: std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Null means the name is not owned. The pointer reaches into the inventory list itself, so it must
// not be kept across a change to that list, such as the push_back in Buy.
const PlayerData::Item* OwnedEntry(const std::string& name) {
    for (const PlayerData::Item& owned : PlayerData::Instance().inventory.Value())
        if (owned.name == name) return &owned;
    return nullptr;
}

bool Deferred(const std::string& name) {
    for (const PlayerData::DeferredItem& deferred : PlayerData::Instance().deferredItems.Value())
        if (deferred.name == name) return true;
    return false;
}

QuibKitData ItemData(const Inventory::Item& item) { return {{"type", Lower(item.TypeName())}, {"source", "shop"}}; }

// Refreshes one balance label after a purchase, since the shop writes both labels only when it is
// shown. Does nothing when no shop screen is found.
void ShowBalance(bool crystals) {
    ScreenInventory* shop = UIScreens::Instance().GetElement<ScreenInventory>();
    if (!shop) return;
    PlayerData& player = PlayerData::Instance();
    hearth::ui::Label* label = crystals ? shop->CrystalsCountText() : shop->MoneyCountText();
    if (label) label->text = std::to_string(crystals ? player.crystals.Value() : player.money.Value());
}
}  // namespace

void ItemsView::Describe(hearth::Fields& f) {
    f("shellTemplate", shellTemplate);
    f("separatorTemplate", separatorTemplate);
    f("bottomTemplate", bottomTemplate);
    f("shellHeight", shellHeight);
    f("separatorHeight", separatorHeight);
    f("bottomHeight", bottomHeight);
}

std::string ItemsView::getAdName(std::string_view shopAdName) {
    if (shopAdName == "ad_rewarded_shop_knife") return ZQ::AdNames::Video_UnlockKnife;
    if (shopAdName == "ad_rewarded_shop_plate") return ZQ::AdNames::Video_UnlockNewPlate;
    return "";
}

// Ownership is settled first, so an owned item is Opened or Selected whatever its canBuy, price or
// currency say. An exact balance is enough: at price 100, a balance of 100 gives CanBuy and 99
// gives NotEnoughMoney. An empty result sends SetItemsInfo to OfferReward.
std::optional<Item::ItemState> ItemsView::StateFor(const Inventory::Item& item) {
    const std::string name = item.Name();
    if (const PlayerData::Item* owned = OwnedEntry(name))
        return owned->isSelected ? Item::ItemState::Selected : Item::ItemState::Opened;
    if (!item.canBuy) return Item::ItemState::Closed;
    PlayerData& player = PlayerData::Instance();
    switch (item.currency) {
        case Inventory::Item::Currency::Soft:
            return player.money.Value() < item.price ? Item::ItemState::NotEnoughMoney : Item::ItemState::CanBuy;
        case Inventory::Item::Currency::Hard:
            return player.crystals.Value() < item.price ? Item::ItemState::NotEnoughCrystals
                                                        : Item::ItemState::CanBuyByCrystals;
        case Inventory::Item::Currency::AdsAfterShowInPresent:
            // Stays closed until the name is among the deferred items; from then on it is offered
            // for a video, as Currency::Ads is.
            if (!Deferred(name)) return Item::ItemState::Closed;
            return std::nullopt;
        case Inventory::Item::Currency::InApp:
        case Inventory::Item::Currency::Ads:
            return std::nullopt;
    }
    return Item::ItemState::Closed;
}

// Null entries must go first, because the keys below dereference each item. Ownership outweighs
// order: with A owned at order 5, B not owned at order 1 and C owned at order 2, the result is C,
// A, B.
std::vector<std::shared_ptr<Inventory::Item>> ItemsView::Arrange(std::vector<std::shared_ptr<Inventory::Item>> list) {
    std::erase_if(list, [](const std::shared_ptr<Inventory::Item>& item) { return !item || !item->isVisible; });
    // Owned first, then by order, then as the catalogue lists them: the two stable sorts the list is known by.
    struct Keyed {
        bool notOwned;
        int order;
        std::size_t index;
        std::shared_ptr<Inventory::Item> item;
    };
    std::vector<Keyed> keyed;
    for (std::size_t i = 0; i < list.size(); ++i)
        keyed.push_back({!Database::IsOwned(list[i]->Name()), list[i]->order, i, list[i]});
    // std::sort does not keep equal elements in place; the index, unique to each item, breaks ties
    // so that the result is the same on every run.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.notOwned, a.order, a.index) < std::tie(b.notOwned, b.order, b.index);
    });
    std::vector<std::shared_ptr<Inventory::Item>> arranged;
    for (Keyed& each : keyed) arranged.push_back(std::move(each.item));
    return arranged;
}

// Anchors the child to the full width of the parent's top edge with its pivot at the top centre,
// so a size delta of 0 in x means full width and the negated top is the distance down from that
// edge.
void ItemsView::PlaceAt(hearth::Object& child, float top, float height) {
    hearth::ui::RectTransform* rect = hearth::ui::RectOf(child);
    if (!rect) return;
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({0.f, height});
    rect->SetAnchoredPosition({0.f, -top});
}

// Rounds the item count up to rows of three and walks down the list with top as the running
// offset. With the default heights, 7 items give 3 rows at 0, 360 and 720, separators at 330 and
// 690, and the bottom at 1050; the list is then 3 * 330 + 2 * 30 + 200 = 1250 high. No items give
// no rows and a height of bottomHeight alone.
void ItemsView::SetShells(int itemCount) {
    int rows = (std::max(0, itemCount) + 2) / 3;
    float top = 0.f;
    for (int row = 0; row < rows; ++row) {
        if (row > 0 && separatorTemplate) {
            if (hearth::Handle<hearth::Object> separator = separatorTemplate->Instantiate(OwnerHandle()))
                PlaceAt(*separator, top, separatorHeight);
            top += separatorHeight;
        } else if (row > 0) {
            // The gap is kept without a separator template too, because the total height below
            // counts it.
            top += separatorHeight;
        }
        if (!shellTemplate) continue;
        hearth::Handle<hearth::Object> made = shellTemplate->Instantiate(OwnerHandle());
        if (!made) continue;
        PlaceAt(*made, top, shellHeight);
        top += shellHeight;
        if (InventoryShell* shell = made->Get<InventoryShell>()) shells.emplace_back(shell);
    }
    if (bottomTemplate)
        if (hearth::Handle<hearth::Object> bottom = bottomTemplate->Instantiate(OwnerHandle()))
            PlaceAt(*bottom, top, bottomHeight);
    int separators = std::max(0, rows - 1);
    float height =
        static_cast<float>(rows) * shellHeight + static_cast<float>(separators) * separatorHeight + bottomHeight;
    if (hearth::ui::RectTransform* rect = hearth::ui::RectOf(Owner())) {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.f});
    }
}

// Rows are built only when shells is empty, so their number follows the first list after
// ClearItems. A later call reuses the same cards, which is why each one is reset before being
// filled.
void ItemsView::SetItemsInfo(std::vector<std::shared_ptr<Inventory::Item>> list) {
    inventoryItems = Arrange(std::move(list));
    if (shells.empty()) SetShells(static_cast<int>(inventoryItems.size()));
    items.clear();
    for (const hearth::Handle<InventoryShell>& shell : shells) {
        if (!shell) continue;
        for (const hearth::Handle<Item>& card : shell->items) {
            if (!card) continue;
            // Hiding all the cards first leaves the spare ones of the last row out of sight: 7
            // items in 3 rows of three fill 7 cards and 2 stay inactive. Scale 0 is where the
            // pop-in below starts.
            card->SetActive(false);
            card->Owner().SetLocalScale(0.f);
            items.push_back(card);
        }
    }
    for (std::size_t i = 0; i < inventoryItems.size() && i < items.size(); ++i) {
        Item& card = *items[i];
        const std::shared_ptr<Inventory::Item>& info = inventoryItems[i];
        // Dropping the old subscription first keeps a reused card at one; with two, a single tap
        // would run OnItemClick twice.
        card.OnButtonClick.Unsubscribe(this, &ItemsView::OnItemClick);
        card.OnButtonClick.Subscribe(this, &ItemsView::OnItemClick);
        card.SetActive(true);
        card.SetItemInfo(info);
        card.SetCoast(info->price);
        card.SetShowLabel(info->showName);
        if (AdsMediator* offer = card.Adsmediator()) offer->SetKey(info->adRewardNameShop);
        // The info and the label flag must be on the card by now: SetState reads the flag to
        // decide whether the name shows, and OfferReward takes the ad name from the info.
        if (std::optional<Item::ItemState> state = StateFor(*info))
            card.SetState(*state);
        else
            OfferReward(card);
        card.SetItemName(info->presentName);
        card.SetIcon(info->shopSprite);
        card.SetLockedIcon(info->shopLockedSprite ? info->shopLockedSprite : info->shopSprite);
        card.SetIconScaleAndOffset(info->iconScale, info->iconOffset.x, info->iconOffset.y);
        // Cards pop in one after another: the first after a delay of 0.1, the fifth after 0.5.
        card.Owner().Scale(1.f, 0.2f).Delay(0.1f + 0.1f * static_cast<float>(i)).Ease(hearth::Easing::OutBack);
    }
}

// Shows the card as obtainable by video, then falls back to Closed if there is no mediator or if
// no rewarded video is available once the offer has been made.
void ItemsView::OfferReward(Item& card) {
    card.SetState(Item::ItemState::CanGetByReward);
    AdsMediator* offer = card.Adsmediator();
    if (!offer) {
        card.SetState(Item::ItemState::Closed);
        return;
    }
    // The answer comes through a callback, and ClearItems may have destroyed the card by then, so
    // both sides are held by handle and not by pointer.
    hearth::Handle<ItemsView> self(this);
    hearth::Handle<Item> handle(&card);
    offer->callbackResult = [self, handle](AdsMediator::ResultMediator result) {
        if (self) self->OnReward(handle, static_cast<int>(result));
    };
    offer->ShowOffer(getAdName(card.ItemInfo() ? card.ItemInfo()->adRewardNameShop : std::string()));
    if (!offer->isRewardedAvailable) card.SetState(Item::ItemState::Closed);
}

void ItemsView::OnReward(hearth::Handle<Item> handle, int result) {
    if (static_cast<AdsMediator::ResultMediator>(result) != AdsMediator::ResultMediator::AdsDone) return;
    Item* card = handle.Get();
    if (!card || !card->ItemInfo()) return;
    std::shared_ptr<Inventory::Item> info = card->ItemInfo();
    const std::string name = info->Name();
    if (Database::IsOwned(name)) return;  // a second answer never grants twice
    PlayerData& player = PlayerData::Instance();
    // Entered as not selected; SelectItem gives the mark afterwards if the item can be selected.
    player.inventory.Value().push_back({name, false});
    player.inventory.Save();
    if (info->canSelect)
        SelectItem(card);
    else
        card->SetState(Item::ItemState::Opened);
    card->Owner().SetLocalScale(0.f);
    card->Owner().Scale(1.f, 0.2f);
    ShowGiveItemScreen(info);
    QuibKit::trackItem(Lower(name), Database::Instance().GetInventoryItemsCount(info->Kind()),
                       QuibKitInternal::SourceType::Ads, ItemData(*info));
    hearth::log::Info("TrackItem {}", name);
}

// Charges the balance, adds the item and refreshes the list, then saves both. The balance is
// checked again because the card's state may be older than it; a balance equal to the price passes
// and leaves 0.
void ItemsView::Buy(Item& card, bool withCrystals) {
    std::shared_ptr<Inventory::Item> info = card.ItemInfo();
    if (!info) return;
    PlayerData& player = PlayerData::Instance();
    PlayerPrefsData<int>& balance = withCrystals ? player.crystals : player.money;
    if (balance.Value() < info->price) return;
    const std::string name = info->Name();
    if (Database::IsOwned(name)) return;  // a stale card never sells an item twice
    // Reported before the charge, so the balance sent is the one before the purchase: 500, not
    // 200, for a 300 item bought with 500.
    QuibKit::trackSoftOutcome(info->price, balance.Value(),
                              withCrystals ? "hard_money_place_shop" : "soft_money_place_shop");
    QuibKit::trackItem(
        Lower(name), Database::Instance().GetInventoryItemsCount(info->Kind()),
        withCrystals ? QuibKitInternal::SourceType::HardCurrency : QuibKitInternal::SourceType::SoftCurrency,
        ItemData(*info));
    hearth::log::Info("TrackItem {}", name);
    // Both sides of the purchase in this frame: the frame's saves are one transaction.
    balance = balance.Value() - info->price;
    player.inventory.Value().push_back({name, false});
    // The pop-in may still be running; stopping it and restoring full scale lets the punch start
    // from 1 and not from a half-grown card.
    card.Owner().KillTweens();
    card.Owner().SetLocalScale(1.f);
    card.Owner().PunchScale(hearth::Vec3(0.3f, 0.3f, 0.f), 0.2f, 10, 1.f);
    ShowBalance(withCrystals);
    // Must follow the charge and come before the bought card's own state. Going from 500 to 200
    // turns a card priced 250 to NotEnoughMoney; the bought card may be turned the same way, and
    // the lines below then overwrite that with Selected or Opened.
    UpdateItemsStates();
    if (info->canSelect)
        SelectItem(&card);
    else
        card.SetState(Item::ItemState::Opened);
    balance.Save();
    player.inventory.Save();
    ShowGiveItemScreen(info);
}

// Selecting takes two taps: the first on an Opened card shows its select button, the second
// selects it. CanGetByReward does nothing here because its result arrives through OnReward.
void ItemsView::OnItemClick(Item* card) {
    if (!card) return;
    switch (card->GetItemState()) {
        case Item::ItemState::CanBuy:
            Buy(*card, false);
            break;
        case Item::ItemState::CanBuyByCrystals:
            Buy(*card, true);
            break;
        case Item::ItemState::Closed:
            card->ShowPlayToUnlockNotification();
            break;
        case Item::ItemState::NotEnoughMoney:
            card->ShowNotEnoughMoneyNotification();
            break;
        case Item::ItemState::NotEnoughCrystals:
            card->ShowNotEnoughCrystalsNotification();
            break;
        case Item::ItemState::Opened:
            // Closes the select button on any other card first, so at most one card shows it.
            for (const hearth::Handle<Item>& other : items)
                if (other && other->GetItemState() == Item::ItemState::SelectButtonShowed)
                    other->SetState(Item::ItemState::Opened);
            if (card->ItemInfo() && card->ItemInfo()->canSelect) card->SetState(Item::ItemState::SelectButtonShowed);
            break;
        case Item::ItemState::SelectButtonShowed:
            SelectItem(card);
            break;
        case Item::ItemState::CanGetByReward:
        case Item::ItemState::Selected:
            break;
    }
}

void ItemsView::SelectItem(Item* card) {
    if (!card || !card->ItemInfo() || !card->ItemInfo()->canSelect) return;
    // Every owned item of the kind loses the mark, shown or not, so the stations find exactly this one.
    Database::Instance().SelectItemByType(*card->ItemInfo());
    for (const hearth::Handle<Item>& other : items)
        if (other && other->GetItemState() == Item::ItemState::Selected) other->SetState(Item::ItemState::Opened);
    // Set last, since the loop above would turn this card back to Opened if it was already
    // Selected.
    card->SetState(Item::ItemState::Selected);
}

// Only lowers states: an affordable card becomes NotEnoughMoney or NotEnoughCrystals when its
// price exceeds the balance. A card already in one of those states stays there until SetItemsInfo
// works out its state again.
void ItemsView::UpdateItemsStates() {
    PlayerData& player = PlayerData::Instance();
    for (const hearth::Handle<Item>& card : items) {
        if (!card || !card->Owner().ActiveSelf() || !card->ItemInfo()) continue;
        int price = card->ItemInfo()->price;
        if (card->GetItemState() == Item::ItemState::CanBuy && price > player.money.Value())
            card->SetState(Item::ItemState::NotEnoughMoney);
        else if (card->GetItemState() == Item::ItemState::CanBuyByCrystals && price > player.crystals.Value())
            card->SetState(Item::ItemState::NotEnoughCrystals);
    }
}

void ItemsView::ShowGiveItemScreen(const std::shared_ptr<Inventory::Item>& item) {
    ScreenGiveItem* screen = UIScreens::Instance().GetElement<ScreenGiveItem>();
    // Without a reveal screen the item is still granted; only the reveal is skipped.
    if (!screen) return;
    // The reveal names the item bought.
    screen->SetItem(item);
    screen->Show(false);
}

// Destroys every child, because separators and the bottom are not tracked in shells. Emptying
// shells is what makes the next SetItemsInfo build new rows.
void ItemsView::ClearItems() {
    for (const hearth::Handle<hearth::Object>& child : Owner().Children())
        if (child) hearth::Destroy(child);
    shells.clear();
    items.clear();
}

}  // namespace InventoryScreen
