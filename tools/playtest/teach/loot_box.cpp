// The loot boxes at a level's end: open a closed box while a key is left, then answer the offer of more keys.

#include "look.h"
#include "offers.h"

#include "rewards/loot/loot_box.h"
#include "ui/ads/ads_mediator.h"
#include "ui/screens/loot_box/screen_loot_box.h"

namespace playtest {
namespace {

Answer DecideLootBoxes(Bot& bot) {
    ScreenLootBox* screen = Find<ScreenLootBox>(bot);
    if (!screen || !screen->IsShowing()) return Answer::Pass();
    if (!ScreenLootBox::isAllKeysUsed) {
        for (const hearth::Handle<LootBox>& box : screen->SpawnedLootBoxes())
            if (box && !box->IsOpened())
                if (auto at = bot.Reachable(&box->Owner())) return Answer::Do(Move::Tap(*at, "loot boxes: open a box"));
        return Answer::Wait("loot boxes: a closed box to tap");
    }
    if (AdsMediator* offer = screen->_adsMediator.Get(); offer && Bot::Visible(&offer->Owner())) {
        Answer answer = AnswerOffer(bot, offer, "loot boxes");
        if (answer.move) return answer;
    }
    return Answer::Wait("loot boxes: the offer of more keys or the screen's close");
}

}  // namespace
PLAYTEST_TEACHER(loot_box, 50, DecideLootBoxes);
}  // namespace playtest
