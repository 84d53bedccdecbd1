// The start screen: the reward gate of a reward level (watch or decline, as `--ads` says), else the start button
// of the level's order. With `--tour`, the settings dialog is opened once per level first.

#include "look.h"
#include "offers.h"

#include "ui/screens/screen_start_game.h"

namespace playtest {
namespace {

Answer DecideStart(Bot& bot) {
    if (CurrentScreen(bot) != TypeScreen::START_GAME) return Answer::Pass();
    ScreenStartGame* screen = Find<ScreenStartGame>(bot);
    if (!screen || !screen->IsShowing()) return Answer::Wait("the start screen to show");
    if (bot.GetStyle().tour && !bot.Done("tour:settings"))
        if (auto at = Tappable(bot, screen->settingsButton.Get())) {
            bot.MarkDone("tour:settings");
            return Answer::Do(Move::Tap(*at, "tour: the settings"));
        }
    if (AdsMediator* gate = screen->rewardButton.Get(); gate && gate->Owner().ActiveInHierarchy())
        return AnswerOffer(bot, gate, "the reward gate");
    for (CustomButton* start : {screen->rollButton.Get(), screen->sliceButton.Get(), screen->noodlesButton.Get(),
                                screen->nigiriButton.Get()})
        if (auto at = Tappable(bot, start)) return Answer::Do(Move::Tap(*at, "the start button " + start->Name()));
    return Answer::Wait("a start button to come alive");
}

}  // namespace
PLAYTEST_TEACHER(start, 60, DecideStart);
}  // namespace playtest
