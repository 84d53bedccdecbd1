// The customer's rating emojis: a good player swipes through every one it can reach; a poor one leaves them, unless
// the money tutorial stands still and waits for exactly that swipe.

#include "look.h"

#include "ui/tutorials/tutorial_overlays.h"
#include "ui/widgets/customer_rating.h"

namespace playtest {
namespace {

Answer DecideEmojis(Bot& bot) {
    WidgetTutorialMoneyCollect* tutorial = Find<WidgetTutorialMoneyCollect>(bot);
    const bool teaching = tutorial && tutorial->IsShowing();
    if (bot.GetStyle().skill == Skill::Poor && !teaching) return Answer::Pass();
    std::vector<hearth::Vec2> path;
    for (FinishEmojiPart* emoji : bot.GetEngine().GetWorld().FindAll<FinishEmojiPart>()) {
        if (emoji->IsEntered()) continue;
        if (auto at = bot.Reachable(&emoji->Owner())) path.push_back(*at);
    }
    if (path.empty()) return Answer::Pass();  // the screen beneath may still want something
    // Left to right, so that the swipe is one stroke.
    std::sort(path.begin(), path.end(), [](hearth::Vec2 a, hearth::Vec2 b) { return a.x < b.x; });
    if (path.size() == 1) path.push_back(path.front() + hearth::Vec2(30.f, 0.f));
    return Answer::Do(Move::Drag(std::move(path), teaching ? "the money tutorial's swipe" : "swiping the emojis", 1));
}

}  // namespace
PLAYTEST_TEACHER(rating_emojis, 30, DecideEmojis);
}  // namespace playtest
