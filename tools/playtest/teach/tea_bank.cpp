// The tip jar: its payout popup after a location's last level (the video or the decline, as `--ads` says), and a
// collectable jar on the table, which the bot taps once a level on the start screen, whatever `--ads` says: a
// video that opens is watched or closed by the card teacher, and with none ready the tap does nothing.

#include "look.h"
#include "offers.h"

#include "rewards/tea_bank/screen_teabank_popup.h"
#include "rewards/tea_bank/tea_bank.h"

#include "core/camera/eye.h"
#include "core/conductors/level/game_cycle.h"
#include "core/saves/player_data.h"

#include "platform/app/engine.h"
#include "platform/input/viewport.h"
#include "platform/scene/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

namespace playtest {
namespace {

Answer DecideTeabankPopup(Bot& bot) {
    ScreenTeabankPopup* popup = Find<ScreenTeabankPopup>(bot);
    if (!popup || !popup->IsShowing()) return Answer::Pass();
    if (popup->IsResolved()) return Answer::Wait("the tip jar popup to pay out or skip");
    return AnswerOffer(bot, popup->adsMediator.Get(), "tip jar popup");
}

Answer DecideTableJar(Bot& bot) {
    if (CurrentScreen(bot) != TypeScreen::START_GAME || bot.Done("tour:tip jar")) return Answer::Pass();
    if (!PlayerData::Instance().canCollectTeabank.Value()) return Answer::Pass();
    GameCycle* cycle = Find<GameCycle>(bot);
    OrderTable* table = cycle ? cycle->ActiveOrderTable() : nullptr;
    TeaBank* jar = table ? table->teaBank.Get() : nullptr;
    Eye* eye = Find<Eye>(bot);
    hearth::SceneCamera* camera = eye ? eye->MainCamera() : nullptr;
    if (!jar || !jar->Owner().ActiveInHierarchy() || !camera || !bot.UiOpen()) return Answer::Pass();
    // The middle of the glass, where the finger's catcher (and no screen) takes the tap.
    const hearth::Vec3 middle = jar->Owner().TransformPoint({0.f, 0.5f, 0.f});
    const hearth::Vec3 screen = camera->WorldToScreenPoint(middle);
    const hearth::Vec2 at{screen.x, screen.y};
    if (screen.z <= 0.f || at.x < 0.f || at.y < 0.f || at.x > hearth::kUnits.x || at.y > hearth::kUnits.y)
        return Answer::Pass();
    hearth::Object* hit = bot.GetEngine().Ui().Events().HitAt(at).Get();
    if (!hit || !hit->Get<InputHandler>()) return Answer::Pass();
    bot.MarkDone("tour:tip jar");
    return Answer::Do(Move::Tap(at, "the table's tip jar"));
}

}  // namespace
PLAYTEST_TEACHER(tea_bank_popup, 20, DecideTeabankPopup);
PLAYTEST_TEACHER(table_jar, 55, DecideTableJar);
}  // namespace playtest
