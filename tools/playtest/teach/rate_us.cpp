// The rate-us popup: a good player gives five stars and sends them; a poor one closes it.

#include "look.h"

#include "ui/widgets/rate_us.h"

namespace playtest {
namespace {

Answer DecideRateUs(Bot& bot) {
    WidgetRateUs* popup = Find<WidgetRateUs>(bot);
    if (!popup || !popup->IsShowing()) return Answer::Pass();
    if (bot.GetStyle().skill != Skill::Poor) {
        if (auto at = Tappable(bot, popup->activeButton.Get())) return Answer::Do(Move::Tap(*at, "rate us: send"));
        if (!popup->stars.empty() && !bot.Done("rate:stars"))
            if (auto at = Tappable(bot, popup->stars.back().Get())) {
                bot.MarkDone("rate:stars");
                return Answer::Do(Move::Tap(*at, "rate us: five stars"));
            }
    }
    if (auto at = Tappable(bot, popup->closeButton.Get())) return Answer::Do(Move::Tap(*at, "rate us: close"));
    if (auto at = Tappable(bot, popup->disableButton.Get())) return Answer::Do(Move::Tap(*at, "rate us: not now"));
    return Answer::Wait("a button of the rate-us popup");
}

}  // namespace
PLAYTEST_TEACHER(rate_us, 20, DecideRateUs);
}  // namespace playtest
