// The progress screen between levels: collect what it unlocks (by video when watching) or go on.

#include "look.h"
#include "offers.h"

#include "ui/ads/ads_mediator.h"
#include "ui/screens/progress/screen_progress.h"

namespace playtest {
namespace {

Answer DecideProgress(Bot& bot) {
    ScreenProgress* screen = Find<ScreenProgress>(bot);
    if (!screen || !screen->IsShowing()) return Answer::Pass();
    if (auto at = Tappable(bot, screen->collectButton.Get())) return Answer::Do(Move::Tap(*at, "progress: collect"));
    if (AdsMediator* offer = screen->adsMediator.Get(); offer && Bot::Visible(&offer->Owner())) {
        Answer answer = AnswerOffer(bot, offer, "progress");
        if (answer.move) return answer;
    }
    if (auto at = Tappable(bot, screen->nextButton.Get())) return Answer::Do(Move::Tap(*at, "progress: next"));
    return Answer::Wait("the progress screen's next or collect");
}

}  // namespace
PLAYTEST_TEACHER(progress, 50, DecideProgress);
}  // namespace playtest
