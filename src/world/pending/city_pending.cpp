// Scaffolding: the smallest stand-ins for neighbours' operations the city calls, so that the game links until their
// own definitions arrive. Nothing here is the city's code.

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/screen_sky_transition.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "world/idle/idle_kitchen.h"
#include "world/idle/room.h"
#include "world/idle/room_shower.h"

void ScreenRoom::Describe(hearth::Fields&) {}
void ScreenRoom::Start() {}
void ScreenRoom::Show(bool) {}
void ScreenRoom::Hide(bool) {}
void ScreenRoom::HideWorldTutorial(bool) {}

void ScreenSkyTransition::Describe(hearth::Fields&) {}
void ScreenSkyTransition::Show(bool) {}
void ScreenSkyTransition::Hide(bool) {}
void ScreenSkyTransition::SkyUpsideDown(float) {}
void ScreenSkyTransition::SkyDownUpside(float) {}

void RoomShower::Describe(hearth::Fields&) {}
void RoomShower::Setup() {}
