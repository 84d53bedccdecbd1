#pragma once
// The city's screen: back to the room, on to the leaderboard, and the panel the restaurant labels float in. Once the
// city stands still (the camera arrived, no scenery fading) a picture of it stands in for it, since nothing there
// moves; anything that moves gives the live city back.

#include "ui/screens/city/big_city_ui_tutorial.h"
#include "ui/screens/world_still.h"

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect_transform.h"

class City;

class ScreenCity : public hearth::Component, public IScreenElement {
public:
    static constexpr float kPopSeconds = 0.3f;

    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }
    /// Frames the city has to stand still before its picture is taken.
    static constexpr int kStillFrames = 20;
    bool IsWorldFrozen() const { return still_.Frozen(); }

    void OnLeaderBoardClick();

    CustomButton* LeaderButton() const { return _leaderButton.Get(); }
    CustomButton* BackButton() const { return _backButton.Get(); }
    hearth::ui::RectTransform* BotsInfoPanel() const { return _botsInfoPanel.Get(); }
    BigCityUITutorial* CityTutorial() const { return _bigCityUITutorial.Get(); }

    hearth::Handle<CustomButton> _leaderButton;
    hearth::Handle<CustomButton> _backButton;
    hearth::Handle<hearth::ui::RectTransform> _botsInfoPanel;
    hearth::Handle<BigCityUITutorial> _bigCityUITutorial;

private:
    /// Nothing of the city moves: no transfer, no camera glide, no scenery fading.
    bool CityAtRest();

    WorldStill still_;
    int stillFrames_ = 0;
    hearth::Handle<City> city_;
};
