// The order result, in either variant: its offer is taken or declined as `--ads` says. The swinging variant pays by
// where its needle stands at the tap; the bot taps when it can.

#include "look.h"
#include "offers.h"

#include "ui/ads/ads_mediator.h"
#include "ui/ads/ads_mediator_varlo.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/screens/order_result/screen_order_completion_default.h"
#include "ui/screens/order_result/screen_order_completion_varlo.h"

namespace playtest {
namespace {

Answer DecideOrderResult(Bot& bot) {
    ScreenOrderCompletion* screen = Find<ScreenOrderCompletion>(bot);
    if (!screen || !screen->IsShowing()) return Answer::Pass();
    if (ScreenOrderCompletionVarlo* varlo = screen->screenOrderCompletionVarlo.Get();
        varlo && varlo->Owner().ActiveInHierarchy())
        return AnswerOffer(bot, varlo->adsMediator.Get(), "order result (swinging)");
    if (ScreenOrderCompletionDefault* plain = screen->screenOrderCompletionDefault.Get();
        plain && plain->Owner().ActiveInHierarchy())
        return AnswerOffer(bot, plain->adsMediator.Get(), "order result");
    return Answer::Wait("a variant of the order result");
}

}  // namespace
PLAYTEST_TEACHER(order_result, 40, DecideOrderResult);
}  // namespace playtest
