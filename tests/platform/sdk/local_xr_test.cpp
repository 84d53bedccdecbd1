// The offline channel: every handler once, scripted answers, its settings file, and its cards on a real UI (modal
// cards take the pointer and the game's input, banner and boxes take nothing but their close).

#include "platform/sdk/local_xr.h"

#include "platform/app/application.h"
#include "platform/content/content.h"
#include "platform/content/json_records.h"
#include "platform/content/text_table.h"
#include "platform/input/input_queue.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include "platform/ui/ui_fixture.h"
#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace hearth;
using hearth::sdk::LocalXrChannel;
using hearth::sdk::LocalXrOptions;
using hearth::sdk::LocalXrScript;
using hearth::sdk::LocalXrSettings;

// The packaged settings file also lists the ad places. Without it even coin_vozu is of Unknown
// kind, so a test that opens an ad names this file in its options.
const fs::path kPackaged = fs::path(KEL_CONTENT_DIR) / "files" / LocalXrSettings::kFileName;

/// What handlers heard, in order.
struct Heard {
    // One entry for each call of the handler, so the size counts the answers as well as holding
    // them. An empty vector means nothing has been answered yet.
    std::vector<bool> answers;
    // The handler keeps a pointer to this Heard, which must stay alive and in place until the
    // answer has come. The channel answers what is still owed when it is destroyed, so a Heard
    // that may be answered that late is declared before the channel.
    Xr::PlayedHandler Handler() {
        return [this](bool played) { answers.push_back(played); };
    }
};

// With a script in the options the answers come from the script and no tap on a card is needed. A
// default script signs in and plays its videos to the end, which the tests that pass none rely on.
LocalXrOptions Scripted(LocalXrScript script = {}) {
    LocalXrOptions options;
    options.settingsFile = kPackaged;
    options.script = script;
    return options;
}

// The channel is not handed a World, yet its answers arrive when one ticks. Both members outlive
// the channels, which the test bodies build as locals, so `analytics` can be read for as long as a
// channel writes to it.
class ScriptedChannel : public ::testing::Test {
protected:
    World world;
    sdk::AnalyticsLog analytics{{}};
};

TEST_F(ScriptedChannel, EachVideoAnswersOnceFromTheNextFrameAsScripted) {
    struct Case {
        LocalXrScript::Video video;
        std::vector<bool> expected;
    };
    // Each pass builds its own script, channel and Heard, so the {true} of the first pass cannot
    // leak into the {false} expected from the second.
    for (Case c : {Case{LocalXrScript::Video::Played, {true}}, Case{LocalXrScript::Video::NotPlayed, {false}}}) {
        LocalXrScript script;
        script.video = c.video;
        LocalXrChannel channel(Scripted(script), analytics);
        Heard heard;
        ASSERT_TRUE(channel.IsAdReady("coin_vozu"));
        channel.OpenAd("coin_vozu", heard.Handler());
        EXPECT_TRUE(heard.answers.empty()) << "never inside the call";
        EXPECT_TRUE(channel.IsOpen("coin_vozu"));
        // More frames than one answer needs. A repeated answer would make the vector {true, true}
        // and fail the comparison.
        for (int i = 0; i < 5; ++i) world.Tick();
        EXPECT_EQ(heard.answers, c.expected);
        EXPECT_FALSE(channel.IsOpen("coin_vozu"));
        channel.CloseAd("coin_vozu");  // Closing it again changes nothing.
        world.Tick();
        EXPECT_EQ(heard.answers, c.expected);
    }
}

TEST_F(ScriptedChannel, AVideoThatNeverClosesAnswersOnceWhenClosedOrWhenTheChannelGoes) {
    LocalXrScript script;
    script.video = LocalXrScript::Video::NeverCloses;
    // Declared outside the inner scope because `dropped` is answered by the channel's destructor
    // at the closing brace, and both are read after it.
    Heard closed, dropped;
    {
        LocalXrChannel channel(Scripted(script), analytics);
        channel.OpenAd("gift_vozu", closed.Handler());
        for (int i = 0; i < 10; ++i) world.Tick();
        EXPECT_TRUE(closed.answers.empty());
        EXPECT_TRUE(input::GameInputHeld()) << "a video holds the game's input while it runs";
        // Closing answers inside the call, unlike opening: no tick stands between this line and
        // the check below it.
        channel.CloseAd("gift_vozu");
        EXPECT_EQ(closed.answers, std::vector<bool>{false});
        EXPECT_FALSE(input::GameInputHeld());
        // Gives a late second answer to the closed video a frame to arrive in, before `closed` is
        // checked again at the end.
        world.Tick();

        channel.OpenAd("gift_vozu", dropped.Handler());
        // A second ask while one is open is refused, once, from the next frame.
        Heard second;
        channel.OpenAd("gift_vozu", second.Handler());
        world.Tick();
        EXPECT_EQ(second.answers, std::vector<bool>{false});
        // The refusal went to the second handler alone. The first video is still open and still
        // owes its answer.
        EXPECT_TRUE(dropped.answers.empty());
    }
    EXPECT_EQ(dropped.answers, std::vector<bool>{false});
    EXPECT_EQ(closed.answers, std::vector<bool>{false});
    EXPECT_FALSE(input::GameInputHeld());
}

TEST_F(ScriptedChannel, AVideoStillOpenWhenTheWorldGoesIsNotPlayed) {
    LocalXrScript script;
    script.video = LocalXrScript::Video::NeverCloses;
    Heard heard;
    // The video is tied to this World, not to the fixture's, so destroying it ends the video while
    // the channel itself lives on.
    auto own = std::make_unique<World>();
    LocalXrChannel channel(Scripted(script), analytics);
    channel.OpenAd("out_vozu", heard.Handler());
    own->Tick();
    // No tick follows the reset, so the answer has to come out of the World's destruction itself.
    own.reset();
    EXPECT_EQ(heard.answers, std::vector<bool>{false});
    EXPECT_FALSE(channel.IsOpen("out_vozu"));
}

TEST_F(ScriptedChannel, ReadinessIsScriptedByPlaceAndUnknownPlacesAreNeverReady) {
    LocalXrScript script;
    // `ready` is the fallback for places that `readyAt` does not name: coin_vozu finds its own
    // true there, while skin_vozu falls back to false until it is added.
    script.ready = false;
    script.readyAt["coin_vozu"] = true;
    LocalXrChannel channel(Scripted(script), analytics);
    EXPECT_TRUE(channel.IsAdReady("coin_vozu"));
    EXPECT_FALSE(channel.IsAdReady("skin_vozu"));
    // Script() gives access to the script in use, so a change shows in the very next question
    // without a new channel.
    channel.Script()->readyAt["skin_vozu"] = true;
    EXPECT_TRUE(channel.IsAdReady("skin_vozu"));

    Heard notReady, unknown;
    // Two causes with one outcome: a place the script holds back and a place the settings do not
    // know. Both handlers still hear a single false on the next tick, so a caller that waits for
    // its answer is not left hanging.
    channel.OpenAd("gold_vozu", notReady.Handler());
    channel.OpenAd("no_such_place", unknown.Handler());
    EXPECT_FALSE(channel.IsAdReady("no_such_place"));
    world.Tick();
    EXPECT_EQ(notReady.answers, std::vector<bool>{false});
    EXPECT_EQ(unknown.answers, std::vector<bool>{false});
}

TEST_F(ScriptedChannel, InterstitialsAndTheBannerAreOffByDefaultAndAnswerNo) {
    // No script and no override file, so what follows is what the packaged settings say by
    // themselves.
    LocalXrChannel channel({.settingsFile = kPackaged}, analytics);
    const LocalXrSettings& s = channel.Settings();
    EXPECT_FALSE(s.interstitials);
    EXPECT_FALSE(s.banner);
    EXPECT_TRUE(s.boxes);
    EXPECT_FALSE(channel.IsSupportExit()) << "the game's own exit dialog shows";
    EXPECT_FALSE(channel.IsAdReady("pause"));
    EXPECT_FALSE(channel.IsAdReady("banner"));
    // With interstitials switched on, level 3 is already enough. Level 50 is far past that, so the
    // false here comes from the switch and not from the level.
    EXPECT_FALSE(channel.IsAdBeOpenInLevel("level_win", 50));
    Heard plaque;
    channel.OpenAd("pause", plaque.Handler());
    // An empty handler is accepted. The refusal then has nobody to tell and must not fail for want
    // of one.
    channel.OpenAd("banner", {});
    EXPECT_FALSE(channel.IsOpen("pause"));
    EXPECT_FALSE(channel.IsOpen("banner"));
    world.Tick();
    EXPECT_EQ(plaque.answers, std::vector<bool>{false});
}

TEST_F(ScriptedChannel, TheChannelIsNamedByTheOptionAndTheDefaultIsNoTestChannel) {
    LocalXrChannel plain({}, analytics);
    EXPECT_EQ(plain.GetChannel(), "desktop");
    EXPECT_EQ(plain.GetChannel().find("test"), std::string::npos);
    LocalXrChannel named({.channel = "vivo_testad"}, analytics);
    EXPECT_EQ(named.GetChannel(), "vivo_testad");
}

TEST_F(ScriptedChannel, SignInGivesALocalUserRecordAndNeverLogsItsToken) {
    // Recording starts before the channel exists, so lines logged while it is being built are
    // searched for the token too.
    test::LogRecorder log;
    LocalXrChannel channel(Scripted(), analytics);
    std::vector<std::pair<bool, std::string>> infos;
    // Answers are appended in the order they come: infos[0] belongs to the ask before Login and
    // infos[1] to the one after it. The first ask is followed by Login with no tick between them
    // and must still report a player who is not signed in.
    auto ask = [&] { channel.GetUserInfo(1, [&](bool ok, const std::string& info) { infos.emplace_back(ok, info); }); };
    ask();
    std::vector<bool> logins;
    channel.Login(1, [&](bool ok) { logins.push_back(ok); });
    EXPECT_TRUE(logins.empty());
    world.Tick();
    EXPECT_EQ(logins, std::vector<bool>{true});
    ask();
    world.Tick();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_FALSE(infos[0].first) << "not signed in yet";
    ASSERT_TRUE(infos[1].first);
    std::unique_ptr<DataNode> record = ParseJson(infos[1].second);
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->Find("openid") && record->Find("accesstoken"));
    std::string token = record->Find("accesstoken")->AsString();
    // The length matters to the searches below: a short token could turn up in a line by chance.
    EXPECT_GE(token.size(), 32u);
    for (const auto& [level, line] : log.lines) EXPECT_EQ(line.find(token), std::string::npos) << line;
    for (const std::string& line : analytics.Recent()) EXPECT_EQ(line.find(token), std::string::npos) << line;

    // The script outranks the earlier success. The player has signed in already, but the next
    // Login follows the new value and the answers become {true, false}.
    channel.Script()->login = false;
    channel.Login(1, [&](bool ok) { logins.push_back(ok); });
    world.Tick();
    EXPECT_EQ(logins, (std::vector<bool>{true, false}));
}

TEST_F(ScriptedChannel, ItsLinesAreTheEventsAndAdRequestsTheGameMakesAsItMakesThem) {
    LocalXrChannel channel(Scripted(), analytics);
    Heard heard;
    channel.TJCustomEvent("app_home_show");
    EXPECT_TRUE(channel.IsAdReady("coin_vozu"));  // a question, no request
    channel.OpenAd("coin_vozu", heard.Handler());
    channel.TJCustomEvent("ad_video", "coin_vozu");
    for (int i = 0; i < 3; ++i) world.Tick();
    ASSERT_EQ(heard.answers, std::vector<bool>{true});  // how it ended is the game's to report
    // The fraction in 135.5f has to reach the log unrounded, while the whole numbers are written
    // without a decimal point.
    channel.OpenAdYs("load_msg", 270, 270, 135.5f, 540, 540, 960);
    channel.CloseAd("load_msg");
    channel.TJCustomEvent("ad_video_cp1", {{"ad_video", "coin_vozu"}, {"at", "shop"}});
    channel.Login(1, {});
    channel.OpenPrivacyPolicy();
    world.Tick();
    // The list is compared as a whole, so an extra line fails as surely as a missing one.
    // IsAdReady, the video's own answer, Login and the privacy page add none.
    EXPECT_EQ(std::vector<std::string>(analytics.Recent().begin(), analytics.Recent().end()),
              (std::vector<std::string>{
                  R"({"sdk":"Xr","call":"TJCustomEvent","args":["app_home_show"]})",
                  R"({"sdk":"Xr","call":"OpenAd","args":["coin_vozu"]})",
                  R"({"sdk":"Xr","call":"TJCustomEvent","args":["ad_video","coin_vozu"]})",
                  R"({"sdk":"Xr","call":"OpenAdYs","args":["load_msg",270,270,135.5,540,540,960]})",
                  R"({"sdk":"Xr","call":"CloseAd","args":["load_msg"]})",
                  R"({"sdk":"Xr","call":"TJCustomEvent","args":["ad_video_cp1",{"ad_video":"coin_vozu","at":"shop"}]})",
              }));
}

TEST(LocalChannel, WhileItIsThereTheNetworkCountsAsReachable) {
    // Drops an assumption that may be left in the process, so that `before` does not depend on
    // which tests ran earlier.
    app::AssumeInternetReachable(false);
    bool before = app::InternetReachable();  // this machine's own answer
    {
        hearth::sdk::AnalyticsLog analytics({});
        LocalXrChannel channel({}, analytics);
        EXPECT_TRUE(app::InternetReachable());
    }
    // Compared with `before` and not with false, because the machine that runs the test may well
    // be online. The channel must take its assumption back when it goes.
    EXPECT_EQ(app::InternetReachable(), before);
}

// ---- the settings file

class ChannelSettings : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned. Opening truncates, which lets the loop below reuse broken.json for
        // each case.
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    test::TempDir dir_;
};

TEST_F(ChannelSettings, AnOverrideReplacesWhatItNamesAndABrokenOrMissingOneChangesNothing) {
    // An empty override path means there is no override. The result is the baseline that the
    // overridden and the broken cases are held against.
    LocalXrSettings packaged = LocalXrSettings::Load(kPackaged, {});
    EXPECT_EQ(packaged.KindOf("coin_vozu"), sdk::XrAdKind::Video);
    EXPECT_EQ(packaged.KindOf("level_win"), sdk::XrAdKind::Interstitial);
    EXPECT_EQ(packaged.KindOf("banner"), sdk::XrAdKind::Banner);
    EXPECT_EQ(packaged.KindOf("mini_video"), sdk::XrAdKind::Box);
    EXPECT_TRUE(packaged.projectId.empty());

    LocalXrSettings good = LocalXrSettings::Load(
        kPackaged,
        Write("good.json", R"({"banner": true, "videoSeconds": 3, "supportExit": true, "projectId": "610427"})"));
    EXPECT_TRUE(good.banner);
    EXPECT_FLOAT_EQ(good.videoSeconds, 3.f);
    EXPECT_TRUE(good.supportExit);
    EXPECT_EQ(good.projectId, "610427");
    EXPECT_FALSE(good.interstitials) << "what the override leaves out stays";
    EXPECT_EQ(good.KindOf("coin_vozu"), sdk::XrAdKind::Video);

    struct Broken {
        const char* text;
        const char* said;
    };
    // Three ways to be wrong: JSON cut off in the middle, a string where a boolean belongs, and a
    // number out of range. The last is not clamped: 0 does not become 1 but leaves the packaged 5.
    for (Broken b : {Broken{R"({"banner": tru)", "cannot be read"}, Broken{R"({"banner": "yes"})", "cannot be read"},
                     Broken{R"({"videoSeconds": 0})", "outside 1 to 60"}}) {
        // A new recorder for each case, so the count of exactly one warning is not carried over
        // from the case before.
        test::LogRecorder log;
        LocalXrSettings read = LocalXrSettings::Load(kPackaged, Write("broken.json", b.text));
        EXPECT_FALSE(read.banner) << b.text;
        EXPECT_FLOAT_EQ(read.videoSeconds, 5.f) << b.text;
        EXPECT_EQ(log.Count(log::Level::Warning, b.said), 1) << b.text;
    }

    test::LogRecorder log;
    // With both files absent the built-in values remain: boxes are on and interstitials off, but
    // no places are known, so coin_vozu is Unknown. The two missing files together give one
    // warning.
    LocalXrSettings none = LocalXrSettings::Load(dir_ / "absent.json", dir_ / "absent_too.json");
    EXPECT_FALSE(none.interstitials);
    EXPECT_TRUE(none.boxes);
    EXPECT_EQ(none.KindOf("coin_vozu"), sdk::XrAdKind::Unknown);
    EXPECT_EQ(log.Count(log::Level::Warning, "No channel settings"), 1);
}

// ---- cards on a UI

class ChannelCards : public ui::testing::UiTest {
protected:
    // The body runs after the members below have been built, so the language is set once `content`
    // exists and before a test opens its first card.
    ChannelCards() { texts::SetLanguage("en"); }

    /// The middle of an element of a card, on screen.
    Vec2 CentreOf(std::string_view place, std::string_view path) {
        // An empty path means the card itself. When the card or the element is missing, the
        // failure is recorded and a point off the screen is returned, so the tap that follows hits
        // nothing and the test does not go through an empty handle.
        Handle<Object> card = channel.CardOf(place);
        EXPECT_TRUE(card) << place;
        if (!card) return Vec2(-1.f);
        Handle<Object> element = path.empty() ? card : card->Find(path);
        EXPECT_TRUE(element) << path;
        return element ? element->Get<ui::RectTransform>()->ScreenRect().Center() : Vec2(-1.f);
    }
    void Tap(Vec2 at) {
        // A click takes a frame with the pointer down and a frame with its release. The third,
        // with the pointer resting in place, means that a caller's checks come one frame after the
        // release.
        Tick(at, true);
        Tick(at, false, true);
        Tick(at);
    }
    void Wait(int frames) {
        for (int i = 0; i < frames; ++i) Tick();
    }
    /// A game button that fills the screen under everything.
    int* GameButton() {
        Handle<Object> canvas = MakeCanvas("Game");
        Handle<Object> button = MakeImage("Button", canvas);
        button->Get<ui::RectTransform>()->Stretch();
        // A tap that gets past the cards adds one to gameClicks. Tests tell a blocked tap from one
        // let through by whether this count moved.
        button->Add<ui::Button>().onClick.Subscribe(nullptr, [this] { ++gameClicks; });
        return &gameClicks;
    }

    Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    sdk::AnalyticsLog analytics{{}};
    // Without a script the channel draws real cards and waits for taps. It is declared after
    // `analytics`, which it writes to, and so is destroyed before it.
    LocalXrChannel channel{{.settingsFile = kPackaged}, analytics};
    int gameClicks = 0;
};

TEST_F(ChannelCards, ARewardedCardIsModalAndPaysOnlyAfterItsCountdown) {
    GameButton();
    Heard early, watched;
    channel.OpenAd("coin_vozu", early.Handler());
    // Forty frames let the card finish arriving, so that its buttons stand where they will be
    // tapped.
    Wait(40);
    ASSERT_TRUE(channel.IsOpen("coin_vozu"));
    EXPECT_TRUE(input::GameInputHeld());
    Tap({540, 60});  // On the dimmed backdrop, over the game's button.
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(early.answers.empty());
    // Closing before the countdown has run out answers false, and does so within the tap.
    Tap(CentreOf("coin_vozu", "Panel/Close"));
    EXPECT_EQ(early.answers, std::vector<bool>{false});
    EXPECT_FALSE(channel.IsOpen("coin_vozu"));
    EXPECT_FALSE(input::GameInputHeld());
    Tap({540, 60});
    EXPECT_EQ(gameClicks, 1) << "the game has its pointer back";

    channel.OpenAd("coin_vozu", watched.Handler());
    Wait(40);
    EXPECT_FALSE(channel.CardOf("coin_vozu")->Find("Panel/Collect")->ActiveSelf());
    // With the packaged 5 seconds this is 5 * 60 = 300 frames, on top of the 40 already waited.
    // The total of 340 leaves a margin past the end of the countdown.
    Wait(static_cast<int>(channel.Settings().videoSeconds * 60));
    ASSERT_TRUE(channel.CardOf("coin_vozu")->Find("Panel/Collect")->ActiveSelf());
    Wait(30);  // The collect button pops in.
    Tap(CentreOf("coin_vozu", "Panel/Collect"));
    EXPECT_EQ(watched.answers, std::vector<bool>{true});
    // A few more frames for late effects: the first handler must not hear about the second video,
    // and the tap on Collect must not have reached the game's button beneath.
    Wait(5);
    EXPECT_EQ(early.answers, std::vector<bool>{false});
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(ChannelCards, CardsArriveAndCountDownWhileGameTimeIsStopped) {
    // A pause dialog stops game time before it asks for its interstitial.
    world.SetTimeScale(0.f);
    Heard heard;
    channel.OpenAd("skin_vozu", heard.Handler());
    Wait(40);
    Handle<Object> panel = channel.CardOf("skin_vozu")->Find("Panel");
    EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-3f);
    // 40 frames are about 0.67 of the 5 seconds, so a ring that empties evenly stands near 1 -
    // 0.67 / 5 = 0.87, inside the bounds below. Had the countdown followed the stopped game time,
    // the ring would still be full and fail the upper bound.
    float ring = panel->Find("Timer/Ring")->Get<ui::Image>()->fillAmount;
    EXPECT_LT(ring, 0.9f);
    EXPECT_GT(ring, 0.7f);
    // A second video, of another place, waits for none: it is refused.
    Heard other;
    channel.OpenAd("gold_vozu", other.Handler());
    Wait(1);
    EXPECT_EQ(other.answers, std::vector<bool>{false});
    EXPECT_TRUE(heard.answers.empty());
    channel.CloseAd("skin_vozu");
    EXPECT_EQ(heard.answers, std::vector<bool>{false});
}

TEST_F(ChannelCards, TheBackKeyClosesTheTopCardAndCloseAdDoesNotAnswerTwice) {
    Heard backed, closed;
    channel.OpenAd("double_vozu", backed.Handler());
    Wait(3);
    ui::PointerFrame back;
    // This frame carries the back key and no tap. The answer is expected by the end of that same
    // frame.
    back.back = true;
    Tick(back);
    EXPECT_EQ(backed.answers, std::vector<bool>{false});

    channel.OpenAd("double_vozu", closed.Handler());
    Wait(3);
    channel.CloseAd("double_vozu");
    Wait(3);
    // The card is already gone, so this close finds nothing to answer for and the vector keeps its
    // single false.
    channel.CloseAd("double_vozu");
    EXPECT_EQ(closed.answers, std::vector<bool>{false});
    EXPECT_FALSE(channel.CardOf("double_vozu"));
}

TEST_F(ChannelCards, ABoxStandsAtItsRectangleAndTakesNoTapAtAll) {
    GameButton();
    // 270 x 270 window pixels, 135 from the left and 540 from the top of a 540 x 960 window: in units, twice that,
    // with y from the bottom.
    channel.OpenAdYs("load_msg", 270, 270, 135, 540, 540, 960);
    ASSERT_TRUE(channel.IsOpen("load_msg"));
    EXPECT_FALSE(input::GameInputHeld());
    Wait(3);
    Rect box = channel.CardOf("load_msg")->Get<ui::RectTransform>()->ScreenRect();
    // The scale is 1080 / 540 = 2. The top offset of 540 becomes 1080 and the height of 270
    // becomes 540, so the bottom edge lies at 1920 - 1080 - 540 = 300.
    ui::testing::ExpectRect(box, {270, 1920 - 1080 - 540, 540, 540});
    Tap(box.Center());                                      // On the promotion itself.
    Tap({box.x + box.width - 20, box.y + box.height - 20});  // Its corner.
    Tap({100, 1800});                                       // Far from it.
    // All three taps reached the game's button, the two inside the box as well as the one far
    // away.
    EXPECT_EQ(gameClicks, 3);
    EXPECT_TRUE(channel.IsOpen("load_msg"));  // only the game closes it
    channel.CloseAd("load_msg");
    EXPECT_FALSE(channel.IsOpen("load_msg"));

    // A native box stands at its UI rectangle, and its line says where that is on the screen.
    Handle<Object> slot = MakeElement("Slot", MakeCanvas("Slots"), Vec2(0.f), {300, 400}, {200, 100});
    Wait(1);  // laid out
    channel.OpenNativeAd(*slot->Get<ui::RectTransform>(), "mini_video");
    Wait(3);
    ASSERT_TRUE(channel.IsOpen("mini_video"));
    // The slot does not move after the call, so its rectangle read now is also the one the log
    // line must hold.
    Rect at = slot->Get<ui::RectTransform>()->ScreenRect();
    ui::testing::ExpectRect(channel.CardOf("mini_video")->Get<ui::RectTransform>()->ScreenRect(), at);
    EXPECT_EQ(analytics.Recent().back(),
              fmt::format(R"({{"sdk":"Xr","call":"OpenNativeAd","args":[{{"x":{},"y":{},"width":{},"height":{}}},)"
                          R"("mini_video"]}})",
                          at.x, at.y, at.width, at.height));

    // Boxes off in the settings, or a place that is no box: nothing opens.
    LocalXrChannel unknown{{.settingsFile = kPackaged}, analytics};
    // The kind of the place decides: the packaged settings list coin_vozu as a Video, so a request
    // for a box there opens nothing.
    unknown.OpenAdYs("coin_vozu", 100, 100, 0, 0, 540, 960);
    EXPECT_FALSE(unknown.IsOpen("coin_vozu"));
}

TEST_F(ChannelCards, SwitchedOnInterstitialsAreModalAndTheBannerLetsTapsThrough) {
    test::TempDir dir;
    // The file must be complete before the channel is built with its path. The unnamed stream is
    // closed at the end of this statement, which sees to that.
    std::ofstream(dir.Path() / "on.json") << R"({"interstitials": true, "banner": true})";
    LocalXrChannel on{{.settingsFile = kPackaged, .overrideFile = dir.Path() / "on.json"}, analytics};
    // Switching interstitials on is not enough by itself: level 2 is still refused, and level 3 is
    // the first of the two to be allowed.
    EXPECT_FALSE(on.IsAdBeOpenInLevel("level_win", 2));
    EXPECT_TRUE(on.IsAdBeOpenInLevel("level_win", 3));
    GameButton();
    Heard plaque;
    on.OpenAd("pause", plaque.Handler());
    Wait(3);
    ASSERT_TRUE(on.IsOpen("pause"));
    EXPECT_TRUE(input::GameInputHeld());
    Tap({100, 1800});
    EXPECT_EQ(gameClicks, 0);  // modal
    ui::PointerFrame back;
    back.back = true;
    Tick(back);
    EXPECT_FALSE(on.IsOpen("pause"));
    EXPECT_FALSE(input::GameInputHeld());
    Wait(3);
    // The back key on an interstitial answers true, where the same key on a rewarded video answers
    // false: here there is no countdown to have been cut short.
    EXPECT_EQ(plaque.answers, std::vector<bool>{true});

    on.OpenAd("banner", {});
    Wait(3);
    ASSERT_TRUE(on.IsOpen("banner"));
    Rect strip = on.CardOf("banner")->Get<ui::RectTransform>()->ScreenRect();
    Tap(strip.Center());
    Tap({strip.x + strip.width - 40, strip.Center().y});  // where a close would be
    // Both taps on the strip counted, so the banner covers the button to the eye but not to the
    // pointer.
    EXPECT_EQ(gameClicks, 2);
    EXPECT_TRUE(on.IsOpen("banner"));
    on.CloseAd("banner");
    EXPECT_FALSE(on.IsOpen("banner"));
}

TEST(LocalChannel, ACardThatCannotBeDrawnIsRefusedAndHoldsNothing) {
    test::TempDir dir;
    std::ofstream(dir.Path() / "on.json") << R"({"interstitials": true, "banner": true})";
    World world;  // no screen to draw on
    sdk::AnalyticsLog analytics{{}};
    // Both switches are on, so the refusals below come from the lack of a screen and not from the
    // settings.
    LocalXrChannel channel{{.settingsFile = kPackaged, .overrideFile = dir.Path() / "on.json"}, analytics};
    Heard plaque, strip;
    channel.OpenAd("pause", plaque.Handler());
    channel.OpenAd("banner", strip.Handler());
    EXPECT_FALSE(channel.IsOpen("pause"));
    EXPECT_FALSE(channel.IsOpen("banner"));
    EXPECT_FALSE(input::GameInputHeld());
    // The first tick delivers the refusals, and the second would bring out a repeated one.
    world.Tick();
    world.Tick();
    EXPECT_EQ(plaque.answers, std::vector<bool>{false});
    EXPECT_EQ(strip.answers, std::vector<bool>{false});
}

TEST(LocalChannel, AnswersStillDueWhenTheChannelGoesAreGivenThen) {
    World world;
    sdk::AnalyticsLog analytics{{}};
    // Both outlive the channel's scope, because its destructor calls the handlers that write into
    // them.
    Heard refused;
    std::vector<std::string> info;
    {
        LocalXrChannel channel{{.settingsFile = kPackaged}, analytics};
        channel.OpenAd("no_such_place", refused.Handler());
        channel.GetUserInfo(1, [&](bool ok, const std::string& text) { info.push_back(ok ? text : "signed out"); });
        EXPECT_TRUE(refused.answers.empty());  // due next frame, which never comes for it
    }
    EXPECT_EQ(refused.answers, std::vector<bool>{false});
    EXPECT_EQ(info, std::vector<std::string>{"signed out"});
    // The answers given by the destructor must not remain queued in the World. If they did, this
    // tick would call the handler again and the size would be 2.
    world.Tick();
    EXPECT_EQ(refused.answers.size(), 1u);
}

TEST_F(ChannelCards, PagesAreLocalModalCardsThatClose) {
    GameButton();
    // Member pointers let the three pages go through the same steps. Each is closed before the
    // next opens, so the lookup of the page name below finds a single one.
    for (auto open :
         {&LocalXrChannel::OpenPrivacyPolicy, &LocalXrChannel::OpenUserAgreementByWeb, &LocalXrChannel::OpenMoreGame}) {
        (channel.*open)();
        Wait(40);
        ASSERT_EQ(channel.CardOf("privacy") || channel.CardOf("agreement") || channel.CardOf("more_games"), true);
        Tap({540, 40});
        EXPECT_EQ(gameClicks, 0);
        std::string page = channel.IsOpen("privacy")     ? "privacy"
                           : channel.IsOpen("agreement") ? "agreement"
                                                         : "more_games";
        Tap(CentreOf(page, "Panel/Close"));
        EXPECT_FALSE(channel.IsOpen(page));
    }
    int quits = 0;
    // A counter stands in for the real quit, so the Quit button can be tapped and its effect read.
    // Stay must leave it at 0.
    app::SetQuitHandler([&] { ++quits; });
    channel.OpenExitGame();
    Wait(40);
    Tap(CentreOf("exit", "Panel/Stay"));
    EXPECT_EQ(quits, 0);
    channel.OpenExitGame();
    Wait(40);
    Tap(CentreOf("exit", "Panel/Quit"));
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(channel.IsOpen("exit"));
    // The handler refers to the local `quits`, so it has to be removed before the test returns.
    app::SetQuitHandler({});
}

TEST_F(ChannelCards, TheSignInCardAnswersOnce) {
    std::vector<bool> answers;
    channel.Login(1, [&](bool ok) { answers.push_back(ok); });
    Wait(40);
    Tap(CentreOf("login", "Panel/Later"));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // A new ask after a refusal brings up a new card with its own answer, so {false} grows to
    // {false, true} and the first handler is not called again.
    channel.Login(1, [&](bool ok) { answers.push_back(ok); });
    Wait(40);
    Tap(CentreOf("login", "Panel/SignIn"));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    Wait(3);
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
