// The idle room's money: the offline-income popup (the video or the decline, as `--ads` says), the collect button
// of the money earned while the room was closed, and the video offer of a handful of coins, watched once a level
// with `--ads watch` and otherwise left alone (its decline changes nothing).

#include "look.h"
#include "offers.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/widget_offline_income.h"

namespace playtest {
namespace {

Answer DecideOfflineIncome(Bot& bot) {
    WidgetOfflineIncome* popup = Find<WidgetOfflineIncome>(bot);
    if (!popup || !popup->IsShowing()) return Answer::Pass();
    if (popup->_isSpawnMoneyProcess) return Answer::Wait("the offline income's coins");
    return AnswerOffer(bot, popup->adsMediator.Get(), "offline income");
}

Answer DecideRoomMoney(Bot& bot) {
    ScreenRoom* screen = Find<ScreenRoom>(bot);
    if (!screen || !screen->IsShowing()) return Answer::Pass();
    if (screen->IsSpawnMoneyProcess()) return Answer::Wait("the room's coins to reach the wallet");
    CollectButton* collect = screen->GetCollectButton();
    if (collect && collect->IsInteractible())
        if (auto at = Tappable(bot, collect)) return Answer::Do(Move::Tap(*at, "room: collecting the guests' money"));
    if (bot.GetStyle().ads != Ads::Watch || bot.Done("tour:room gold")) return Answer::Pass();
    OfferMediator* offer = screen->_adsMeadiator.Get();
    if (!offer || !offer->Owner().ActiveInHierarchy()) return Answer::Pass();
    if (auto at = Tappable(bot, offer->takeOffer.Get())) {
        bot.MarkDone("tour:room gold");
        return Answer::Do(Move::Tap(*at, "room: the video's coins"));
    }
    return Answer::Pass();
}

}  // namespace
PLAYTEST_TEACHER(offline_income, 20, DecideOfflineIncome);
PLAYTEST_TEACHER(room_money, 44, DecideRoomMoney);
}  // namespace playtest
