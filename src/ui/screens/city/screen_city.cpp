#include "ui/screens/city/screen_city.h"

#include "ui/screens/city/big_city_ui_tutorial.h"

#include "core/screens/ui_screens.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"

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
    for (CustomButton* button : {_leaderButton.Get(), _backButton.Get()})
        if (button) button->Owner().SetLocalScale(0.f);
    Owner().SetActive(true);
    for (CustomButton* button : {_leaderButton.Get(), _backButton.Get()})
        if (button) button->Owner().Scale(1.f, kPopSeconds).Ease(hearth::Easing::OutBack);
}

void ScreenCity::Hide(bool) { Owner().SetActive(false); }
