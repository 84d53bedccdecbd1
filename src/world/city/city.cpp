/*
 * Moves the player between the room and the city, one transfer at a time. Start wires the two
 * screen buttons to TransferToCity and TransferToRoom; each takes the _isInTransfering flag and
 * starts a routine that plays the sky, swaps the two places after a wait, moves the camera and
 * changes the screen. The routine gives the flag back as its last act. The city exists only
 * between BuildCity and DestroyCity, and _activeCityBuilder is the one link to it.
 */
#include "world/city/city.h"

#include "world/city/city_builder.h"
#include "world/city/restaurant_object_focuser.h"
#include "world/idle/room.h"
#include "world/idle/room_shower.h"

#include "ui/screens/city/screen_city.h"
#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/screen_sky_transition.h"

#include "core/audio/sound_effect.h"
#include "core/camera/eye.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

HEARTH_COMPONENT(City);

namespace {
constexpr float kSettle = 0.75f;
constexpr float kBeginSeconds = 0.3f;
// Slightly longer than kBeginSeconds, so the short move to the first anchor is over before the
// long flight starts.
constexpr float kBeginWait = 0.35f;
constexpr float kEyeSeconds = 1.f;
constexpr float kScreenWait = 0.3f;
}  // namespace

void City::Describe(hearth::Fields& fields) {
    fields("cityTemplate", cityTemplate);
    fields("skySound", skySound);
    fields("arriveSound", arriveSound);
}

void City::Start() {
    UIScreens& screens = UIScreens::Instance();
    _screenCity = hearth::Handle<ScreenCity>(screens.GetElement<ScreenCity>());
    _screenRoom = hearth::Handle<ScreenRoom>(screens.GetElement<ScreenRoom>());
    _screenSkyTransition = hearth::Handle<ScreenSkyTransition>(screens.GetElement<ScreenSkyTransition>());
    _roomShower = hearth::Handle<RoomShower>(hearth::World::Current().FindFirst<RoomShower>());
    // The callbacks stay with the buttons, so they hold a handle and check it: a press after this
    // object is gone does nothing.
    hearth::Handle<City> self(this);
    if (ScreenRoom* room = _screenRoom.Get()) {
        if (CustomButton* button = room->CityButton()) {
            button->OnClickAction = [self] {
                if (self) self->TransferToCity();
            };
            // The setting is read once here; a later change does not reach the button by itself.
            button->Owner().SetActive(IsOpen());
        }
    }
    if (ScreenCity* city = _screenCity.Get()) {
        if (CustomButton* back = city->BackButton()) {
            back->OnClickAction = [self] {
                if (self) self->TransferToRoom();
            };
        }
    }
}

// Only the value 1 opens the city; every other number keeps it shut.
bool City::IsOpen() { return QuibKit::gameConfig().active_leaderboard == 1; }

void City::TransferToCity() {
    // A room opening or closing would be cut off midway by the shower's switching off.
    if (_isInTransfering || (_roomShower && _roomShower->IsInTransition())) return;
    _isInTransfering = true;  // marked at once: a second press in the same frame starts nothing
    if (ScreenRoom* room = _screenRoom.Get()) room->HideWorldTutorial(false);
    StartRoutine(ToCity());
}

void City::TransferToRoom() {
    if (_isInTransfering) return;
    _isInTransfering = true;
    StartRoutine(ToRoom());
}

void City::BuildCity() {
    // Calling this again replaces the old city instead of adding a second one. With no template,
    // the old city still goes and none takes its place.
    DestroyCity();
    if (!cityTemplate) return;
    hearth::Handle<hearth::Object> made = cityTemplate->Instantiate(OwnerHandle());
    CityBuilder* builder = made ? made->Get<CityBuilder>() : nullptr;
    if (!builder) {
        // DestroyCity finds a city only through its builder, so an instance without one has to go
        // now or it would stay in the scene.
        if (made) hearth::World::Current().Destroy(made);
        return;
    }
    _activeCityBuilder = hearth::Handle<CityBuilder>(builder);
    builder->Build();
}

void City::DestroyCity() {
    CityBuilder* builder = _activeCityBuilder.Get();
    if (!builder) return;
    // The builder's own lists lead to its restaurants and labels, so they are emptied before the
    // builder itself is destroyed.
    builder->ClearData();
    hearth::World::Current().Destroy(builder->OwnerHandle());
    _activeCityBuilder = {};
}

hearth::Routine City::ToCity() {
    _isInTransfering = true;
    if (ScreenSkyTransition* sky = _screenSkyTransition.Get()) {
        sky->Show(true);
        sky->SkyUpsideDown(kSkySeconds);
    }
    if (skySound) skySound->Play();
    // The swap waits 0.75 seconds after the sky starts. The first camera move begins then, the
    // long flight at about 1.1 seconds, and the flag is released at about 1.4.
    co_await hearth::Wait(kSettle);
    if (RoomShower* shower = _roomShower.Get()) shower->Owner().SetActive(false);
    // The camera anchors belong to the builder, so the city has to stand before the camera can be
    // sent to it.
    BuildCity();
    Eye& eye = Eye::Instance();
    if (CityBuilder* builder = _activeCityBuilder.Get(); builder && builder->EyeBegin())
        eye.DoCamera(*builder->EyeBegin(), kBeginSeconds, false);
    co_await hearth::Wait(kBeginWait);
    // The builder is fetched afresh because the city may have been destroyed during the wait; then
    // the flight is left out and the screen still changes.
    if (CityBuilder* builder = _activeCityBuilder.Get(); builder && builder->Eye())
        eye.DoCamera(*builder->Eye(), kEyeSeconds, false);
    UIScreens::Instance().GoToScreen(TypeScreen::CITY_SCREEN, false);
    if (arriveSound) arriveSound->Play();
    RestaurantObjectFocuser::Instance().StartWorldTutorial();
    co_await hearth::Wait(kScreenWait);
    _isInTransfering = false;
}

hearth::Routine City::ToRoom() {
    _isInTransfering = true;
    if (ScreenSkyTransition* sky = _screenSkyTransition.Get()) {
        sky->Show(true);
        sky->SkyDownUpside(kSkySeconds);
    }
    if (skySound) skySound->Play();
    co_await hearth::Wait(kSettle);
    // The shower was switched off by ToCity and comes back on before the city is removed.
    if (RoomShower* shower = _roomShower.Get()) shower->Owner().SetActive(true);
    DestroyCity();
    // The room the shower holds is the idle model's room; its anchor is the room's view.
    Room* room = _roomShower ? _roomShower->room() : nullptr;
    // Without a shower, a room or an anchor the camera stays where it is, and the room screen
    // opens all the same.
    if (room && room->Eye()) Eye::Instance().DoCamera(*room->Eye(), kEyeSeconds, false);
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, false);
    co_await hearth::Wait(kScreenWait);
    _isInTransfering = false;
}
