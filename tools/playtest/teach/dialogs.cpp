// The game's dialogs: settings and pause (opened by the tour, closed again at once), the exit dialog (a back key
// the bot did not mean: continue) and the test tool panel (closed).

#include "look.h"

#include "ui/screens/dialogs/system_dialogs.h"
#include "ui/screens/hud/gameplay_hud.h"

namespace playtest {
namespace {

Answer DecideDialogs(Bot& bot) {
    if (ScreenExitGame* exit = Find<ScreenExitGame>(bot); exit && exit->IsShowing()) {
        if (auto at = Tappable(bot, exit->_continueButton.Get()))
            return Answer::Do(Move::Tap(*at, "exit dialog: continue"));
        return Answer::Wait("the exit dialog's continue");
    }
    if (ScreenPauseGame* pause = Find<ScreenPauseGame>(bot); pause && pause->IsShowing()) {
        if (auto at = Tappable(bot, pause->_continueButton.Get())) return Answer::Do(Move::Tap(*at, "pause: continue"));
        return Answer::Wait("the pause dialog's continue");
    }
    if (ScreenTool* tool = Find<ScreenTool>(bot); tool && tool->IsShowing()) {
        if (auto at = Tappable(bot, tool->closeButton.Get())) return Answer::Do(Move::Tap(*at, "tool panel: close"));
        return Answer::Wait("the tool panel's close");
    }
    if (ScreenSetting* settings = Find<ScreenSetting>(bot); settings && Bot::Visible(&settings->Owner())) {
        if (auto at = Tappable(bot, settings->closeButton.Get())) return Answer::Do(Move::Tap(*at, "settings: close"));
        return Answer::Wait("the settings dialog's close");
    }
    return Answer::Pass();
}

/// The tour's pause: once a level, from the HUD.
Answer DecideTourPause(Bot& bot) {
    if (!bot.GetStyle().tour || bot.Done("tour:pause")) return Answer::Pass();
    LevelHud* hud = Find<LevelHud>(bot);
    if (!hud || !hud->Owner().ActiveInHierarchy()) return Answer::Pass();
    auto at = Tappable(bot, hud->_pauseButton.Get());
    if (!at) return Answer::Pass();
    bot.MarkDone("tour:pause");
    return Answer::Do(Move::Tap(*at, "tour: pause"));
}

}  // namespace
PLAYTEST_TEACHER(dialogs, 10, DecideDialogs);
PLAYTEST_TEACHER(tour_pause, 70, DecideTourPause);
}  // namespace playtest
