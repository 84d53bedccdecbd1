#pragma once
// The leaderboard's frame: the dimmed background and the way back to the city. The city stands still behind it, so a
// picture of it stands in while the board is up.

#include "ui/screens/world_still.h"

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"

class ScreenLeaderBoard : public hearth::Component, public IScreenElement {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kBackgroundAlpha = 0.85f;

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    /// To the city; a city tutorial that waited for the leaderboard goes on.
    void Back();

    CustomButton* BackButton() const { return backButton.Get(); }

    hearth::Handle<CustomButton> backButton;
    hearth::Handle<hearth::ui::Image> bg;

private:
    bool showing_ = false;
    WorldStill still_;
};
