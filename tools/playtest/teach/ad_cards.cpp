// The channel's own cards: a rewarded video is watched to its collect button or closed early, as `--ads` says;
// interstitials and local pages are closed.

#include "../bot.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace playtest {
namespace {

Answer DecideCards(Bot& bot) {
    hearth::World& world = bot.GetEngine().GetWorld();
    // The channel keeps its layer out of searches: look among the roots.
    hearth::Handle<hearth::Object> layer;
    for (const hearth::Handle<hearth::Object>& root : world.Roots())
        if (root && root->Name() == "[Channel cards]") layer = root;
    if (!layer) return Answer::Pass();
    // The top card is the last child.
    const auto& cards = layer->Children();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        hearth::Object* card = it->Get();
        if (!card || !card->ActiveInHierarchy()) continue;
        hearth::Handle<hearth::Object> close = card->Find("Panel/Close");
        if (!close) continue;  // a banner or box: it takes no taps
        if (card->Find("Panel/Timer")) {
            if (bot.GetStyle().ads == Ads::Watch) {
                hearth::Handle<hearth::Object> collect = card->Find("Panel/Collect");
                if (auto at = bot.Reachable(collect.Get())) return Answer::Do(Move::Tap(*at, "the video's collect"));
                return Answer::Wait("the video's countdown");
            }
            if (auto at = bot.Reachable(close.Get())) return Answer::Do(Move::Tap(*at, "closing the video early"));
            return Answer::Wait("the video's close button");
        }
        if (auto at = bot.Reachable(close.Get())) return Answer::Do(Move::Tap(*at, "closing " + card->Name()));
        return Answer::Wait("the close button of " + card->Name());
    }
    return Answer::Pass();
}

}  // namespace
PLAYTEST_TEACHER(ad_cards, 0, DecideCards);
}  // namespace playtest
