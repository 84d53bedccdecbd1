/*
 * Runs the city screen and swaps the live city for a still picture while nothing in it moves.
 * Update asks CityAtRest, counts the quiet frames in a row and freezes or thaws the picture by the
 * result. Hide and OnDisable thaw it too, so the picture does not outlast the screen.
 */
#include "ui/screens/city/screen_city.h"

#include "ui/screens/city/big_city_ui_tutorial.h"

#include "world/city/city.h"
#include "world/city/focus_container.h"

#include "core/camera/eye.h"

#include "core/screens/ui_screens.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

HEARTH_COMPONENT(ScreenCity);

void ScreenCity::Describe(hearth::Fields& fields) {
    fields("_leaderButton", _leaderButton);
    fields("_backButton", _backButton);
    fields("_botsInfoPanel", _botsInfoPanel);
    fields("_bigCityUITutorial", _bigCityUITutorial);
}

void ScreenCity::Start() {
    if (CustomButton* leader = _leaderButton.Get()) {
        hearth::Handle<ScreenCity> self(this);
        leader->OnClickAction = [self] {
            if (self) self->OnLeaderBoardClick();
        };
    }
}

void ScreenCity::OnLeaderBoardClick() { UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN, false); }

void ScreenCity::Show(bool immediately) {
    if (immediately) {
        Owner().SetActive(true);
        return;
    }
    // Shrunk before the activation, so that neither button is seen at full size ahead of its pop.
    for (CustomButton* button : {_leaderButton.Get(), _backButton.Get()})
        if (button) button->Owner().SetLocalScale(0.f);
    Owner().SetActive(true);
    for (CustomButton* button : {_leaderButton.Get(), _backButton.Get()})
        if (button) button->Owner().Scale(1.f, kPopSeconds).Ease(hearth::Easing::OutBack);
}

void ScreenCity::Hide(bool) {
    still_.Thaw();
    Owner().SetActive(false);
}

void ScreenCity::OnDisable() {
    still_.Thaw();
    // A screen shown again has to count its full run of quiet frames anew.
    stillFrames_ = 0;
}

bool ScreenCity::CityAtRest() {
    // Searched for again whenever the handle is empty; until a city is found the answer is "not at
    // rest", so no picture is taken.
    if (!city_) city_ = hearth::Handle<City>(hearth::World::Current().FindFirst<City>());
    City* city = city_.Get();
    if (!city || city->IsInTransfering() || !city->ActiveCity()) return false;
    Eye* eye = &Eye::Instance();
    if (eye && (hearth::tween::IsTweening(hearth::TweenTarget(&eye->Owner())) ||
                (eye->MainCamera() && hearth::tween::IsTweening(hearth::TweenTarget(eye->MainCamera())))))
        return false;
    for (FocusContainer* group : city->ActiveCity()->Owner().GetAllInChildren<FocusContainer>())
        if (group->IsFading()) return false;
    return true;
}

void ScreenCity::Update() {
    const bool rest = CityAtRest();
    // One moving frame costs the whole count: after 19 quiet frames and a moving one, 20 more are
    // needed.
    stillFrames_ = rest ? stillFrames_ + 1 : 0;
    if (!rest && still_.Frozen()) still_.Thaw();
    if (stillFrames_ >= kStillFrames && !still_.Frozen()) still_.Freeze();
}
