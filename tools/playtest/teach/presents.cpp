// The reveals: the level's present (open the box, or answer its video offer by `--ads`; take it when the take button
// comes), the idle room's present and the shop's reveal (take).

#include "look.h"
#include "offers.h"

#include "ui/ads/ads_mediator.h"
#include "ui/screens/present/screen_give_item.h"
#include "ui/screens/present/screen_idle_present.h"
#include "ui/screens/present/screen_present.h"

namespace playtest {
namespace {

// Keeps no progress marks: each call reads the screens afresh and answers with at most one tap, so
// opening and taking fall to separate calls. The first screen found showing decides the answer,
// even if that is only a wait.
Answer DecidePresents(Bot& bot) {
    if (ScreenPresent* present = Find<ScreenPresent>(bot); present && present->IsShowing()) {
        if (auto at = Tappable(bot, present->takePresentButton.Get()))
            return Answer::Do(Move::Tap(*at, "present: take"));
        if (auto at = Tappable(bot, present->openPresentButton.Get()))
            return Answer::Do(Move::Tap(*at, "present: open"));
        // Reached only when neither the take nor the open button can be tapped, so a free open
        // wins over the video whatever `--ads` says.
        if (AdsMediator* offer = present->adsMediator.Get(); offer && Bot::Visible(&offer->Owner())) {
            Answer answer = AnswerOffer(bot, offer, "present");
            // An answer without a move means no offer button can be pressed yet; it is dropped for
            // the wait below, which names the present.
            if (answer.move) return answer;
        }
        return Answer::Wait("the present to open or be taken");
    }
    if (ScreenIdlePresent* idle = Find<ScreenIdlePresent>(bot); idle && idle->IsShowing()) {
        if (auto at = Tappable(bot, idle->takePresentButton.Get()))
            return Answer::Do(Move::Tap(*at, "idle present: take"));
        if (auto at = Tappable(bot, idle->openPresentButton.Get()))
            return Answer::Do(Move::Tap(*at, "idle present: open"));
        return Answer::Wait("the idle present to open or be taken");
    }
    if (ScreenGiveItem* give = Find<ScreenGiveItem>(bot); give && give->IsShowing()) {
        if (auto at = Tappable(bot, give->takePresentButton.Get())) return Answer::Do(Move::Tap(*at, "reveal: take"));
        return Answer::Wait("the reveal's take button");
    }
    // Passes only when none of the three screens is showing.
    return Answer::Pass();
}

}  // namespace
PLAYTEST_TEACHER(presents, 25, DecidePresents);
}  // namespace playtest
