// The multiplier offer: it polls for a video while its spinner turns, swings the scale once one is there, and in a
// development run plays the simulated ad.

#include "ui/ads/ads_mediator_varlo.h"
#include "ui/ads/ads_screen.h"
#include "ui/ads/ads_wraper.h"
#include "ui/widgets/widget_bonus_scale.h"

#include "offer_fixture.h"

#include "platform/content/content.h"

#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

namespace {

using Result = AdsMediatorVarlo::ResultMediator;

// The reachability check is a plain function that cannot capture the fixture, so the flag it reads
// lives outside the class. `SetUp` puts it back to offline for each test.
bool online = false;
bool Online() { return online; }

// Builds the polling widget on the base fixture's parts and adds a bonus scale. A video counts as
// found when the reachability flag and the channel both allow it, so the tests steer the widget
// through these two and then tick until its poll notices. Results come through the callback, while
// a return to loading is counted through `OnLoadOffer`.
class VarloTest : public offers::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        online = false;
        // The check is a static member, shared by the type and not held by this widget, so it is
        // assigned again in every `SetUp`.
        AdsMediatorVarlo::isInternetReachable = &Online;
        mediator = &widget->Add<AdsMediatorVarlo>();
        mediator->takeOffer = take;
        mediator->noThanks = decline;
        mediator->progress = progress;
        mediator->available = available;
        scale = &world.Create("Scale", widget)->Add<WidgetBonusScale>();
        // Two fields are enough here: the tests look at whether the scale is shown and moving, not
        // at which field the pointer hits.
        scale->fields = {{0, 2}, {30, 3}};
        scale->endAngle = 60;
        mediator->bonusScale = scale;
        mediator->OnLoadOffer.Subscribe(nullptr, [this] { ++loadOffers; });
    }
    void Offer() {
        mediator->ShowOffer("double_vozu");
        mediator->callbackResult = [this](Result r) { results.push_back(r); };
    }
    /// Ticks until a video is found, at most two seconds.
    void PollUntilOffered() {
        for (int i = 0; i < 120 && !mediator->isRewardedAvailable; ++i) world.Tick();
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run and may fail as well.
        ASSERT_TRUE(mediator->isRewardedAvailable);
    }
    AdsMediatorVarlo* mediator = nullptr;
    WidgetBonusScale* scale = nullptr;
    std::vector<Result> results;
    int loadOffers = 0;
};

TEST_F(VarloTest, OfflineTheSpinnerTurnsAStepATenthOfASecondAndTheScaleStaysAway) {
    // The video is ready from the start, so being offline is all that holds the offer back.
    channel->ready.insert("double_vozu");
    Offer();
    EXPECT_TRUE(take->Owner().ActiveSelf());
    EXPECT_FALSE(take->IsClickable());
    EXPECT_TRUE(progress->ActiveSelf());
    Ticks(60);
    // A step each time more than 0.1 s has passed: every sixth or seventh frame.
    EXPECT_EQ(static_cast<int>(mediator->angle) % 45, 0);
    // Over 60 frames a step every seventh frame gives 8 and a step every sixth gives 10, at 45
    // degrees each.
    EXPECT_GE(mediator->angle, 8 * 45.f);
    EXPECT_LE(mediator->angle, 10 * 45.f);
    float shown = mediator->angle;
    Ticks(1);
    // The spinner turns the other way from the counter, and Euler angles are read from 0 up to
    // 360. Taking the angle from 720 keeps the value positive for all angles allowed above: 405
    // gives 315, and 360 gives 0. The counter was read before the last tick, the rotation after
    // it.
    EXPECT_NEAR(hearth::EulerAngles(progress->LocalRotation()).z, std::fmod(720.f - shown, 360.f), 0.01f);
    EXPECT_FALSE(scale->Owner().ActiveSelf());
    EXPECT_FALSE(mediator->isRewardedAvailable);
    EXPECT_FALSE(decline->Owner().ActiveSelf()) << "three seconds have not passed";
    // 60, 1 and 125 ticks make 186, or 3.1 s since the offer, so the decline's delay is over
    // although no video was found.
    Ticks(125);
    EXPECT_TRUE(Usable(decline)) << "the player can always go on";
}

TEST_F(VarloTest, OnceAVideoIsThereTheScaleSwingsAndATapPlaysIt) {
    Offer();
    Ticks(30);
    EXPECT_FALSE(scale->Owner().ActiveSelf());
    online = true;
    channel->ready.insert("double_vozu");
    PollUntilOffered();
    EXPECT_TRUE(Usable(take));
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(progress->ActiveSelf());
    EXPECT_TRUE(scale->Owner().ActiveSelf());
    EXPECT_TRUE(scale->isActive);
    float angle = mediator->angle;
    // Half a second would hold at least four more spinner steps if the poll were still running, so
    // an unchanged angle shows that it stopped.
    Ticks(30);
    EXPECT_EQ(mediator->angle, angle) << "polling stops";

    Tap(take);
    EXPECT_FALSE(scale->isActive) << "the pointer holds its field for the reward";
    channel->Finish(true);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsDone}));
    EXPECT_FALSE(decline->Owner().ActiveSelf());
}

TEST_F(VarloTest, ATapThatFindsNoVideoGoesBackToLoading) {
    online = true;
    channel->ready.insert("double_vozu");
    Offer();
    PollUntilOffered();
    channel->ready.clear();
    // Runs the take action directly and not through `Tap`, whose click locks input for half a
    // second. The check for open input below therefore shows that going back to loading leaves no
    // lock behind.
    mediator->takeOffer->OnClickAction();
    EXPECT_EQ(loadOffers, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(take->IsClickable());
    EXPECT_TRUE(progress->ActiveSelf());
    EXPECT_TRUE(InputOpen());
    Ticks(200);  // past the decline's delay, still without a video
    EXPECT_TRUE(Usable(decline)) << "the player keeps a way on";
    channel->ready.insert("double_vozu");
    PollUntilOffered();  // polling resumed
}

TEST_F(VarloTest, AVideoGoneBetweenTheCheckAndTheShowStillLeavesTheDecline) {
    online = true;
    channel->ready.insert("double_vozu");
    Offer();
    PollUntilOffered();
    // In the test before this one the tap's check fails and the offer returns to loading without a
    // result. Here the check passes and the show fails, which does end in `AdsAbort`, and the
    // widget then loads again all the same.
    channel->readyFor = 1;  // the tap's own check sees it, the show does not
    Tap(take);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort}));
    EXPECT_TRUE(Usable(decline));
    EXPECT_TRUE(take->Owner().ActiveSelf());
    EXPECT_FALSE(take->IsClickable()) << "loading again";
    Tap(decline);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort, Result::NoThanks}));
    Ticks(30);
    EXPECT_FALSE(scale->Owner().ActiveSelf()) << "the decline puts the scale away";
}

class SimulatedAdTest : public VarloTest {
protected:
    void SetUp() override {
        VarloTest::SetUp();
        // This must follow the base `SetUp`, which installs the scripted channel and sets `online`
        // to false. With the channel removed, tests on this fixture must not touch the `channel`
        // pointer.
        Xr::Install(nullptr);  // a development run
        online = true;
        hearth::Handle<hearth::Object> screen = world.Create("Simulated ad");
        ad = &screen->Add<AdsScreen>();
        ad->group = &screen->Add<hearth::ui::CanvasGroup>();
        closeButton = &world.Create("Close", screen)->Add<CustomButton>();
        ad->close = closeButton;
        ad->process = world.Create("Playing", screen);
        ad->title = &world.Create("Title", screen)->Add<hearth::ui::Label>();
        ad->Setup();  // as when made from content, with its parts in place
    }
    AdsScreen* ad = nullptr;
    CustomButton* closeButton = nullptr;
};

TEST_F(SimulatedAdTest, ItShowsThePlaceOffersItsCloseAndEndsByItselfAsWatched) {
    EXPECT_EQ(ad->group->alpha, 0.f);
    EXPECT_FALSE(ad->group->blocksRaycasts);
    Offer();
    PollUntilOffered();
    Tap(take);
    EXPECT_FALSE(AdsWraper::isAvailableAds);
    // The ad keeps a timetable counted from the tap: the title is still empty at 55 ticks and set
    // by 65, the close button is hidden at 235 and there by 245, and the result is missing at 445
    // and in by 485. That puts the steps near one second, four seconds and between seven and a
    // half and eight.
    Ticks(55);
    EXPECT_EQ(ad->title->text, "");
    Ticks(10);
    EXPECT_EQ(ad->title->text, "double_vozu");
    EXPECT_TRUE(ad->group->blocksRaycasts);
    EXPECT_FALSE(closeButton->Owner().ActiveSelf());
    Ticks(170);
    EXPECT_FALSE(closeButton->Owner().ActiveSelf());
    Ticks(10);
    EXPECT_TRUE(closeButton->Owner().ActiveSelf());
    EXPECT_EQ(ad->group->alpha, 1.f);
    Ticks(200);
    EXPECT_TRUE(results.empty());
    Ticks(40);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsDone}));
    EXPECT_TRUE(AdsWraper::isAvailableAds);
    EXPECT_EQ(ad->group->alpha, 0.f);
}

TEST_F(SimulatedAdTest, ClosingItEarlyCountsAsNotWatched) {
    Offer();
    PollUntilOffered();
    Tap(take);
    // 250 ticks, just after the close button has appeared.
    Ticks(60 * 4 + 10);
    Tap(closeButton);
    Ticks(40);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort}));
    EXPECT_TRUE(Usable(decline));
    // This reaches 530 ticks after the tap, past the 485 by which an ad left alone has ended, so a
    // sequence still running would have added a second result.
    Ticks(60 * 4);
    EXPECT_EQ(results.size(), 1u) << "the stopped ad ends nothing more";
}

}  // namespace

namespace {

TEST(AdsScreenPrefab, ItsPartsAreWiredAndItsViewWaitsSwitchedOff) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    hearth::Handle<hearth::Object> screen = content.Instantiate("ui/screens/ads_screen");
    ASSERT_TRUE(screen);
    AdsScreen& ad = AdsScreen::Instance();
    // The instance must be the one from this prefab, sitting on its root object, and not one left
    // over from another test.
    EXPECT_EQ(&ad.Owner(), screen.Get());
    ASSERT_TRUE(ad.group && ad.close && ad.process && ad.title);
    // The view's object is off until an ad is shown, yet `Show` can be called on the screen: it
    // switches the view on and, once the ad has ended, off again.
    EXPECT_FALSE(ad.group->Owner().ActiveSelf());
    bool watched = false;
    ad.Show("gift_vozu", [&](bool result) { watched = result; });
    // 65 ticks pass the ad's first second, after which the title is set. The 420 ticks further
    // down bring the total to 485, enough for the ad to end by itself as watched.
    for (int i = 0; i < 65; ++i) world.Tick();
    EXPECT_TRUE(ad.group->Owner().ActiveSelf());
    EXPECT_EQ(ad.title->text, "gift_vozu");
    for (int i = 0; i < 60 * 7; ++i) world.Tick();
    EXPECT_TRUE(watched);
    EXPECT_FALSE(ad.group->Owner().ActiveSelf());
}

}  // namespace
