// The rolling stage: its score, the scenery its track takes, the order's ingredient progress, and a clear that
// leaves nothing of the stage behind, its progress bar under the HUD included.

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/owner/player_roll.h"
#include "stations/rolling/speed/camera_target.h"
#include "stations/rolling/speed/x_system.h"
#include "stations/rolling/stage/roll_order.h"
#include "stations/rolling/stage/rolling_phase_data.h"
#include "stations/rolling/stage/stage_rules.h"
#include "stations/rolling/track/level_object.h"

#include "core/conductors/level/runtime.h"
#include "core/level/environment.h"
#include "core/level/game_stash.h"
#include "core/level/level_data.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "ui/screens/hud/stage_hud.h"
#include "ui/screens/order_result/order_completion_variant.h"
#include "ui/screens/order_result/screen_order_completion.h"
#include "ui/widgets/phase_progress_bar.h"

#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using hearth::Handle;
using hearth::Object;

// The result is multiplied by 100 and cut toward zero: 0.857 gives 85, and -0.005 gives 0 rather
// than -1. Negative scores are allowed, so -0.25 gives -25. The bonus flag outranks the rest, even
// with no lines and no good length. A NaN result has to be caught before the cut, since converting
// it to int is undefined, and it scores 0.
TEST(StageRules, TheScoreIsTheLiveResultTruncatedAndABonusAlwaysScoresAHundred) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        bool bonus, lines;
        float good, result;
        int score;
    } cases[] = {
        {false, true, 10.f, 0.857f, 85},  {false, true, 10.f, -0.005f, 0}, {false, true, 10.f, -0.05f, -5},
        {false, true, 10.f, -0.25f, -25}, {false, true, 10.f, 1.f, 100},   {true, true, 10.f, -0.4f, 100},
        {true, false, 0.f, 0.f, 100},     {false, false, 10.f, 0.9f, 0},   {false, true, 0.f, 0.9f, 0},
        {false, true, 10.f, nan, 0},
    };
    for (const Case& c : cases) {
        stage_rules::Input in{c.bonus, c.lines, c.good, c.result};
        EXPECT_EQ(stage_rules::Score(in), c.score) << c.bonus << c.lines << c.good << " " << c.result;
    }
    EXPECT_FALSE(stage_rules::Scorable({false, true, 0.f, 0.f})) << "a track with no good sheets";
}

// The count is the length divided by the cell, rounded up: 250 over 100 is 2.5 and takes 3, while
// exactly 100 takes 1 and does not open a second. A zero or negative length takes none, and a cell
// of 0 gives 0 instead of a division by zero.
TEST(StageRules, ATrackTakesOneSceneryCellPerStartedCell) {
    struct Case {
        float length, cell;
        int cells;
    } cases[] = {{0.f, 100.f, 0}, {-5.f, 100.f, 0}, {100.f, 100.f, 1}, {250.f, 100.f, 3}, {10.f, 0.f, 0}};
    for (const Case& c : cases) EXPECT_EQ(stage_rules::SceneryCells(c.length, c.cell), c.cells) << c.length;
}

class RollOrderTest : public ::testing::Test {
protected:
    RollOrderTest() {
        descriptor._goodIngredients = {{IngredientTypes::Rice, 8.f}, {IngredientTypes::Salmon, 4.f}};
        descriptor._badIngredients = {IngredientTypes::Foil};
        // The order works from the descriptor it is given, not from a snapshot: tests set
        // _levelObject and _isBonus after this call and the result follows.
        order.RegisterOrder(&descriptor);
    }
    // Builds a sheet whose rolled length is its extent along z; with normalize at 1 the whole
    // extent counts, so 3 adds 3 to its line.
    ComplexSurface& Sheet(IngredientTypes kind, float rolled) {
        ComplexSurface& sheet = world.Create("Sheet")->Add<ComplexSurface>();
        sheet._ingredientType = kind;
        sheet.calculatedBounds = hearth::Box::FromMinMax(hearth::Vec3(0.f), hearth::Vec3(1.f, 0.08f, rolled));
        sheet.normalize = 1.f;
        return sheet;
    }
    float Complete(std::size_t line) const { return order.IngredientProgresses()[line].CompleteLength(); }

    hearth::World world;
    RollingPhaseData descriptor;
    RollOrder& order = world.Create("Stage")->Add<RollOrder>();
};

TEST_F(RollOrderTest, EachKindSumsItsRolledSheetsAndBadOrUnknownKindsChangeNoLine) {
    ASSERT_EQ(order.IngredientProgresses().size(), 2u);
    ComplexSurface& rice = Sheet(IngredientTypes::Rice, 3.f);
    order.UpdateIngredient(rice);
    order.UpdateIngredient(rice);  // asked every frame: counted once
    EXPECT_FLOAT_EQ(Complete(0), 3.f);
    // A second sheet of the same kind adds to the first: 3 + 6 = 9. Against the target of 8 that
    // is 1.125, and only the percentage is capped at 1; the length keeps the full 9.
    order.UpdateIngredient(Sheet(IngredientTypes::Rice, 6.f));
    EXPECT_FLOAT_EQ(Complete(0), 9.f);
    EXPECT_FLOAT_EQ(order.IngredientProgresses()[0].CompletePercent(), 1.f) << "capped";

    // Foil is on the bad list and Nori on neither list, so these two calls cover both ways of
    // finding no line to update.
    order.UpdateIngredient(Sheet(IngredientTypes::Foil, 2.f));
    order.UpdateIngredient(Sheet(IngredientTypes::Nori, 2.f));
    EXPECT_FLOAT_EQ(Complete(0), 9.f);
    EXPECT_FLOAT_EQ(Complete(1), 0.f);
    EXPECT_EQ(order.PhaseType(), OrderPhaseType::Rolling);
    EXPECT_TRUE(order.IsAccount());
}

TEST_F(RollOrderTest, AStageWithoutGoodSheetsReportsItAndScoresZeroWhileABonusStageScoresAHundred) {
    // A track without any sheets has a good length of 0, so there is nothing to measure a result
    // against.
    descriptor._levelObject = &world.Create("Track")->Add<LevelObject>();
    hearth::test::LogRecorder recorder;
    EXPECT_EQ(order.GetResult(), 0);
    EXPECT_EQ(recorder.Count(hearth::log::Level::Error, "no good sheets"), 1);
    // The same empty track now scores 100, because the bonus flag is decided before the good
    // length matters.
    descriptor._isBonus = true;
    EXPECT_EQ(order.GetResult(), 100);

    RollOrder& orphan = world.Create("Other")->Add<RollOrder>();
    // A null descriptor is accepted: the order then has no lines and scores like a bonus stage.
    orphan.RegisterOrder(nullptr);
    EXPECT_EQ(orphan.GetResult(), 100) << "no descriptor";
    EXPECT_TRUE(orphan.IngredientProgresses().empty());
}

TEST(RollingStage, ATrackOfNoLengthTakesOneCellAndClearingLeavesNothingOfTheStage) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    Environment& environment = Environment::Instance();
    // The cursor marks the last cell taken. Prepare moves on to the next one, 5, and with no track
    // to measure adds no further cells and lays no scenery.
    environment.CurrentPosition(4);
    LevelData level;
    RollingPhaseData descriptor;
    descriptor.phase = std::dynamic_pointer_cast<hearth::Template>(content.Load("stations/rolling/rolling_stage"));
    descriptor.Prepare(level);
    EXPECT_EQ(descriptor.curentPosition, 5);
    EXPECT_EQ(environment.CurrentPosition(), 5);
    EXPECT_TRUE(environment.Parts().empty());

    descriptor.Execute();
    Phases::Rolling::RollingPhase* controller = descriptor.RollingPhase();
    ASSERT_NE(controller, nullptr);
    // The stage is placed along z from its cell position: 5 puts it at 450.
    EXPECT_FLOAT_EQ(controller->Position().z, 450.f);
    ASSERT_NE(descriptor.GetPlayerRoll(), nullptr);
    EXPECT_EQ(GameStash::PlayerRoll.Get(), descriptor.GetPlayerRoll());
    ASSERT_NE(descriptor.GetXSystem(), nullptr);
    EXPECT_EQ(XSystem::Instance(), descriptor.GetXSystem());
    ASSERT_NE(descriptor.GetRollOrder(), nullptr);

    // The bar is made under the HUD's anchor, away from the stage.
    Handle<Object> hud = world.Create("Roll HUD");
    ScreenRollGameplay& screen = hud->Add<ScreenRollGameplay>();
    Handle<Object> anchor = world.Create("Bar", hud);
    screen._progressBarTransform = &anchor->Add<hearth::ui::RectTransform>();
    controller->ActivateProgressBar(screen);
    ASSERT_NE(controller->GetPhaseProgressBar(), nullptr);
    EXPECT_TRUE(controller->GetPhaseProgressBar()->Owner().IsChildOf(anchor));

    // The handle is taken before Clear because it turns false once the object is gone, whereas the
    // controller pointer must not be used after that.
    Handle<Object> stage = controller->OwnerHandle();
    descriptor.Clear();
    world.Tick();
    EXPECT_FALSE(stage) << "the stage goes with its owner, speed system and order";
    EXPECT_EQ(anchor->ChildCount(), 0u) << "a restart must not leave the old bar";
    EXPECT_EQ(GameStash::PlayerRoll.Get(), nullptr);
    EXPECT_EQ(XSystem::Instance(), nullptr);
}

// Each started cell of the track gets a table in column 0 and a wall in column -1, and the cursor ends past them.
TEST(RollingStage, ATrackOfTwoAndAHalfCellsLaysThreeTablesAndWalls) {
    hearth::World world;
    hearth::test::TempDir dir;
    // The stream is a temporary, so the file is closed and flushed at the end of the statement,
    // before Content loads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    write("table.json", R"({"type": "Template", "root": {"name": "Table", "components": [{"type": "EnvironmentObject"}]}})");
    write("wall.json", R"({"type": "Template", "root": {"name": "Wall", "components": [{"type": "EnvironmentObject"}]}})");
    // The wall key must keep this spelling, as the walls expected below come from it.
    write("scenery.json", R"({"type": "EnvironmentData", "regularTable": ["table"], "regualrWall": ["wall"]})");
    // The finish line's z of 250 is what gives the track its length.
    write("track.json", R"({"type": "Template", "root": {"name": "Track", "components": [{"type": "LevelObject"}],
        "children": [{"name": "Finish", "position": [0, 0, 250], "components": [{"type": "FinishLine"}]}]}})");
    hearth::Content content(dir.Path().string(), dir.Path().string());
    Environment& environment = Environment::Instance();
    environment.CurrentPosition(4);
    LevelData level;
    level.environmentData = content.Load<EnvironmentData>("scenery");
    RollingPhaseData descriptor;
    descriptor.levelObject = std::dynamic_pointer_cast<hearth::Template>(content.Load("track"));
    descriptor.Prepare(level);

    EXPECT_EQ(descriptor.curentPosition, 5);
    // The stage starts at cell 5 and takes three cells, 5 to 7, so the cursor ends at 5 + 3 = 8.
    EXPECT_EQ(environment.CurrentPosition(), 8);
    // Names and cells are gathered in the order the parts were laid, so the comparison also fixes
    // that each cell gets its table before its wall.
    std::vector<std::pair<std::string, hearth::IVec3>> laid;
    for (const auto& part : environment.Parts())
        if (part) laid.emplace_back(part->Owner().Name(), part->AnchorPosition());
    const std::vector<std::pair<std::string, hearth::IVec3>> expected = {
        {"Table", {0, 0, 5}}, {"Wall", {-1, 0, 5}}, {"Table", {0, 0, 6}},
        {"Wall", {-1, 0, 6}}, {"Table", {0, 0, 7}}, {"Wall", {-1, 0, 7}}};
    EXPECT_EQ(laid, expected);
}

TEST(RollingStage, PassingTheTracksEndStopsTheOwnerAndTheSpeedSystemOnce) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    RollingPhaseData descriptor;
    descriptor.phase = std::dynamic_pointer_cast<hearth::Template>(content.Load("stations/rolling/rolling_stage"));
    // Prepare is not called in this test, so the stage's cell is set by hand.
    descriptor.curentPosition = 5;
    descriptor.Execute();
    Phases::Rolling::RollingPhase* controller = descriptor.RollingPhase();
    ASSERT_NE(controller, nullptr);
    Handle<Object> track = world.Create("Track", controller->OwnerHandle());
    world.Create("Finish", track)->SetLocalPosition({0.f, 0.f, 30.f});
    // The descriptor has no track template, so Execute made no track. One is attached here under
    // the stage, with its finish 30 ahead of the stage's origin.
    descriptor._levelObject = &track->Add<LevelObject>();
    PlayerRoll* owner = descriptor.GetPlayerRoll();
    XSystem* speed = descriptor.GetXSystem();
    ASSERT_TRUE(owner && speed);
    // The system is switched on first so that the later check shows it being stopped, not merely
    // never started.
    speed->IsActive(true);

    // The owner lands 40 ahead of the stage's origin, 10 past the finish, so one tick is enough to
    // complete the stage.
    owner->SetPosition(controller->Position() + hearth::Vec3(0.f, 1.f, 40.f));
    world.Tick();
    EXPECT_TRUE(controller->IsCompleted());
    EXPECT_TRUE(owner->IsStopped());
    EXPECT_FALSE(speed->IsActive());
    EXPECT_FALSE(owner->CameraFollower()->Enabled());
    // Switching the speed system back on exposes a repeat: if the finish ran on each tick past the
    // line, the next one would stop it again.
    speed->IsActive(true);
    world.Tick();
    EXPECT_TRUE(speed->IsActive()) << "the finish is handled once";
}

/// The rolling stage on its real content, under a screen manager holding the rolling HUD and the order result.
class RollingStageHudTest : public ::testing::Test {
protected:
    RollingStageHudTest() {
        PlayerData::Instance().tutorials.Value().isShowedRolling = true;  // no tip stopping the time
        PlayerData::Instance().level = 1;
        // The holder stays inactive until both screens hang under it, so UIScreens becomes active
        // with its children in place.
        Handle<Object> screens = world.CreateInactive("Screens");
        screens->Add<UIScreens>();
        hud = content.Instantiate("ui/screens/hud/roll_hud", screens)->Get<ScreenRollGameplay>();
        result = content.Instantiate("ui/screens/order_result/order_result", screens)->Get<ScreenOrderCompletion>();
        screens->SetActive(true);
        // The anchor belongs to the HUD and outlives a stage, so counting its children shows
        // whether an old bar was left behind.
        anchor = hud->ProgressBarTransform()->OwnerHandle();
        auto load = [&](const char* path) { return std::dynamic_pointer_cast<hearth::Template>(content.Load(path)); };
        // The descriptor is filled by hand in place of Prepare, so no scenery is laid and the
        // stage's cell is given directly.
        descriptor.phase = load("stations/rolling/rolling_stage");
        descriptor.levelObject = load("stations/rolling/tracks/level_1");
        descriptor._goodIngredients = {{IngredientTypes::Rice, 20.f}};
        descriptor.curentPosition = 5;
        Runtime::Instance().locations = {{ABVersion::A, {level}}};
        world.Tick();  // the level runtime starts first, as in the game: its preparation clears the result screen
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.f); ++i) world.Tick();
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    ScreenRollGameplay* hud = nullptr;
    ScreenOrderCompletion* result = nullptr;
    Handle<Object> anchor;
    // The runtime shares this object, so a test may change the level's type after the fixture is
    // built, as long as it does so before Execute.
    std::shared_ptr<LevelData> level = std::make_shared<LevelData>();
    RollingPhaseData descriptor;
};

// A saw restart clears the stage and makes it again: one bar, one order on the result screen, and the scenery's
// own tint, which the speed system let go of at the cut.
TEST_F(RollingStageHudTest, ARestartShowsOneBarAndOneOrderAndKeepsTheSceneryTint) {
    const hearth::Color scenery{0.2f, 0.4f, 0.6f, 1.f};
    // The tint is set before Execute so that the speed system meets it as the colour to return to.
    Environment::Instance().defaultColorA = scenery;
    descriptor.Execute();
    EXPECT_TRUE(hud->IsShowing());
    Seconds(0.5f);
    ASSERT_EQ(anchor->ChildCount(), 1u);
    ASSERT_EQ(result->Active()->Orders().size(), 1u);
    XSystem* speed = descriptor.GetXSystem();
    ASSERT_NE(speed, nullptr);
    // The whole part of 3.5 is 3, so the value agrees with the stage selected next and does not
    // call for a lower one.
    speed->Multiplier(3.5f);
    speed->SelectStage(3);
    Seconds(0.6f);
    EXPECT_NE(Environment::Instance().ColorA(), scenery) << "the top stage tints the scenery";

    // What the saw does: the speed system lets go at the cut, and the stage restarts two seconds later.
    speed->Stop();
    Seconds(2.f);
    descriptor.Clear();
    // There is no tick between Clear and Execute, so the new stage is built in the same frame in
    // which the old one is cleared. The old bar and order must not be counted beside the new ones
    // afterwards.
    descriptor.Execute();
    Seconds(0.5f);
    EXPECT_EQ(anchor->ChildCount(), 1u) << "one bar";
    ASSERT_EQ(result->Active()->Orders().size(), 1u) << "one result row";
    // A count of one would also hold if the old order had stayed and the new one were missing, so
    // the row's identity is checked as well.
    EXPECT_EQ(result->Active()->Orders()[0], descriptor.GetRollOrder());
    auto near = [](hearth::Color a, hearth::Color b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(Environment::Instance().ColorA(), scenery));
    // The top stage remembers the colour it will restore. Had it been prepared while the tint was
    // still on, it would keep the warm colour and return to that after each boost.
    auto* top = dynamic_cast<Speed3*>(descriptor.GetXSystem()->stages[3].get());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(near(top->previusColorA, scenery)) << "the new speed system keeps the scenery's own tint to return to";
}

// A bonus level shows neither the rolling HUD nor its bar; its stage scores by its own flag.
TEST_F(RollingStageHudTest, ABonusLevelShowsNoHudAndNoBar) {
    level->_levelType = LevelData::LevelTypes::Bonus;
    descriptor.Execute();
    Seconds(0.5f);
    EXPECT_FALSE(hud->IsShowing());
    EXPECT_EQ(anchor->ChildCount(), 0u);
    EXPECT_EQ(descriptor.RollingPhase()->GetPhaseProgressBar(), nullptr);
    ASSERT_NE(descriptor.GetRollOrder(), nullptr);
    // The level's type hides the HUD and the bar but does not touch the score. That depends on the
    // descriptor's own _isBonus, so the same stage goes from 0 to 100 once the flag is set.
    EXPECT_EQ(descriptor.GetRollOrder()->GetResult(), 0) << "nothing rolled, and the stage is not flagged a bonus";
    descriptor._isBonus = true;
    EXPECT_EQ(descriptor.GetRollOrder()->GetResult(), 100);
}

}  // namespace
