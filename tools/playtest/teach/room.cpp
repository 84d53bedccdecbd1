// The idle room, for the tour: once a level the bot opens it from the start screen, buys every item on screen it can
// pay for, one button at a time, and goes back through the room's back button. While a room tutorial runs it leaves
// the room to the tutorial's teacher. The kitchen's popup, when its twelfth upgrade opens it, is taken as a player
// takes it: its button, then the camera's visit to the sign.

#include "look.h"

#include "world/idle/room.h"
#include "world/idle/room_shower.h"

#include "ui/screens/room/screen_kitchen_unlocked.h"
#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/screen_start_game.h"

#include "core/camera/eye.h"
#include "core/saves/player_data.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"

namespace playtest {
namespace {

using State = UpgradeButton::ButtonState;

bool RoomTutorialsDone() {
    const PlayerData::Tutorals& flags = PlayerData::Instance().tutorials.Value();
    return flags.isShowedIdleTableFocus && flags.isShowedIdleMoneyFocus && flags.isShowedIdleMoneyFocusExit;
}

bool ButtonsPlaced(Room& room) {
    for (const hearth::Handle<RoomItem>& item : room.RoomItems())
        if (item && item->GetUpgradeButton() && !item->IsSpawned()) return false;
    return true;
}

/// Whether the camera rig stood still since the last look: the item buttons follow it, and back from the city it
/// glides home under the sky wipe with the buttons still off the screen.
bool CameraStill() {
    static hearth::Vec3 last{0.f};
    hearth::SceneCamera* camera = Eye::Instance().MainCamera();
    if (!camera) return true;
    const hearth::Vec3 now = camera->Owner().Position();
    const bool still = glm::distance(now, last) < 0.001f;
    last = now;
    return still;
}

/// The part of a button that takes a tap: its pill; the rest of the rectangle is kept for its open panel.
hearth::Object* Pill(UpgradeButton& button) {
    hearth::Handle<hearth::Object> pill = button.Owner().Find("Hit");
    return pill ? pill.Get() : &button.Owner();
}

/// The button of a placed item whose next level the player can pay for now, if it shows.
UpgradeButton* OnSale(const RoomItem& item) {
    if (!item.IsSpawned() || !item.IsCanBeUpgraded()) return nullptr;
    UpgradeButton* button = item.GetUpgradeButton();
    return button && button->Owner().ActiveInHierarchy() ? button : nullptr;
}

/// A button on sale, on screen and not under another. Items off screen (the kitchen, until the room is dragged) are
/// passed over, as a player would.
UpgradeButton* Affordable(Bot& bot, Room& room) {
    for (const hearth::Handle<RoomItem>& item : room.RoomItems())
        if (UpgradeButton* button = item ? OnSale(*item) : nullptr)
            if (button->IsOpened() || bot.Reachable(Pill(*button))) return button;
    return nullptr;
}

/// Whether any button is on sale, reachable or not.
bool AnyAffordable(Room& room) {
    for (const hearth::Handle<RoomItem>& item : room.RoomItems())
        if (item && OnSale(*item)) return true;
    return false;
}

constexpr int kPatienceTicks = 90;

Answer DecideRoom(Bot& bot) {
    if (CurrentScreen(bot) != TypeScreen::ROOM_SCREEN) return Answer::Pass();
    RoomShower* shower = Find<RoomShower>(bot);
    ScreenRoom* screen = Find<ScreenRoom>(bot);
    if (!shower || !screen) return Answer::Pass();
    bot.MarkDone("tour:room");
    Room* room = shower->room();
    if (!room) return Answer::Wait("the room to be built");
    // A room tutorial leads while it runs (it holds the back button); once it lets go, back out.
    if (!RoomTutorialsDone()) {
        if (auto at = Tappable(bot, screen->BackButton())) return Answer::Do(Move::Tap(*at, "room: back"));
        return Answer::Pass();
    }
    if (!bot.Done("tour:room-buy")) {
        if (!ButtonsPlaced(*room)) return Answer::Wait("the item buttons to be placed");
        // What is out of reach while the camera moves is not out of reach for good.
        if (!CameraStill()) return Answer::Wait("the camera to settle");
        // Back from the city the sky wipe still holds the taps: nothing is reachable yet, which is not "too dear".
        if (!bot.UiOpen()) return Answer::Wait("the room to take taps");
        UpgradeButton* button = Affordable(bot, *room);
        // Something affordable that takes no tap yet (a button closing from the last purchase, a burst over it):
        // a player waits a moment before deciding there is nothing more to buy.
        static int waited = 0;
        if (!button && AnyAffordable(*room) && waited < kPatienceTicks) {
            ++waited;
            return Answer::Wait("the room's buttons to take taps again");
        }
        waited = 0;
        if (button) {
            if (!button->IsOpened()) {
                if (auto at = bot.Reachable(Pill(*button))) return Answer::Do(Move::Tap(*at, "room: open a button"));
            } else if (auto at = Tappable(bot, button->OpenedButton())) {
                return Answer::Do(Move::Tap(*at, "room: buy"));
            }
            return Answer::Wait("an item's upgrade button");
        }
        bot.MarkDone("tour:room-buy");  // nothing more to pay for
    }
    if (auto at = Tappable(bot, screen->BackButton())) return Answer::Do(Move::Tap(*at, "room: back"));
    return Answer::Wait("the room's back button");
}

/// The tour's room: once a level, from the start screen, where there is a room screen to open it on.
Answer DecideTourRoom(Bot& bot) {
    if (!bot.GetStyle().tour || bot.Done("tour:room")) return Answer::Pass();
    if (CurrentScreen(bot) != TypeScreen::START_GAME || !RoomTutorialsDone()) return Answer::Pass();
    ScreenStartGame* start = Find<ScreenStartGame>(bot);
    if (!start || !start->IsShowing() || !UIScreens::Instance().GetElement<ScreenRoom>()) return Answer::Pass();
    auto at = Tappable(bot, start->upgradeRoomButton.Get());
    if (!at) return Answer::Pass();
    // Done once the room is up, not at the tap: a popup that opens over the start screen (the offline income, at
    // boot) takes a tap made just before it shows.
    return Answer::Do(Move::Tap(*at, "tour: the room"));
}

/// The start screen's one-time spotlight on the room button: a player follows it into the room.
Answer DecideRoomButtonFocus(Bot& bot) {
    if (CurrentScreen(bot) != TypeScreen::START_GAME) return Answer::Pass();
    ScreenStartGame* start = Find<ScreenStartGame>(bot);
    if (!start || !start->IsShowing() || !start->_toturialBackground ||
        !start->_toturialBackground->Owner().ActiveInHierarchy())
        return Answer::Pass();
    if (auto at = Tappable(bot, start->upgradeRoomButton.Get()))
        return Answer::Do(Move::Tap(*at, "start: the lit room button"));
    return Answer::Wait("the lit room button");
}

/// The kitchen has opened: its popup's button sends the camera to the sign and back.
Answer DecideKitchenUnlocked(Bot& bot) {
    ScreenKitchenUnlocked* popup = Find<ScreenKitchenUnlocked>(bot);
    if (!popup || !popup->IsShowing()) return Answer::Pass();
    if (auto at = Tappable(bot, popup->collectButton.Get()))
        return Answer::Do(Move::Tap(*at, "room: the kitchen opened"));
    return Answer::Wait("the kitchen popup's button");
}

}  // namespace
PLAYTEST_TEACHER(room, 46, DecideRoom);
PLAYTEST_TEACHER(kitchen_unlocked, 21, DecideKitchenUnlocked);
PLAYTEST_TEACHER(room_button_focus, 57, DecideRoomButtonFocus);
PLAYTEST_TEACHER(tour_room, 58, DecideTourRoom);
}  // namespace playtest
