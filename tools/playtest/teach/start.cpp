// The start screen: the reward gate of a reward level (watch or decline, as `--ads` says), else the start button
// of the level's order or the order bubble, which starts the level as well while that button is alive (a player
// taps either; the bot picks one by its seeded dice). With `--tour`, the settings dialog is opened once per level
// first.

#include "look.h"
#include "offers.h"

#include "ui/screens/screen_start_game.h"
#include "ui/widgets/widget_order.h"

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
    if (!bot.Done("tour:dice")) {
        bot.MarkDone("tour:dice");
        if (bot.Random() % 3 == 0) bot.MarkDone("tour:bubble");
    }
    for (CustomButton* start : {screen->rollButton.Get(), screen->sliceButton.Get(), screen->noodlesButton.Get(),
                                screen->nigiriButton.Get()}) {
        auto at = Tappable(bot, start);
        if (!at) continue;
        if (bot.Done("tour:bubble"))
            if (WidgetOrder* bubble = Find<WidgetOrder>(bot); bubble && bubble->IsShowing())
                if (auto cloud = Tappable(bot, bubble->StartLevelButton()))
                    return Answer::Do(Move::Tap(*cloud, "the order bubble"));
        return Answer::Do(Move::Tap(*at, "the start button " + start->Name()));
    }
    return Answer::Wait("a start button to come alive");
}

}  // namespace
PLAYTEST_TEACHER(start, 60, DecideStart);
}  // namespace playtest
