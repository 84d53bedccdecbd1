/*
 * Runs the one-time city tutorial as two routines with a gap between them. StartWorldTutorial
 * checks the level and the saved mark, then Tutorial dims the containers and shows steps 0 to 2;
 * it ends with running_ and isInTutorialProcess still set, because the tutorial is still waiting.
 * ContinueTutorialAfterLeaderBoard saves the mark and starts Closing, which shows step 3, brings
 * the objects back and clears running_ last.
 */
#include "world/city/restaurant_object_focuser.h"

#include "world/city/focus_container.h"

#include "ui/screens/city/big_city_ui_tutorial.h"
#include "ui/screens/city/screen_city.h"

#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

HEARTH_COMPONENT(RestaurantObjectFocuser);
HEARTH_STATIC_RESET([] { RestaurantObjectFocuser::isInTutorialProcess = false; });

namespace {
constexpr float kStepSeconds[] = {2.f, 3.f};
constexpr float kClosingWait = 0.25f;
constexpr float kLastStepSeconds = 2.f;
}  // namespace

void RestaurantObjectFocuser::Describe(hearth::Fields& fields) { fields("_focusContainer", _focusContainer); }

void RestaurantObjectFocuser::Start() {
    _screenCity = hearth::Handle<ScreenCity>(UIScreens::Instance().GetElement<ScreenCity>());
}

void RestaurantObjectFocuser::OnDestroy() {
    // running_ stays true from the first step to the end of Closing, so leaving during either
    // routine or between them still hides the panels.
    if (!running_) return;
    running_ = false;
    isInTutorialProcess = false;
    if (ScreenCity* screen = _screenCity.Get())
        if (BigCityUITutorial* ui = screen->CityTutorial()) ui->HideAllSteps(true);
}

ScreenCity* RestaurantObjectFocuser::Screen() {
    // An empty handle is looked up again on each call, in case the screen could not be found when
    // Start ran.
    if (!_screenCity) _screenCity = hearth::Handle<ScreenCity>(UIScreens::Instance().GetElement<ScreenCity>());
    return _screenCity.Get();
}

void RestaurantObjectFocuser::StartWorldTutorial() {
    PlayerData& data = PlayerData::Instance();
    // The level must be exactly kTutorialLevel: at 10 or 12 nothing starts, even with the mark
    // unset.
    if (data.level.Value() != kTutorialLevel || data.tutorials.Value().isShowedWorldTutorial) return;
    Screen();  // kept for leaving mid-way
    StartRoutine(Tutorial());
}

void RestaurantObjectFocuser::ContinueTutorialAfterLeaderBoard() {
    PlayerData& data = PlayerData::Instance();
    if (data.tutorials.Value().isShowedWorldTutorial) return;
    StartRoutine(Closing());
    // Saved as soon as Closing is started, not when it ends, so leaving the city during the last
    // step does not bring the tutorial back.
    data.tutorials.Value().isShowedWorldTutorial = true;
    data.tutorials.Save();
    isInTutorialProcess = false;
}

void RestaurantObjectFocuser::InitializeObjectRenderers() {
    for (hearth::Handle<FocusContainer>& container : _focusContainer)
        if (container) container->InitializeRenderes();
}

void RestaurantObjectFocuser::HideAllObjects() {
    for (hearth::Handle<FocusContainer>& container : _focusContainer)
        if (container) container->HideObjects(false, true);
}

void RestaurantObjectFocuser::ShowAllObjects() {
    for (hearth::Handle<FocusContainer>& container : _focusContainer)
        if (container) container->ShowObjects(false);
}

void RestaurantObjectFocuser::HideNeedObjects() {
    for (hearth::Handle<FocusContainer>& container : _focusContainer) {
        if (!container) continue;
        container->InitializeRenderes();
        container->HideObjects(false, false);
    }
}

hearth::Routine RestaurantObjectFocuser::WaitOrTap(float seconds) {
    const double until = hearth::time::Now() + seconds;
    // One frame passes before the pointer is looked at; otherwise the press that ended the
    // previous wait would end this one too, and one tap would skip two steps.
    co_await hearth::NextFrame();
    while (hearth::time::Now() < until && !hearth::input::ThisTick().pressed) co_await hearth::NextFrame();
}

hearth::Routine RestaurantObjectFocuser::Tutorial() {
    isInTutorialProcess = true;
    running_ = true;
    InitializeObjectRenderers();
    HideAllObjects();
    // The screen is asked for again after each wait, since it may have gone meanwhile; without it
    // the panels are skipped, but the dimming and the timing go on.
    BigCityUITutorial* ui = Screen() ? Screen()->CityTutorial() : nullptr;
    if (ui) ui->ActivateStep(0, false);
    co_await WaitOrTap(kStepSeconds[0]);
    if (!_focusContainer.empty() && _focusContainer.front()) _focusContainer.front()->ShowObjects(false);
    ui = Screen() ? Screen()->CityTutorial() : nullptr;
    if (ui) ui->ActivateStep(1, false);
    co_await WaitOrTap(kStepSeconds[1]);
    HideAllObjects();
    ui = Screen() ? Screen()->CityTutorial() : nullptr;
    if (ui) ui->ActivateStep(2, false);
}

hearth::Routine RestaurantObjectFocuser::Closing() {
    co_await hearth::Wait(kClosingWait);
    BigCityUITutorial* ui = Screen() ? Screen()->CityTutorial() : nullptr;
    if (ui) ui->ActivateStep(3, false);
    co_await WaitOrTap(kLastStepSeconds);
    ShowAllObjects();
    ui = Screen() ? Screen()->CityTutorial() : nullptr;
    if (ui) ui->HideAllSteps(false);
    running_ = false;
}
