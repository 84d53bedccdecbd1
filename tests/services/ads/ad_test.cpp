// The ad layer against a scripted channel: when videos are asked for and what is reported, interstitials and the
// banner under the channel's policy, and where the two boxes go.

#include "services/ads/ad.h"
#include "services/ads/ad_hutui.h"
#include "services/ads/ad_names.h"
#include "services/ads/quibkit_ads.h"

#include "support/log_recorder.h"
#include "support/scripted_channel.h"

#include "core/conductors/boot/game_test.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The tests call the static ad layer and read from the scripted channel what came of it: each
// request and each report is one line of text, in order. Take returns the lines and empties the
// list, so each check covers only what happened since the one before.
class AdTest : public ::testing::Test {
protected:
    void SetUp() override {
        channel = hearth::testing::InstallScriptedChannel();
    }
    void TearDown() override { Xr::Install(nullptr); }

    hearth::testing::ScriptedChannel* channel = nullptr;
    hearth::test::LogRecorder log;
};

// Each step of a video is reported twice, once as an event of its own and once as a value of
// ad_video_cp1. Lines are compared in order, so these lists fix the sequence as well as the
// content.
const Calls kShown = {"TJ onVideoShow gift_vozu", "TJ ad_video_cp1 {onVideoShow:gift_vozu}"};
const Calls kPlay = {"TJ onVideoPlay gift_vozu", "TJ ad_video_cp1 {onVideoPlay:gift_vozu}"};
const Calls kWatched = {"TJ onVideoCompleted gift_vozu", "TJ onVideoFinish gift_vozu",
                        "TJ ad_video_cp1 {onVideoFinish:gift_vozu}", "TJ ad_video_cp1 {onVideoCompleted:gift_vozu}"};
// A video closed early still counts as finished; only the two onVideoCompleted lines are left out.
const Calls kNotWatched = {"TJ onVideoFinish gift_vozu", "TJ ad_video_cp1 {onVideoFinish:gift_vozu}"};

// Strings the parts together in the given order, so that a whole run can be compared as one list.
Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The layer asks the channel once. On a yes it reports the video as shown and as played, opens it
// and answers when it ends; on a no it opens and reports nothing and calls the not-ready handler
// if one was given.
TEST_F(AdTest, ReadyThenOpenVideoAsksShowsAndReportsInOrder) {
    struct Case {
        const char* name;
        bool ready;
        bool watched;
        bool withNotReady;
        Calls calls;
        std::vector<std::string> answers;
    } cases[] = {
        {"watched",
         true,
         true,
         true,
         Join({{"IsAdReady gift_vozu"}, kShown, kPlay, {"OpenAd gift_vozu"}, kWatched}),
         {"played True"}},
        {"not watched",
         true,
         false,
         true,
         Join({{"IsAdReady gift_vozu"}, kShown, kPlay, {"OpenAd gift_vozu"}, kNotWatched}),
         {"played False"}},
        {"none ready, told", false, false, true, {"IsAdReady gift_vozu"}, {"not ready"}},
        {"none ready, nobody to tell", false, false, false, {"IsAdReady gift_vozu"}, {}},
    };
    for (const Case& c : cases) {
        channel->ready.clear();
        if (c.ready) channel->ready.insert("gift_vozu");
        std::vector<std::string> answers;
        // In the last case this stays empty and must not be called, because calling an empty
        // std::function throws.
        std::function<void()> notReady;
        if (c.withNotReady) notReady = [&] { answers.push_back("not ready"); };
        ZQ::AD::ReadyThenOpenVideo(
            ZQ::AdNames::Video_OpenGift,
            [&](bool played) { answers.push_back(played ? "played True" : "played False"); }, notReady);
        if (c.ready) EXPECT_TRUE(answers.empty()) << c.name << ": nothing is answered before the video ends";
        // Without a ready video nothing is playing, so there is nothing to finish.
        if (!channel->playing.empty()) channel->Finish(c.watched);
        EXPECT_EQ(channel->Take(), c.calls) << c.name;
        EXPECT_EQ(answers, c.answers) << c.name;
    }
}

// With isSkipVideoAd set, a video counts as watched at once, inside the call, and the usual
// reports are still sent. Readiness has an override of its own, which applies only when both
// isEnabled and useDebugAdReady are set; otherwise the channel's word stands.
TEST_F(AdTest, TestModeSkipsVideosAndItsOverrideDecidesReadiness) {
    ZQ::GameTest::isSkipVideoAd = true;
    bool played = false;
    ZQ::AD::ReadyThenOpenVideo("gift_vozu", [&](bool watched) { played = watched; });
    EXPECT_TRUE(played);
    EXPECT_EQ(channel->Take(), Join({kShown, kPlay, kWatched})) << "the channel is never asked";
    // The skip is taken back first, so that the readiness cases below depend on their own flags
    // alone.
    ZQ::GameTest::isSkipVideoAd = false;

    struct Case {
        bool enabled, useDebug, debugReady, channelReady, expected;
    } cases[] = {
        {true, true, true, false, true},
        {true, true, false, true, false},
        {false, true, false, true, true},  // the override needs test mode
        {true, false, false, true, true},
    };
    for (const Case& c : cases) {
        ZQ::GameTest::isEnabled = c.enabled;
        ZQ::GameTest::useDebugAdReady = c.useDebug;
        ZQ::GameTest::debugAdReady = c.debugReady;
        channel->ready.clear();
        if (c.channelReady) channel->ready.insert("x");
        EXPECT_EQ(ZQ::AD::IsVideoReady("x", false), c.expected)
            << c.enabled << c.useDebug << c.debugReady << c.channelReady;
    }
}

TEST_F(AdTest, AReadinessTestIsLoggedAndCountsAsShownOnlyForTheUI) {
    channel->ready.insert("gift_vozu");
    // With false the yes is only logged; with true a yes would also be reported as shown. The
    // second call passes true but gets a no, so neither of them adds a report.
    EXPECT_TRUE(ZQ::AD::IsVideoReady("gift_vozu", false));
    EXPECT_FALSE(ZQ::AD::IsVideoReady("coin_vozu", true));
    EXPECT_EQ(channel->Take(), (Calls{"IsAdReady gift_vozu", "IsAdReady coin_vozu"}));
    EXPECT_TRUE(log.Contains("=========> AD gift_vozu isReady = True"));
    EXPECT_TRUE(log.Contains("=========> AD coin_vozu isReady = False"));
    // The publisher's check is a check for the UI: each yes counts once more.
    EXPECT_TRUE(QuibKitAds::isRewardedAvailable("gift_vozu"));
    EXPECT_TRUE(QuibKitAds::isRewardedAvailable("gift_vozu"));
    EXPECT_EQ(channel->Take(), Join({{"IsAdReady gift_vozu"}, kShown, {"IsAdReady gift_vozu"}, kShown}));
}

// A caller waiting for an ad to close must not hang when none opens. The interstitial then calls
// its close handler before returning, and the rewarded call answers false.
TEST_F(AdTest, ThePublishersAdCallsAnswerAtOnceWhenThereIsNothingToShow) {
    int closed = 0;
    EXPECT_TRUE(QuibKitAds::showInterstitial("ad_interstitial_level_completed", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);  // inside the call
    EXPECT_TRUE(QuibKitAds::showInterstitial("ad_interstitial_level_completed"));
    std::vector<bool> watched;
    QuibKitAds::showRewarded("coin_vozu", [&](bool played) { watched.push_back(played); });
    EXPECT_EQ(watched, std::vector<bool>{false});  // no video ready: not watched, at once
    QuibKitAds::showRewarded("coin_vozu", nullptr);  // nobody to tell: nothing breaks
}

// The handlers are plain functions and cannot capture anything, so they write through this
// pointer. It must be set before a video ends and cleared before the list it points to goes out of
// scope.
std::vector<std::string>* ran = nullptr;
void First() { ran->push_back("first"); }
void Second() { ran->push_back("second"); }
void Throws() { throw std::runtime_error("handler broke"); }

// Registration leaves Throws, Second, First: the second First replaces the earlier one at the end,
// and one of the two Seconds is taken out again. The throwing handler therefore runs first, and
// the two behind it show that the loop carries on.
TEST_F(AdTest, AfterAPlayedVideoEveryHandlerRunsEvenPastOneThatThrows) {
    std::vector<std::string> order;
    ran = &order;
    ZQ::AD::RegEventVideoComplete(First, false);
    ZQ::AD::RegEventVideoComplete(Throws, false);
    ZQ::AD::RegEventVideoComplete(Second, true);
    ZQ::AD::RegEventVideoComplete(Second, true);   // multi: twice
    ZQ::AD::RegEventVideoComplete(First, false);   // not multi: moves to the end
    ZQ::AD::RegEventVideoComplete(nullptr, true);  // ignored
    ZQ::AD::UnRegEventVideoComplete(Second);       // one of the two

    channel->ready.insert("gift_vozu");
    ZQ::AD::ReadyThenOpenVideo("gift_vozu", [&](bool played) { order.push_back(played ? "played" : "not played"); });
    channel->Finish(false);
    EXPECT_EQ(order, (std::vector<std::string>{"not played"})) << "only after a played video";
    order.clear();

    ZQ::AD::ReadyThenOpenVideo("gift_vozu", [&](bool played) { order.push_back(played ? "played" : "not played"); });
    channel->Finish(true);
    // The registered handlers come before the caller's own answer, so whatever they change is
    // already in place when the caller hears of the video.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "played"}));
    // The exception is caught and logged once as an error and does not reach the channel that
    // ended the video.
    EXPECT_EQ(log.Count(hearth::log::Level::Error, "EXCPTION : handler broke"), 1);
    ran = nullptr;
}

// Level interstitials open only if the channel agrees for that level: it refuses 4 and allows 5.
// Without a level it is not even asked, and empty names are ignored. A second OpenBanner while the
// banner shows makes no second call.
TEST_F(AdTest, InterstitialsAndTheBannerFollowThePolicyAndTheNoAdsFlag) {
    ZQ::AD::OpenPlaque("");
    ZQ::AD::OpenPlaqueByLevel(ZQ::AdNames::Plaque_LevelWin);  // no level given
    ZQ::AD::OpenPlaqueByLevel(ZQ::AdNames::Plaque_LevelWin, 4);
    channel->policyAllows = true;
    ZQ::AD::OpenPlaqueByLevel(ZQ::AdNames::Plaque_LevelWin, 5);
    ZQ::AD::OpenPlaque(ZQ::AdNames::Plaque_Pause);
    ZQ::AD::OpenBanner();
    ZQ::AD::OpenBanner();
    EXPECT_TRUE(ZQ::AD::isBannerShowing());
    ZQ::AD::ClosePlaque("");
    ZQ::AD::ClosePlaque("pause");
    EXPECT_EQ(channel->Take(), (Calls{"IsAdBeOpenInLevel level_win 4", "IsAdBeOpenInLevel level_win 5",
                                      "OpenAd level_win", "OpenAd pause", "OpenAd banner", "CloseAd pause"}));
    // The test flag holds interstitials back before anything reaches the channel.
    ZQ::GameTest::isSkipPlaqueAd = true;
    ZQ::AD::OpenPlaque("pause");
    EXPECT_TRUE(channel->Take().empty());
    EXPECT_TRUE(log.Contains("=========> OpenPlaqueByLevel level_win, level -1"));
    EXPECT_TRUE(log.Contains("=========> OpenPlaque level_win, level 5"));

    ZQ::GameTest::isSkipPlaqueAd = false;
    ZQ::AD::CloseBanner();
    // The no-ads flag stops interstitials and the banner. Rewarded videos and the native box stay
    // available.
    ZQ::AD::haveNoAD(true);
    EXPECT_TRUE(ZQ::AD::haveNoAD());
    channel->ready.insert("gift_vozu");
    ZQ::AD::OpenPlaque("pause");
    ZQ::AD::OpenPlaqueByLevel("level_win", 5);
    ZQ::AD::OpenBanner();
    ZQ::AD::OpenVideo("gift_vozu", [](bool) {});
    ZQ::AD::OpenLoadMsg(1.f);
    Calls calls = channel->Take();
    EXPECT_EQ(calls.front(), "CloseAd banner");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "OpenAd gift_vozu"), calls.end()) << "videos still open";
    // The blank after OpenAd matters: without it the native box's OpenAdYs line would be counted
    // too, and the total would be 2.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("OpenAd "); }),
              1);
    EXPECT_TRUE(calls.back().starts_with("OpenAdYs load_msg")) << "so does the native box";
    EXPECT_FALSE(ZQ::AD::isBannerShowing());
}

// The expected numbers follow from the width times the rate, less 40: 1080 x 0.45 - 40 = 446,
// centred at (1080 - 446) / 2 = 317, with its top at 1920 - 446 - 20 = 1454. A screen taller than
// 16:9 adds the difference in shape to the rate: 2340/1080 - 1920/1080 is about 0.389, and 1080 x
// 0.839 - 40 gives 866. The lower offset moves the top from 1454 to 1562.
TEST(AdBoxes, TheLoadMessageSquareFollowsTheScreensShape) {
    struct Case {
        int width, height;
        float rate;
        bool lowerOffset;
        ZQ::AdBox box;
    } cases[] = {
        {1080, 1920, 0.45f, false, {446, 446, 317, 1454, 1080, 1920}},
        {1080, 2340, 0.9f, false, {1040, 1040, 20, 1280, 1080, 2340}},  // grown past 1, held at the full width
        {1080, 2340, 0.45f, false, {866, 866, 107, 1454, 1080, 2340}},
        {1080, 2340, 0.45f, true, {866, 866, 107, 1562, 1080, 2340}},
        {1536, 2048, 0.55f, false, {593, 593, 471, 1435, 1536, 2048}},  // a 16:9 slice of a wide screen
        {540, 960, 1.f, false, {500, 500, 20, 440, 540, 960}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQ::AD::LoadMsgBox(c.width, c.height, c.rate, c.lowerOffset), c.box)
            << c.width << "x" << c.height << " at " << c.rate;
}

// Only the rate is passed in, so the size has to come from the UI system's window, which must
// exist before the call. The box equals the one computed for 1080 x 2340 at 0.45 above.
TEST_F(AdTest, TheLoadMessageBoxOpensOnTheWindowsPixels) {
    hearth::World world;
    hearth::ui::UiSystem ui(world, {.windowPixels = {1080.f, 2340.f}});
    ZQ::AD::OpenLoadMsg(0.45f);
    EXPECT_TRUE(ZQ::AD::isLoadMsgOpened);
    channel->isAd2 = true;  // a desktop host has no lower offset to ask for
    ZQ::AD::OpenLoadMsg(0.45f);
    ZQ::AD::CloseLoadMsg();
    EXPECT_FALSE(ZQ::AD::isLoadMsgOpened);
    EXPECT_EQ(channel->Take(), (Calls{"OpenAdYs load_msg 866 866 107 1454 1080 2340",
                                      "OpenAdYs load_msg 866 866 107 1454 1080 2340", "CloseAd load_msg"}));
}

// Adds a canvas with a marked area to the scripted channel, so that the box's place comes from a
// real layout. The window is 540 by 960 pixels, but the boxes are expected in the canvas's measure
// of 1080 by 1920.
class HutuiTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        root = world.Create("Screen");
        root->Add<hearth::ui::RectTransform>();
        root->Add<hearth::ui::Canvas>();
        hearth::Handle<hearth::Object> area = world.Create("Promo area", root);
        // 200 x 300, its top-left corner 40 in from the left and 120 down from the top.
        area->Add<hearth::ui::RectTransform>().Place({0.f, 1.f}, {140.f, -270.f}, {200.f, 300.f});
        marker = &area->Add<ZQ::AdHutui>();
        // The layout is run by hand because the tests ask for the box before any tick, and the
        // area's rectangle has to be worked out by then.
        ui.Layout();
    }
    hearth::World world;
    hearth::ui::UiSystem ui{world, {.windowPixels = {540.f, 960.f}}};
    hearth::Handle<hearth::Object> root;
    ZQ::AdHutui* marker = nullptr;
};

TEST_F(HutuiTest, TheBoxLiesOverTheMarkedAreaMeasuredFromTheTopLeft) {
    ZQ::AD::ShowHutui();
    EXPECT_EQ(channel->Take(), (Calls{"OpenAdYs mini_video 200 300 40 120 1080 1920"}));
    // The layout counts upwards from the bottom and the box downwards from the top. The left is 10
    // - (-50) = 60; the screen's top edge is -100 + 200 = 100 and the area's 20 + 40 = 60, which
    // leaves 40 from the top.
    EXPECT_EQ(ZQ::AD::HutuiBox({10.f, 20.f, 30.f, 40.f}, {-50.f, -100.f, 100.f, 200.f}),
              (ZQ::AdBox{30.f, 40.f, 60.f, 40.f, 100.f, 200.f}));
}

// Each hide that wants a restore adds one to deepWillRestore and each restore takes one off; the
// box comes back only when the count reaches 0. Two dialogs over the start screen thus need two
// restores. Every hide sends a close to the channel, even when the box is already closed.
TEST_F(HutuiTest, DialogsHideTheBoxAndTheLastRestoreBringsItBack) {
    ZQ::AD::ShowHutui();      // the start screen
    ZQ::AD::HideHutui(true);  // settings
    ZQ::AD::HideHutui(true);  // then the exit dialog over it
    ZQ::AD::RestoreHutui();
    EXPECT_EQ(ZQ::AD::deepWillRestore, 1);
    ZQ::AD::RestoreHutui();
    EXPECT_EQ(channel->Take(), (Calls{"OpenAdYs mini_video 200 300 40 120 1080 1920", "CloseAd mini_video",
                                      "CloseAd mini_video", "OpenAdYs mini_video 200 300 40 120 1080 1920"}));
    EXPECT_TRUE(log.Contains("=========> HideHutui        willRestore:True deepWillRestore:1"));

    ZQ::AD::HideHutui(true);
    // A hide without restore clears the count, so the RestoreHutui that follows opens nothing;
    // only a new ShowHutui does.
    ZQ::AD::HideHutui(false);  // the start screen leaves: the wish and the pending restore go
    ZQ::AD::RestoreHutui();
    ZQ::AD::ShowHutui();
    EXPECT_EQ(channel->Take(),
              (Calls{"CloseAd mini_video", "CloseAd mini_video", "OpenAdYs mini_video 200 300 40 120 1080 1920"}));

    world.Destroy(marker->OwnerHandle());
    // The tick lets the destruction take effect, so that the layer no longer finds a marked area.
    world.Tick();
    ZQ::AD::ShowHutui();  // nowhere to go: the wish is dropped
    EXPECT_FALSE(ZQ::AD::isShowing);
    EXPECT_EQ(channel->Take(), (Calls{"CloseAd mini_video"}));
}

}  // namespace
