#pragma once
// The list of one shop tab: rows of three cards made from the row template, a separator between rows and the
// bottom after them, each card in the state its item's ownership and price give, and the purchases, unlocks and
// choices made by tapping them. Money and the owned items of a purchase are written in the same frame, so a save
// holds both sides of it or neither.

#include "rewards/shop/shop_item.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace InventoryScreen {

class ItemsView : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    /// Lists the visible items of the given ones, by order and then owned first, building the rows if none exist.
    void SetItemsInfo(std::vector<std::shared_ptr<Inventory::Item>> items);
    void SetShells(int itemCount);
    void UpdateItemsStates();
    void ClearItems();
    void OnItemClick(Item* card);
    void SelectItem(Item* card);
    void ShowGiveItemScreen(const std::shared_ptr<Inventory::Item>& item);
    /// The rewarded video behind a shop ad name; empty (never ready) for any other name.
    static std::string getAdName(std::string_view shopAdName);

    /// The state a card of this item starts in; none for an offer by video, whose state the offer decides.
    static std::optional<Item::ItemState> StateFor(const Inventory::Item& item);
    /// The tab's items as listed: visible ones by `order`, the owned ones of each order first.
    static std::vector<std::shared_ptr<Inventory::Item>> Arrange(std::vector<std::shared_ptr<Inventory::Item>> items);

    std::shared_ptr<hearth::Template> shellTemplate;
    std::shared_ptr<hearth::Template> separatorTemplate;
    std::shared_ptr<hearth::Template> bottomTemplate;
    float shellHeight = 330.f;
    float separatorHeight = 30.f;
    float bottomHeight = 200.f;

    std::vector<hearth::Handle<InventoryShell>> shells;
    std::vector<hearth::Handle<Item>> items;
    std::vector<std::shared_ptr<Inventory::Item>> inventoryItems;

private:
    void Buy(Item& card, bool withCrystals);
    void OnReward(hearth::Handle<Item> card, int result);
    void OfferReward(Item& card);
    /// Places a child under the list's top edge.
    void PlaceAt(hearth::Object& child, float top, float height);
};

}  // namespace InventoryScreen
