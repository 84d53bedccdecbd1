// The city and its leaderboard, for the tour: once a level the bot flies from the room to the city, opens the
// leaderboard, comes back to the city and flies home. Anywhere in the city it finds its way back.

#include "look.h"

#include "ui/screens/city/screen_city.h"
#include "ui/screens/city/screen_leader_board.h"
#include "ui/screens/room/screen_room.h"
#include "world/city/city.h"

namespace playtest {
namespace {

Answer DecideCity(Bot& bot) {
    if (ScreenLeaderBoard* board = Find<ScreenLeaderBoard>(bot); board && board->IsShowing()) {
        bot.MarkDone("tour:leaderboard");
        if (auto at = Tappable(bot, board->BackButton())) return Answer::Do(Move::Tap(*at, "leaderboard: back"));
        return Answer::Wait("the leaderboard's back button");
    }
    if (ScreenCity* screen = Find<ScreenCity>(bot); screen && screen->IsShowing()) {
        if (City* city = Find<City>(bot); city && city->IsInTransfering()) return Answer::Wait("the flight");
        if (bot.GetStyle().tour && !bot.Done("tour:leaderboard"))
            if (auto at = Tappable(bot, screen->LeaderButton())) return Answer::Do(Move::Tap(*at, "city: leaderboard"));
        if (auto at = Tappable(bot, screen->BackButton())) return Answer::Do(Move::Tap(*at, "city: back to the room"));
        return Answer::Wait("the city's buttons");
    }
    if (!bot.GetStyle().tour || bot.Done("tour:city")) return Answer::Pass();
    ScreenRoom* room = Find<ScreenRoom>(bot);
    if (!room || !room->IsShowing()) return Answer::Pass();
    if (auto at = Tappable(bot, room->CityButton())) {
        bot.MarkDone("tour:city");
        return Answer::Do(Move::Tap(*at, "room: to the city"));
    }
    return Answer::Pass();  // the room's own teacher goes on
}

}  // namespace
PLAYTEST_TEACHER(city, 41, DecideCity);
}  // namespace playtest
