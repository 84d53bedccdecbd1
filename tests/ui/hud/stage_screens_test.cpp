// The stages' HUD screens as content makes them: a hide on its way never switches off a screen shown again (nor
// the progress screen's), the plate screen's next button in each of its looks, the plate hint on a player's first
// plate choice only, and the nigiri hold tip once per player.

#include "ui/ads/ads_mediator.h"
#include "ui/screens/hud/screen_nigiri_tutorials.h"
#include "ui/screens/hud/screen_plate_switch.h"
#include "ui/screens/hud/screen_pour.h"
#include "ui/screens/hud/stage_hud.h"
#include "ui/screens/progress/screen_progress.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "core/saves/game_data.h"
#include "core/saves/player_data.h"

#include "platform/animation/clip_player.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture for screens made from content under one canvas, with a scripted video channel and a
// quiet QuibKit in place of the real ones. The channel pointer is borrowed and is never deleted
// here.
class StageScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        channel = hearth::testing::InstallScriptedChannel();
        QuibKit::Install(std::make_unique<hearth::testing::QuietQuibKit>());
        canvas = world.Create("UI");
        canvas->Add<hearth::ui::RectTransform>();
    }
    void TearDown() override {
        Xr::Install(nullptr);
        QuibKit::Install(nullptr);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // Makes the content at path under the canvas and returns its T. The made object must carry a
    // T, because the pointer is dereferenced at once.
    template <class T>
    T& Make(const char* path) {
        hearth::Handle<hearth::Object> made = content.Instantiate(path, canvas);
        return *made->Get<T>();
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::testing::ScriptedChannel* channel = nullptr;
    hearth::test::LogRecorder log;
    hearth::Handle<hearth::Object> canvas;
};

TEST_F(StageScreensTest, ShowingAgainCancelsAHideOnItsWay) {
    // Get needs the concrete type, so each case brings its own lookup; the loop then drives the
    // screens through IScreenElement alone.
    struct Case {
        const char* path;
        std::function<IScreenElement*(hearth::Object&)> screen;
    };
    const Case cases[] = {
        {"ui/screens/hud/fish_cleaning_hud", [](hearth::Object& o) { return o.Get<ScreenFishCleaning>(); }},
        {"ui/screens/hud/pour_hud", [](hearth::Object& o) { return o.Get<ScreenPour>(); }},
        {"ui/screens/hud/plate_choice", [](hearth::Object& o) { return o.Get<ScreenPlateSwitch>(); }},
        {"ui/screens/progress/progress_screen", [](hearth::Object& o) { return o.Get<ScreenProgress>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        hearth::Handle<hearth::Object> object = content.Instantiate(c.path, canvas);
        IScreenElement* screen = c.screen(*object);
        ASSERT_NE(screen, nullptr);

        screen->Show(false);
        Ticks(120);
        screen->Hide(false);
        // IsShowing turns false as soon as Hide is called, though the object is switched off only
        // when the hide has played out.
        EXPECT_FALSE(screen->IsShowing());
        // Six ticks leave the hide unfinished. The 60 after the new Show are enough for a hide to
        // end, as the last part of the loop proves, so an uncancelled one would have switched the
        // object off by then.
        Ticks(6);
        screen->Show(false);
        Ticks(60);
        EXPECT_TRUE(object->ActiveSelf()) << "the earlier hide switched the screen off under its new showing";
        EXPECT_TRUE(screen->IsShowing());

        // This is also the control for the check above: if 60 ticks were too few for a hide, that
        // check would pass without proving anything.
        screen->Hide(false);
        Ticks(60);
        EXPECT_FALSE(object->ActiveSelf()) << "a hide left alone ends with the screen switched off";
    }
}

TEST_F(StageScreensTest, TheFishCleaningBarStartsEmptyAndHidesAtOnceWhenAskedTo) {
    ScreenFishCleaning& fish = Make<ScreenFishCleaning>("ui/screens/hud/fish_cleaning_hud");
    // Filled before the Show, so that the zero read afterwards can only come from Show clearing
    // it.
    fish.SetProgressBarFillAmount(0.8f);
    fish.Show(false);
    EXPECT_EQ(fish.progressBarFill->fillAmount, 0.f);
    Ticks(30);
    EXPECT_NEAR(fish.progressBar->Owner().LocalScale().x, 1.f, 1e-3f);
    // Checked with no tick after it: true skips the animation, while the Hide(false) calls above
    // need ticks to end.
    fish.Hide(true);
    EXPECT_FALSE(fish.Owner().ActiveSelf());
}

// Adds a plate screen whose next button is already out, and a counter that goes up by one each
// time the button's action runs.
class PlateNextButtonTest : public StageScreensTest {
protected:
    void SetUp() override {
        // The base goes first: Make needs the canvas it creates.
        StageScreensTest::SetUp();
        plate = &Make<ScreenPlateSwitch>("ui/screens/hud/plate_choice");
        plate->Show(false);
        plate->ShowNextButton(true);
        Ticks(120);
    }
    // Gives the button a look, a key and the counting action. The key differs from kPlateAdPlace,
    // which lets the reward test show that the plate's own offer place wins over it.
    void Set(ScreenPlateSwitch::TypeButton type) {
        plate->SetNextButtonAs(type, "another_place", [this] { ++chosen; });
    }
    ScreenPlateSwitch* plate = nullptr;
    int chosen = 0;
};

TEST_F(PlateNextButtonTest, GreyedKeepsTheActionButTakesNoTapAndGoRunsIt) {
    Set(ScreenPlateSwitch::TypeButton::Inactive);
    EXPECT_TRUE(plate->_inactiveButton->ActiveSelf());
    EXPECT_FALSE(plate->_activeButton->ActiveSelf());
    EXPECT_FALSE(plate->GetAdsMediator()->Owner().ActiveSelf());
    // OnClick is the player's tap and respects the greyed look; InvokeOnClickAction below skips
    // that and runs the stored action directly.
    plate->NextButton()->OnClick();
    EXPECT_EQ(chosen, 0);
    plate->NextButton()->InvokeOnClickAction();
    EXPECT_EQ(chosen, 1) << "the action is stored for when the button comes alive";

    // The action is handed over a second time, yet one tap brings the count from 1 to 2 and not to
    // 3, so the new action replaces the old one.
    Set(ScreenPlateSwitch::TypeButton::Active);
    EXPECT_FALSE(plate->_inactiveButton->ActiveSelf());
    EXPECT_TRUE(plate->_activeButton->ActiveSelf());
    plate->NextButton()->OnClick();
    EXPECT_EQ(chosen, 2);
}

TEST_F(PlateNextButtonTest, ARewardPlateIsChosenOnlyByAWatchedVideoOfThePlateOffer) {
    // The video is made ready before the look is set, so the offer finds one and the button can be
    // clicked.
    channel->ready.insert(ScreenPlateSwitch::kPlateAdPlace);
    Set(ScreenPlateSwitch::TypeButton::Ads);
    EXPECT_FALSE(plate->_inactiveButton->ActiveSelf());
    EXPECT_FALSE(plate->_activeButton->ActiveSelf());
    EXPECT_TRUE(plate->GetAdsMediator()->Owner().ActiveSelf());
    EXPECT_EQ(plate->GetAdsMediator()->key, ScreenPlateSwitch::kPlateAdPlace) << "whatever key the stage gives";
    EXPECT_TRUE(plate->NextButton()->IsClickable());

    plate->NextButton()->OnClick();  // the button's own tap asks for the video
    Ticks(2);
    EXPECT_EQ(chosen, 0) << "the tap alone must not choose the plate";
    // An assert, not an expect, since Finish needs a video that is playing.
    ASSERT_EQ(channel->playing.size(), 1u);
    channel->Finish(false);
    Ticks(2);
    EXPECT_EQ(chosen, 0) << "a video not watched leaves the plate unchosen";

    Ticks(40);
    // The refused offer can be taken again, now by its own button. One video is playing again
    // rather than two, so the finished one has left the list.
    plate->GetAdsMediator()->takeOffer->OnClick();
    Ticks(2);
    ASSERT_EQ(channel->playing.size(), 1u);
    channel->Finish(true);
    Ticks(2);
    EXPECT_EQ(chosen, 1);

    // An answer that comes after the plate was set otherwise is not this plate's.
    Ticks(40);
    Set(ScreenPlateSwitch::TypeButton::Ads);
    Ticks(40);
    plate->GetAdsMediator()->takeOffer->OnClick();
    Ticks(2);
    // The look changes while the video is still playing. Its good answer must then be dropped: the
    // count stays at 1, where a late answer let through would make it 2.
    Set(ScreenPlateSwitch::TypeButton::Active);
    ASSERT_EQ(channel->playing.size(), 1u);
    channel->Finish(true);
    Ticks(2);
    EXPECT_EQ(chosen, 1);
}

TEST_F(StageScreensTest, ThePlateHintShowsOnAPlayersFirstPlateChoiceOnly) {
    ScreenPlateSwitch& plate = Make<ScreenPlateSwitch>("ui/screens/hud/plate_choice");
    plate.Show(false);
    Ticks(30);
    EXPECT_TRUE(plate.holdtoPour->Owner().ActiveSelf());
    EXPECT_TRUE(plate.holdtoPour->Owner().Get<hearth::ClipPlayer>()->Enabled()) << "the hint comes alive";
    EXPECT_NEAR(plate.holdtoPour->Owner().Get<hearth::ui::CanvasGroup>()->alpha, 1.f, 1e-3f);
    EXPECT_NEAR(plate.finger->LocalScale().x, 1.f, 1e-3f);
    // The key is saved while the hint is still on show, not when a plate is chosen, so a choice
    // left unfinished uses the hint up as well.
    EXPECT_EQ(ZQ::GameData::GetInt(ScreenPlateSwitch::kHintShownKey), 1);
    plate.Hide(false);  // the choice is left unfinished
    Ticks(30);
    plate.Show(false);
    EXPECT_FALSE(plate.holdtoPour->Owner().ActiveSelf());
}

TEST_F(StageScreensTest, TheNigiriHoldTipShowsOncePerPlayer) {
    ScreenNigiriTutorials& tips = Make<ScreenNigiriTutorials>("ui/screens/hud/nigiri_tips");
    tips.Show(false);
    // Showing the screen does not bring the tip; that takes its own call.
    EXPECT_FALSE(tips._holdToPlayTutorial->Owner().ActiveSelf());
    tips.ShowHoldToPlayTutorial();
    Ticks(30);
    EXPECT_TRUE(tips._holdToPlayTutorial->Owner().ActiveSelf());
    EXPECT_NEAR(tips._holdToPlayTutorial->alpha, 1.f, 1e-3f);

    tips.HideHoldToPlayTutorial();
    // The flag is saved at the call, before the fade has ended, so leaving during the fade does
    // not bring the tip back.
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedNigiriHold);
    Ticks(30);
    EXPECT_FALSE(tips._holdToPlayTutorial->Owner().ActiveSelf());

    // A new run of the scene with the saved flag: the tip stays away.
    ScreenNigiriTutorials& again = Make<ScreenNigiriTutorials>("ui/screens/hud/nigiri_tips");
    // This second screen has fresh fields, so only the saved flag can hold the tip back. A tip
    // held back this way is not reported as skipped.
    again.Show(false);
    again.ShowHoldToPlayTutorial();
    EXPECT_FALSE(again._holdToPlayTutorial->Owner().ActiveSelf());
    EXPECT_FALSE(again.IsHoldTutorialSkipped());
}

}  // namespace
