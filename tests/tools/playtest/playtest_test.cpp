// The playtest tool's own pieces: its figures, what `--from` owns, the state hash, the bot's finger, and its
// drawing inside the tick.

#include "../../../tools/playtest/bot.h"
#include "../../../tools/playtest/owning.h"
#include "../../../tools/playtest/report.h"
#include "../../../tools/playtest/state_hash.h"
#include "../../../tools/playtest/tick_drawing.h"

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/roll/roll.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/track/level_object.h"

#include "platform/app/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace playtest;
using hearth::Vec2;

// Nearest rank means that the answer is one of the samples, never a value between two. For {3, 1,
// 2} at 0.5 the rank is 1.5 rounded up to 2, and the second of 1, 2, 3 is 2. No samples give 0,
// and q = 0 gives the smallest.
TEST(PlaytestFigures, PercentilesTakeTheNearestRankOfTheSortedSamples) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    struct Case {
        std::vector<double> samples;
        double q, expected;
    } cases[] = {
        {{}, 0.5, 0.0},        {{7}, 0.99, 7.0},    {hundred, 0.5, 50.0},  {hundred, 0.99, 99.0},
        {hundred, 1.0, 100.0}, {hundred, 0.0, 1.0}, {{3, 1, 2}, 0.5, 2.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Percentile(c.samples, c.q), c.expected) << c.q;
    TickTimes times = Summarise({0.5, 4.0, 0.25});
    EXPECT_DOUBLE_EQ(times.max, 4.0);
    EXPECT_DOUBLE_EQ(times.p50, 0.5);
}

// Matches pieces of the text, so it pins the compact form without blanks as well as the names. The
// screen is added twice, yet the expected list closes after one entry, which also checks AddOnce.
TEST(PlaytestFigures, TheReportKeepsItsFixedFieldNames) {
    Report report;
    LevelRecord level;
    level.level = 3;
    level.orderType = "ROLL";
    level.stages = {"RollingPhaseData"};
    level.results["Rolling"] = 96;
    report.levels.push_back(level);
    AddOnce(report.screens, "START_GAME");
    AddOnce(report.screens, "START_GAME");
    const std::string text = ToText(report);
    for (const char* field :
         {"\"levels\"", "\"level\":3", "\"orderType\":\"ROLL\"", "\"stages\":[\"RollingPhaseData\"]",
          "\"results\":{\"Rolling\":96}", "\"paid\"", "\"seconds\"", "\"screens\":[\"START_GAME\"]",
          "\"componentsSeen\"", "\"componentsUnseen\"", "\"ticks\"", "\"tickMs\"", "\"p50\"", "\"p99\"", "\"max\"",
          "\"liveObjects\"", "\"errors\"", "\"stateHash\""})
        EXPECT_NE(text.find(field), std::string::npos) << field << " in " << text;
}

// Going up, each level left behind that isn't a reward level adds one to usualLevel and 40 to the
// money. From 1 to 7 that is four levels (1, 2, 4, 5), so usualLevel is 1 + 4 = 5 and the money
// 200 + 4 x 40 = 360.
TEST(PlaytestOwning, CountsEachRegularLevelPassedOnTheWay) {
    auto rewardEveryThird = [](int level) { return level % 3 == 0; };
    const Owned fresh{1, 1, 200};
    struct Case {
        Owned now;
        int target;
        Owned expected;
    } cases[] = {
        {fresh, 1, {1, 1, 200}},        // already there
        {fresh, 2, {2, 2, 240}},        // one regular level passed
        {fresh, 7, {7, 5, 360}},        // 1 2 4 5 regular; 3 and 6 reward levels
        {{4, 3, 500}, 6, {6, 5, 580}},  // from a save that is further on
        {{7, 5, 360}, 2, {2, 2, 360}},  // back: the money stays, the counter is counted anew
        {fresh, -4, {1, 1, 200}},       // no level below the first
    };
    for (const Case& c : cases) {
        Owned owned = OwnedAt(c.now, c.target, rewardEveryThird, 40);
        EXPECT_EQ(owned.level, c.expected.level) << c.target;
        EXPECT_EQ(owned.usualLevel, c.expected.usualLevel) << c.target;
        EXPECT_EQ(owned.money, c.expected.money) << c.target;
    }
    // Levels 1 to 9 are passed, six of them regular, which would add 240 where only 47 fits below
    // the largest int.
    EXPECT_EQ(OwnedAt({1, 1, 2147483600}, 10, rewardEveryThird, 40).money, 2147483647);  // saturates
}

// Both hashers take in the letters "abc" in all, so only the framing of each text can tell them
// apart. The two zeros compare equal as floats but differ in their sign bit, so hashing the raw
// bits would split them.
TEST(PlaytestHash, TextIsFramedSoThatSplitsDiffer) {
    Hasher a, b;
    a.Text("ab");
    a.Text("c");
    b.Text("a");
    b.Text("bc");
    EXPECT_NE(a.Value(), b.Value());
    Hasher zero, negativeZero;
    zero.Float(0.f);
    negativeZero.Float(-0.f);
    EXPECT_EQ(zero.Value(), negativeZero.Value());
}

// Each change is made on top of the one before and compared with the hash just before it, so each
// inequality is down to a single change: position, activity, then a saved value.
TEST(PlaytestHash, CoversPosesActivityAndSavedValues) {
    hearth::World world;
    hearth::Handle<hearth::Object> root = world.Create("Root");
    hearth::Handle<hearth::Object> child = world.Create("Child", root);
    hearth::SettingsStore saves;  // in memory
    saves.SetInt("level", 3);
    const std::string first = StateHash(world, &saves);
    EXPECT_EQ(first.size(), 16u);
    // Without a change the hash must repeat, or the inequalities below would prove nothing.
    EXPECT_EQ(StateHash(world, &saves), first);

    child->SetLocalPosition({0.f, 0.001f, 0.f});
    const std::string moved = StateHash(world, &saves);
    EXPECT_NE(moved, first);
    child->SetActive(false);
    const std::string hidden = StateHash(world, &saves);
    EXPECT_NE(hidden, moved);
    saves.SetInt("level", 4);
    EXPECT_NE(StateHash(world, &saves), hidden);
}

/// A real engine, kept for the whole run (closing the GL driver leaves allocations that leak checks report).
class PlaytestFinger : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // Released from its owner on purpose, as nothing deletes the engine. On failure the
        // pointer stays null, and SetUp then fails each test instead of crashing in it.
        engine = hearth::Engine::Create(hearth::ToolOptions({270, 480}), &error).release();
        if (!engine) std::fprintf(stderr, "%s\n", error.c_str());
    }
    void SetUp() override {
        ASSERT_NE(engine, nullptr);
        // The engine is shared by the tests of this suite, so what the one before left in the
        // scene must go first. The fixture itself is new for each test, so `clicks` starts at 0.
        engine->GetWorld().ClearScene();
        canvas = engine->GetWorld().Create("Canvas");
        canvas->Add<hearth::ui::RectTransform>();
        canvas->Add<hearth::ui::Canvas>();
        canvas->Add<hearth::ui::CanvasScaler>();
    }
    // Elements are 200 units wide and high around `at`. A later one is drawn over an earlier one,
    // so the order of calls decides what is on top.
    hearth::Handle<hearth::Object> Element(const char* name, Vec2 at, bool button) {
        hearth::Handle<hearth::Object> o = engine->GetWorld().Create(name, canvas);
        o->Add<hearth::ui::RectTransform>().Place(Vec2(0.f), at, Vec2(200.f));
        o->Add<hearth::ui::Image>();
        if (button) o->Add<hearth::ui::Button>().onClick.Subscribe(nullptr, [this] { ++clicks; });
        return o;
    }
    void Run(playtest::Bot& bot, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The bot acts before the tick, so its input is already waiting when the engine runs.
            bot.Step();
            engine->Tick(false, false);
        }
    }
    static inline hearth::Engine* engine = nullptr;
    hearth::Handle<hearth::Object> canvas;
    int clicks = 0;
};

TEST_F(PlaytestFinger, ReachesOnlyWhatIsOnTopAndItsTapClicksOnce) {
    hearth::Handle<hearth::Object> button = Element("Button", {300.f, 300.f}, true);
    hearth::Handle<hearth::Object> covered = Element("Covered", {700.f, 700.f}, true);
    Element("Cover", {700.f, 700.f}, false);  // drawn after, so on top
    playtest::Bot bot(*engine, {}, 1);
    Run(bot, 2);  // laid out and drawn once, so that hits are known

    EXPECT_FALSE(bot.Reachable(covered.Get())) << "a covered element cannot be tapped";
    std::optional<Vec2> at = bot.Reachable(button.Get());
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 300.f, 1.f);
    EXPECT_NEAR(at->y, 300.f, 1.f);

    // Through the input queue, as a finger: down on one tick, up on a later one.
    Teacher tapOnce{"test", -100, [&, tapped = false](playtest::Bot& b) mutable {
                        // The flag lives in the closure, so the teacher answers with the tap once
                        // and afterwards passes to the teachers behind it.
                        if (tapped) return Answer::Pass();
                        tapped = true;
                        return Answer::Do(Move::Tap(*b.Reachable(button.Get()), "the button"));
                    }};
    // Put at the very front so that it is asked before the tool's own teachers. The list outlives
    // the test while the closure refers to its locals, so it must be taken out again before the
    // test ends.
    Teachers().insert(Teachers().begin(), tapOnce);
    // More ticks than one tap needs, so that a second click would show in the count.
    Run(bot, 20);
    Teachers().erase(Teachers().begin());
    EXPECT_EQ(clicks, 1);

    button->SetActive(false);
    EXPECT_FALSE(bot.Reachable(button.Get())) << "a switched-off element is not there to tap";
}

/// Counts the times a finger slides onto it, as a rating emoji does.
struct Entered : hearth::Component, hearth::ui::PointerEnterHandler {
    void OnPointerEnter(const hearth::ui::PointerEvent&) override { ++count; }
    int count = 0;
};

// The faces span x 100 to 300, 400 to 600 and 700 to 900 in one row, with gaps between them, so
// the finger leaves one before it enters the next and each should count exactly one entry.
TEST_F(PlaytestFinger, ASwipeEntersEveryElementOnItsWayAndTheBackKeyArrives) {
    std::vector<hearth::Handle<hearth::Object>> faces;
    for (float x : {200.f, 500.f, 800.f}) {
        faces.push_back(Element("Face", {x, 900.f}, false));
        faces.back()->Add<Entered>();
    }
    int backs = 0;
    // The engine outlives this test: the listener must go with it.
    const std::uint64_t listener = engine->Ui().Events().onBack.Subscribe(nullptr, [&] { ++backs; });
    playtest::Bot bot(*engine, {}, 1);
    // Reachable needs a drawn layout; without these ticks the dereferences below would find no
    // point.
    Run(bot, 2);
    std::vector<Vec2> path;
    for (const auto& face : faces) path.push_back(*bot.Reachable(face.Get()));
    std::vector<Move> moves{Move::Drag(path, "swipe", 1), Move::Back("back")};
    Teacher gestures{"test", -100, [&](playtest::Bot&) {
                         if (moves.empty()) return Answer::Pass();
                         Move next = moves.front();
                         // Each move is handed out once; when the list is empty, the teacher
                         // passes.
                         moves.erase(moves.begin());
                         return Answer::Do(next);
                     }};
    Teachers().insert(Teachers().begin(), gestures);
    Run(bot, 40);
    Teachers().erase(Teachers().begin());
    for (const auto& face : faces)
        EXPECT_EQ(face->Get<Entered>()->count, 1) << face->Get<hearth::ui::RectTransform>()->ScreenRect().x;
    engine->Ui().Events().onBack.Unsubscribe(listener);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(engine->Ui().Events().PointerDown()) << "the swipe lets go at its end";
}

// The holder answers its first 30 questions with a press, the next two with a release and then
// passes. Ten ticks therefore end well inside the hold, and 25 more go beyond its release.
TEST_F(PlaytestFinger, APressIsHeldAcrossTicksWhileTheTeachersGoOnBeingAskedUntilItsRelease) {
    playtest::Bot bot(*engine, {}, 1);
    Run(bot, 2);
    int asked = 0;
    Teacher holder{"test", -100, [&](playtest::Bot&) {
                       ++asked;
                       if (asked <= 30) return Answer::Do(Move::Press({540.f, 900.f}, "hold"));
                       if (asked <= 32) return Answer::Do(Move::Release("let go"));
                       return Answer::Pass();
                   }};
    Teachers().insert(Teachers().begin(), holder);
    Run(bot, 10);
    EXPECT_TRUE(bot.Holding());
    EXPECT_TRUE(engine->Ui().Events().PointerDown()) << "still down ten ticks on";
    EXPECT_EQ(asked, 10) << "asked every tick while holding";
    EXPECT_EQ(bot.MovesMade(), 1) << "pressing again while held is no new move";
    Run(bot, 25);
    Teachers().erase(Teachers().begin());
    EXPECT_FALSE(bot.Holding());
    EXPECT_FALSE(engine->Ui().Events().PointerDown());
    // The hold and its release are one move each, however often they were repeated.
    EXPECT_EQ(bot.MovesMade(), 2);

    // Another gesture while held lets the finger go first, and comes on a later tick.
    hearth::Handle<hearth::Object> button = Element("Button", {300.f, 300.f}, true);
    Run(bot, 2);
    const Vec2 at = *bot.Reachable(button.Get());
    std::vector<Move> moves{Move::Press({900.f, 1500.f}, "hold"), Move::Tap(at, "tap")};
    Teacher gestures{"test", -100, [&](playtest::Bot&) {
                         if (moves.empty()) return Answer::Pass();
                         Move next = moves.front();
                         // The press is used up at once, but the tap stays in the list while the
                         // finger is held: the bot lets go first, and the tap must still be there
                         // when it asks again. Removing it on the first offer would lose the
                         // click.
                         if (next.kind != Move::Kind::Tap || !bot.Holding()) moves.erase(moves.begin());
                         return Answer::Do(next);
                     }};
    Teachers().insert(Teachers().begin(), gestures);
    Run(bot, 20);
    Teachers().erase(Teachers().begin());
    EXPECT_FALSE(engine->Ui().Events().PointerDown());
    EXPECT_EQ(clicks, 1);
}

// Builds just the parts of a rolling stage that the teacher looks at and sets by hand what the
// game would work out, such as the surface under the roll. Each step changes the state, runs three
// ticks and checks whether the finger is down or what the bot waits for.
TEST_F(PlaytestFinger, TheRollingTeacherHoldsOverAGoodSheetAndLetsGoAtTheFinish) {
    hearth::World& world = engine->GetWorld();
    RollingPhaseData descriptor;
    hearth::Handle<hearth::Object> stage = world.Create("Stage");
    auto& phase = stage->Add<Phases::Rolling::RollingPhase>();
    phase.SetEnabled(false);  // the test plays the finish itself
    phase.descriptor = &descriptor;
    descriptor._rollingPhase = &phase;
    descriptor._levelObject = &world.Create("Track", stage)->Add<LevelObject>();
    PlayerRoll& owner = world.Create("Owner", stage)->Add<PlayerRoll>();
    phase._playerRoll = &owner;
    Roll& roll = world.Create("Roll", owner.OwnerHandle())->Add<Roll>();
    ComplexSurface& sheet = world.Create("Sheet", stage)->Add<ComplexSurface>();
    // The sheet is 3.5 wide and runs from z = 0 to 6, so z = 2 leaves 4 units ahead and z = 5.9
    // only 0.1.
    sheet.meshBounds = hearth::Box::FromMinMax({-1.75f, 0.f, 0.f}, {1.75f, 0.08f, 6.f});
    std::vector<Teacher> saved = Teachers();
    // Leaves one teacher in the shared list, so that no other can answer first; the saved copy is
    // put back at the end.
    std::erase_if(Teachers(), [](const Teacher& t) { return t.name != "rolling"; });
    ASSERT_EQ(Teachers().size(), 1u);
    playtest::Bot bot(*engine, {}, 1);

    Run(bot, 3);
    EXPECT_EQ(bot.LastWait(), "a roll to be put down");
    owner.IsRuning(true);
    owner.SetRoll(&roll);
    owner.SetPosition({0.f, 0.f, 2.f});
    roll.hoverSurface = &sheet;
    Run(bot, 3);
    EXPECT_EQ(bot.LastTeacher(), "rolling");
    EXPECT_TRUE(bot.Holding()) << bot.LastWait();

    owner.SetPosition({0.f, 0.f, 5.9f});  // at the sheet's end
    Run(bot, 3);
    EXPECT_FALSE(bot.Holding()) << bot.LastWait();
    // With no surface under the roll there is nothing to hold for, so the teacher waits instead of
    // pressing.
    roll.hoverSurface = {};
    Run(bot, 3);
    EXPECT_EQ(bot.LastWait(), "the roll flies to the finish");

    // Back over the sheet and holding again, so that the release below can only come from the
    // completed phase.
    roll.hoverSurface = &sheet;
    owner.SetPosition({0.f, 0.f, 2.f});
    Run(bot, 3);
    ASSERT_TRUE(bot.Holding());
    phase._isCompleted = true;
    Run(bot, 3);
    EXPECT_FALSE(bot.Holding()) << "let go at the finish";
    EXPECT_FALSE(engine->Ui().Events().PointerDown());
    world.Destroy(stage);
    // Gives the world a tick after the Destroy while `descriptor`, a local that the stage points
    // to, is still alive.
    Run(bot, 1);
    Teachers() = saved;
}

// Registered as 50, 5, 20 and asked from the lowest number up. The first passes, the second
// answers with a wait, which ends the round, so the one at 50 is never asked.
TEST_F(PlaytestFinger, TeachersAreAskedInTheirOrderAndTheFirstThatKnowsTheScreenAnswers) {
    std::vector<std::string> asked;
    std::vector<Teacher> saved = Teachers();
    Teachers().clear();
    Teach({"late", 50, [&](playtest::Bot&) {
               asked.push_back("late");
               return Answer::Wait("never");
           }});
    Teach({"early", 5, [&](playtest::Bot&) {
               asked.push_back("early");
               return Answer::Pass();
           }});
    Teach({"middle", 20, [&](playtest::Bot&) {
               asked.push_back("middle");
               return Answer::Wait("the screen");
           }});
    playtest::Bot bot(*engine, {}, 1);
    bot.Step();
    // Put back before the checks, since the closures in the list refer to `asked`, which ends with
    // this test.
    Teachers() = saved;
    EXPECT_EQ(asked, (std::vector<std::string>{"early", "middle"}));
    EXPECT_EQ(bot.LastTeacher(), "middle");
    EXPECT_EQ(bot.LastWait(), "the screen");
}

}  // namespace

/// Closes on the tick it is told to, as a screen part does: its texts are freed at that tick's end, which the
/// tick's draw list still points at (the sanitizers catch a picture drawn after the tick).
struct ClosesNow : hearth::Component {
    void Update() override {
        if (close) hearth::Destroy(Owner().Self());
    }
    bool close = false;
};

// The picture has to be taken inside the tick: after it the panel and its text are gone, while a
// picture of an earlier tick would miss the point. Asking, closing and ticking in this order puts
// all three in one tick.
TEST_F(PlaytestFinger, APictureIsOfTheNextTickEvenWhenThatTickClosesWhatIsInIt) {
    hearth::Handle<hearth::Object> panel = Element("Panel", {540.f, 960.f}, false);
    panel->Get<hearth::ui::Image>()->color = hearth::Color{1.f, 0.f, 0.f, 1.f};
    ClosesNow& closes = panel->Add<ClosesNow>();
    hearth::Handle<hearth::Object> text = engine->GetWorld().Create("Text", panel);
    text->Add<hearth::ui::RectTransform>().Place(Vec2(0.f), Vec2(0.f), Vec2(200.f, 60.f));
    text->Add<hearth::ui::Label>().SetText("closing");
    playtest::TickDrawing drawing(*engine);
    engine->Tick(false, false);
    EXPECT_FALSE(drawing.Drew()) << "without a window it draws only for pictures";

    std::optional<hearth::Image> picture;
    // Only leaves a request; the callback fills `picture` during the tick below.
    drawing.Picture([&](hearth::Image image) { picture = std::move(image); });
    closes.close = true;
    drawing.BeginTick();
    engine->Tick(false, false);
    EXPECT_FALSE(panel) << "the panel closed in the tick";
    ASSERT_TRUE(picture);
    EXPECT_TRUE(drawing.Drew());
    EXPECT_GT(drawing.LastMs(), 0.0);
    // Four bytes a pixel, row by row: in a picture of 270 x 480 the middle is (240 x 270 + 135) x
    // 4 = 259740. That byte is red and the next green, so a high first and low second value mean
    // the red panel and not a white ground.
    const std::size_t middle = (static_cast<std::size_t>(picture->height / 2) * picture->width + picture->width / 2) * 4;
    EXPECT_GT(picture->rgba[middle], 200) << "the picture is of the tick in which the panel closed";
    EXPECT_LT(picture->rgba[middle + 1], 60);
}
