// The shop, for the tour: once a level the bot opens it from the start screen and, when watching videos, unlocks an
// item offered for one; else it buys the cheapest item it can afford (or, with nothing affordable, chooses an owned
// item it has not chosen), takes the reveal and goes back.

#include "look.h"

#include "rewards/shop/screen_inventory.h"
#include "ui/ads/ads_mediator.h"

#include "ui/screens/screen_start_game.h"

namespace playtest {
namespace {

using State = InventoryScreen::Item::ItemState;

std::vector<InventoryScreen::Item*> Cards(ScreenInventory& shop) {
    std::vector<InventoryScreen::Item*> cards;
    for (const hearth::Handle<InventoryScreen::InventoryTab>& tab : shop.InventoryTabs)
        if (tab && tab->GetItemsView())
            for (const hearth::Handle<InventoryScreen::Item>& card : tab->GetItemsView()->items)
                if (card && card->Owner().ActiveInHierarchy() && card->ItemInfo()) cards.push_back(card.Get());
    return cards;
}

Answer DecideShop(Bot& bot) {
    ScreenInventory* shop = Find<ScreenInventory>(bot);
    if (!shop || !shop->IsShowing()) return Answer::Pass();
    std::vector<InventoryScreen::Item*> cards = Cards(*shop);
    for (InventoryScreen::Item* card : cards)
        if (card->Owner().LocalScale().x < 0.99f) return Answer::Wait("the shop's cards to pop in");
    if (!bot.Done("tour:shop-deal")) {
        // A use button on show is pressed first: it is the choice begun on an earlier tick.
        for (InventoryScreen::Item* card : cards)
            if (card->GetItemState() == State::SelectButtonShowed)
                if (auto at = Tappable(bot, card->selectButton.Get())) {
                    bot.MarkDone("tour:shop-deal");
                    return Answer::Do(Move::Tap(*at, "shop: use " + card->ItemInfo()->Name()));
                }
        if (bot.GetStyle().ads == Ads::Watch)
            for (InventoryScreen::Item* card : cards)
                if (card->GetItemState() == State::CanGetByReward)
                    if (AdsMediator* offer = card->Adsmediator();
                        offer && offer->takeOffer && offer->takeOffer->IsClickable())
                        if (auto at = Tappable(bot, offer->takeOffer.Get())) {
                            bot.MarkDone("tour:shop-deal");
                            return Answer::Do(Move::Tap(*at, "shop: a video for " + card->ItemInfo()->Name()));
                        }
        InventoryScreen::Item* cheapest = nullptr;
        for (InventoryScreen::Item* card : cards)
            if (card->GetItemState() == State::CanBuy || card->GetItemState() == State::CanBuyByCrystals)
                if (!cheapest || card->ItemInfo()->price < cheapest->ItemInfo()->price) cheapest = card;
        if (cheapest)
            if (auto at = Tappable(bot, cheapest->labelButton.Get())) {
                bot.MarkDone("tour:shop-deal");
                return Answer::Do(Move::Tap(*at, "shop: buy " + cheapest->ItemInfo()->Name()));
            }
        for (InventoryScreen::Item* card : cards)
            if (card->GetItemState() == State::Opened && card->ItemInfo()->canSelect)
                if (auto at = Tappable(bot, card->button.Get()))
                    return Answer::Do(Move::Tap(*at, "shop: choose " + card->ItemInfo()->Name()));
        bot.MarkDone("tour:shop-deal");  // nothing to buy or choose
    }
    if (auto at = Tappable(bot, shop->backButton.Get())) return Answer::Do(Move::Tap(*at, "shop: back"));
    return Answer::Wait("the shop's back button");
}

/// The tour's shop: once a level, from the start screen.
Answer DecideTourShop(Bot& bot) {
    if (!bot.GetStyle().tour || bot.Done("tour:shop")) return Answer::Pass();
    if (CurrentScreen(bot) != TypeScreen::START_GAME) return Answer::Pass();
    ScreenStartGame* start = Find<ScreenStartGame>(bot);
    if (!start || !start->IsShowing()) return Answer::Pass();
    auto at = Tappable(bot, start->inventoryButton.Get());
    if (!at) return Answer::Pass();
    bot.MarkDone("tour:shop");
    return Answer::Do(Move::Tap(*at, "tour: the shop"));
}

}  // namespace
PLAYTEST_TEACHER(shop, 45, DecideShop);
PLAYTEST_TEACHER(tour_shop, 59, DecideTourShop);
}  // namespace playtest
