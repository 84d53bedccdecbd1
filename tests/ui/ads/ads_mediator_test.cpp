// The default offer widget: what it shows for a ready video and for none, the decline's delay on real time, what a
// tap leads to, and that a video gone by the tap still leaves the player a way on.

#include "ui/ads/ads_mediator.h"
#include "ui/buttons/reward_button.h"

#include "offer_fixture.h"

#include "platform/content/content.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Result = AdsMediator::ResultMediator;

// The widget is built by hand on the parts the base fixture makes, and what it reports is recorded
// on two separate paths: the callback fills `results`, the `OnResult` event fills `raised`. The
// tests compare the two, since a decline reaches the callback without raising the event. Time
// moves by world ticks, 60 to the second.
class AdsMediatorTest : public offers::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        mediator = &widget->Add<AdsMediator>();
        mediator->takeOffer = take;
        mediator->noThanks = decline;
        mediator->progress = progress;
        mediator->available = available;
        mediator->OnResult.Subscribe(nullptr, [this](Result r) { raised.push_back(r); });
        mediator->OnResetState.Subscribe(nullptr, [this] { ++resets; });
    }
    // The callback is set after `ShowOffer` returns, so a result given during that call would not
    // land in `results`. Passing false does not take a video away: one put into the channel
    // earlier stays ready.
    void Offer(bool ready) {
        if (ready) channel->ready.insert("double_vozu");
        mediator->ShowOffer("double_vozu");
        mediator->callbackResult = [this](Result r) { results.push_back(r); };
    }
    AdsMediator* mediator = nullptr;
    std::vector<Result> results;
    std::vector<Result> raised;
    int resets = 0;
};

TEST_F(AdsMediatorTest, AReadyVideoIsOfferedAndTheDeclineFollowsAfterThreeRealSeconds) {
    world.SetTimeScale(0.f);  // a paused game does not hold the decline back
    Offer(true);
    EXPECT_EQ(published, (std::vector<std::string>{"offer double_vozu"}));
    EXPECT_TRUE(Usable(take));
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(progress->ActiveSelf());
    EXPECT_FALSE(decline->Owner().ActiveSelf());
    EXPECT_EQ(resets, 1);
    // 178 ticks are about 2.97 s and the three after them reach 3.02 s, so the decline must appear
    // within those few frames around the three-second mark.
    Ticks(178);
    EXPECT_FALSE(decline->Owner().ActiveSelf());
    Ticks(3);
    EXPECT_TRUE(Usable(decline));
    Tap(decline);
    EXPECT_EQ(results, (std::vector<Result>{Result::NoThanks}));
    EXPECT_TRUE(raised.empty()) << "a decline raises no result event";
    EXPECT_FALSE(take->IsClickable());
}

TEST_F(AdsMediatorTest, WithNoVideoTheSpinnerShowsAndTheDeclineIsThereAtOnce) {
    Offer(false);
    EXPECT_FALSE(take->Owner().ActiveSelf());
    EXPECT_TRUE(progress->ActiveSelf());
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(Usable(decline));
    channel->ready.insert("double_vozu");
    // The video arrives when the offer has already settled on the spinner, and two seconds of
    // frames do not bring the take button back.
    Ticks(120);
    EXPECT_FALSE(take->Owner().ActiveSelf()) << "this widget never polls";
}

TEST_F(AdsMediatorTest, AWatchedVideoEndsTheOfferWithItsReward) {
    Offer(true);
    Tap(take);
    EXPECT_FALSE(InputOpen()) << "locked while the video plays";
    EXPECT_FALSE(decline->Owner().ActiveSelf());
    // Four seconds, so the three-second delay started by the offer would have run out while the
    // video is still playing.
    Ticks(240);
    EXPECT_FALSE(decline->Owner().ActiveSelf()) << "the delay that ran at the tap does not show it over the video";
    channel->Finish(true);
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsDone}));
    std::vector<std::string> calls = channel->Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TJ onVideoShow double_vozu"), 2)
        << "shown once at the offer and once more at the tap, as the channel counts them";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TJ onVideoCompleted double_vozu"), 1);
    EXPECT_EQ(raised, results);
    EXPECT_FALSE(decline->Owner().ActiveSelf());
    EXPECT_FALSE(take->IsClickable());
    // Another four seconds after the reward: neither the old delay nor the result may bring the
    // decline back.
    Ticks(240);
    EXPECT_FALSE(decline->Owner().ActiveSelf());
}

TEST_F(AdsMediatorTest, AVideoNotWatchedOffersTheDeclineAtOnceAndASecondTake) {
    Offer(true);
    Tap(take);
    channel->Finish(false);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort}));
    EXPECT_EQ(raised, results);
    // No tick has passed since the offer, so it is the aborted result that shows the decline and
    // not the three-second delay.
    EXPECT_TRUE(Usable(decline));
    EXPECT_TRUE(Usable(take));
    Ticks(40);  // the tap's own half second of locked input
    EXPECT_TRUE(InputOpen());
    // The second take needs no new `ShowOffer`: the same offer goes on and its next result is
    // added after the abort.
    Tap(take);
    channel->Finish(true);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort, Result::AdsDone}));
}

TEST_F(AdsMediatorTest, AVideoGoneByTheTapStillLeavesTheDecline) {
    for (bool delayOver : {false, true}) {
        SCOPED_TRACE(delayOver ? "tapped after the delay" : "tapped within it");
        // The widget is used again for the second pass, so the callback's record has to start
        // empty. `raised` keeps growing over both passes and is not checked here.
        results.clear();
        // This also puts the video back that the previous pass cleared from the channel.
        Offer(true);
        if (delayOver) Ticks(200);
        channel->ready.clear();
        Tap(take);
        // The abort comes within the tap itself: `Finish` is not called, because no video was
        // started.
        EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort}));
        EXPECT_TRUE(Usable(decline));
        EXPECT_FALSE(take->Owner().ActiveSelf());
        EXPECT_TRUE(progress->ActiveSelf());
        // 200 ticks are 3.3 s, enough for a delay that was still running at the tap to end, in the
        // pass that tapped at once.
        Ticks(200);
        EXPECT_TRUE(Usable(decline)) << "no delay is left to hide it again";
        EXPECT_TRUE(InputOpen());
        Tap(decline);
        EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort, Result::NoThanks}));
        // Lets the half second of locked input from the decline's tap run out before the next pass
        // begins.
        Ticks(40);
    }
}

TEST_F(AdsMediatorTest, DisablingHidesTheButtonsButARunningDelayStillShowsTheDecline) {
    int disabled = 0;
    mediator->OnDisable.Subscribe(nullptr, [&] { ++disabled; });
    Offer(true);
    Ticks(60);
    mediator->Disable();
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(take->Owner().ActiveSelf());
    EXPECT_FALSE(decline->Owner().ActiveSelf());
    // With the 60 ticks before the disabling this makes 185, or 3.08 s since the offer: the delay
    // keeps its first start and is neither stopped nor restarted by `Disable`.
    Ticks(125);
    EXPECT_TRUE(Usable(decline));
}

TEST_F(AdsMediatorTest, AWidgetWithoutADeclineOffersOnlyTheVideo) {
    // The widget's reference is emptied before the object goes, so the widget runs as one that was
    // set up without a decline. The fixture's own `decline` pointer must not be used after this.
    mediator->noThanks = {};
    world.Destroy(decline->OwnerHandle());
    Offer(false);
    EXPECT_FALSE(take->Owner().ActiveSelf());
    // A second `ShowOffer` on the same widget starts over: the take button hidden by the offer
    // without a video comes back.
    Offer(true);
    Tap(take);
    channel->Finish(false);
    EXPECT_EQ(results, (std::vector<Result>{Result::AdsAbort}));
    EXPECT_TRUE(Usable(take)) << "the video is still there to try again";
}

}  // namespace

namespace {

// Loads the real prefab instead of building the parts by hand, so a reference lost in the content
// shows up here. It uses no fixture, and so no channel is installed.
TEST(AdsOfferPrefab, ItsPartsAreWiredToTheWidget) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    hearth::Handle<hearth::Object> offer = content.Instantiate("ui/widgets/ads_offer");
    ASSERT_TRUE(offer);
    AdsMediator* mediator = offer->Get<AdsMediator>();
    ASSERT_NE(mediator, nullptr);
    ASSERT_TRUE(mediator->takeOffer && mediator->noThanks && mediator->progress && mediator->available);
    // As a child of the take button the mark disappears together with it.
    EXPECT_TRUE(mediator->available->IsChildOf(mediator->takeOffer->OwnerHandle()));
    // The widget holds the button by a more general type, so a cast is needed to see that the
    // prefab placed a `RewardButton` there.
    auto* pulsing = dynamic_cast<RewardButton*>(mediator->takeOffer.Get());
    ASSERT_NE(pulsing, nullptr) << "the take button pulses, with its shine";
    EXPECT_TRUE(pulsing->blink);
    mediator->ShowOffer("gift_vozu");  // no channel: no video
    EXPECT_FALSE(mediator->takeOffer->Owner().ActiveSelf());
    EXPECT_TRUE(mediator->progress->ActiveSelf());
    EXPECT_TRUE(mediator->noThanks->Owner().ActiveSelf());
}

}  // namespace
