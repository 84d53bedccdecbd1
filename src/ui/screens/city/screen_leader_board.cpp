/*
 * Shows the leaderboard's frame over a frozen picture of the city and leads back from it. Show
 * freezes the picture and fades the background in; Hide thaws it and fades out, switching the
 * object off only when that fade completes. The back button goes through Back, which changes the
 * screen and may resume the city tutorial.
 */
#include "ui/screens/city/screen_leader_board.h"

#include "world/city/restaurant_object_focuser.h"

#include "core/screens/ui_screens.h"

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_tweens.h"

HEARTH_COMPONENT(ScreenLeaderBoard);

void ScreenLeaderBoard::Describe(hearth::Fields& fields) {
    fields("backButton", backButton);
    fields("bg", bg);
}

void ScreenLeaderBoard::Awake() {
    if (CustomButton* back = backButton.Get()) {
        hearth::Handle<ScreenLeaderBoard> self(this);
        // An action already on the button is kept and runs first. The handle is tested after it,
        // since that action may have destroyed this screen.
        std::function<void()> before = std::move(back->OnClickAction);
        back->OnClickAction = [self, before] {
            if (before) before();
            if (self) self->Back();
        };
    }
}

void ScreenLeaderBoard::OnDisable() { still_.Thaw(); }

void ScreenLeaderBoard::Show(bool immediately) {
    showing_ = true;
    still_.Freeze();
    hearth::ui::Image* background = bg.Get();
    // A fade-out left over from Hide would otherwise switch the reopened board off when it
    // completes.
    if (background) hearth::tween::Kill(hearth::TweenTarget(background));
    if (CustomButton* back = backButton.Get()) back->Owner().KillTweens();
    if (immediately) {
        Owner().SetActive(true);
        if (background) background->color.a = 1.f;
        if (CustomButton* back = backButton.Get()) back->Owner().SetLocalScale(1.f);
        return;
    }
    if (background) background->color.a = 0.f;
    Owner().SetActive(true);  // the back button pops in by itself
    if (background) hearth::ui::FadeAlpha(*background, kBackgroundAlpha, kSeconds);
}

void ScreenLeaderBoard::Hide(bool immediately) {
    // Cleared at once, so IsShowing is already false during the 0.3 s in which the object is still
    // active and fading.
    showing_ = false;
    still_.Thaw();  // the city screen that follows draws the live city from its first frame
    if (immediately) {
        Owner().SetActive(false);
        return;
    }
    hearth::Handle<hearth::Object> self = OwnerHandle();
    if (hearth::ui::Image* background = bg.Get()) {
        hearth::tween::Kill(hearth::TweenTarget(background));
        hearth::ui::FadeAlpha(*background, 0.f, kSeconds).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    } else {
        Owner().SetActive(false);
    }
    if (CustomButton* back = backButton.Get()) back->Owner().Scale(0.f, kSeconds);
}

void ScreenLeaderBoard::Back() {
    // The change to the city is requested before the tutorial goes on, as its next part follows
    // the leaderboard.
    UIScreens::Instance().GoToScreen(TypeScreen::CITY_SCREEN, false);
    if (RestaurantObjectFocuser::isInTutorialProcess)
        RestaurantObjectFocuser::Instance().ContinueTutorialAfterLeaderBoard();
}
