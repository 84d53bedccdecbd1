// The win and fail screens: go on to the next level, or play the failed one again.

#include "look.h"

#include "ui/screens/level_end/screen_fail_game.h"
#include "ui/screens/level_end/screen_win_game.h"

namespace playtest {
namespace {

Answer DecideLevelEnd(Bot& bot) {
    ScreenWinGame* win = Find<ScreenWinGame>(bot);
    if (win && win->IsShowing() && win->Owner().ActiveInHierarchy()) {
        if (auto at = Tappable(bot, win->nextButton.Get())) return Answer::Do(Move::Tap(*at, "win: next"));
        return Answer::Wait("the win screen's next");
    }
    ScreenFailGame* fail = Find<ScreenFailGame>(bot);
    if (fail && fail->IsShowing() && fail->Owner().ActiveInHierarchy()) {
        if (auto at = Tappable(bot, fail->restartButton.Get())) return Answer::Do(Move::Tap(*at, "fail: again"));
        return Answer::Wait("the fail screen's restart");
    }
    return Answer::Pass();
}

}  // namespace
PLAYTEST_TEACHER(level_end, 45, DecideLevelEnd);
}  // namespace playtest
