// The scenery grid: parts by cell, tables and walls cycling together, clearing, tints, a level's layout, and the
// grid brought back to row 0 far out.

#include "level_fixture.h"

#include "core/items/database.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace level_test {
namespace {

using Strings = std::vector<std::string>;

// Drives the scenery grid directly and through whole levels, and reads back which parts stand in
// which row. PartsAt turns a row into part names in the order the grid holds them, so the layout
// checks fix both content and order. The level tests set the locations first, then load a level
// and skip onward, with a tick before looking. Row numbers and world positions are tied by a cell
// of 100 units, so row 2 stands at z 200.
class SceneryTest : public LevelFixture {
protected:
    Environment& Scenery() { return Environment::Instance(); }
    std::vector<std::string> PartsAt(int row) {
        std::vector<std::string> names;
        // A handle may outlive its part, so it is tested before use; z is the row.
        for (const hearth::Handle<EnvironmentObject>& part : Scenery().Parts())
            if (part && part->AnchorPosition().z == row) names.push_back(part->Owner().Name());
        return names;
    }
};

TEST_F(SceneryTest, TablesAndWallsCycleTogetherAndPartsStandInTheirCells) {
    std::shared_ptr<hearth::Template> a = content_->Load<hearth::Template>("parts/stage_a");
    std::shared_ptr<hearth::Template> b = content_->Load<hearth::Template>("parts/stage_b");
    EXPECT_EQ(scenery->GetTable(), a);
    EXPECT_EQ(scenery->GetTable(), a);  // a table alone does not move on
    // Taking a wall is what moves the pair on, so a caller asks for the table first and the wall
    // after it. With two stage tables the second wall brings the first table back.
    scenery->GetWall();
    EXPECT_EQ(scenery->GetTable(), b);
    scenery->GetWall();
    EXPECT_EQ(scenery->GetTable(), a);

    EnvironmentObject* part = Scenery().CreatePart({-1, 0, 3}, scenery->orderWall);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Owner().Position(), hearth::Vec3(-100.f, 0.f, 300.f));
    EXPECT_EQ(Scenery().FindPart({-1, 0, 3}), part);
    EXPECT_FALSE(Scenery().HasPart({0, 0, 3}));
    // A template without the component gives no part and logs one error.
    EXPECT_EQ(Scenery().CreatePart({0, 0, 0}, content_->Load<hearth::Template>("parts/bare")), nullptr);
    EXPECT_EQ(log_.Count(hearth::log::Level::Error, "has no EnvironmentObject"), 1);
}

// Twelve parts go in, three for each listed row. Row 7 is listed twice, so its cells hold two
// parts each and all six stay, while the rows on both sides of the cursor go.
TEST_F(SceneryTest, ClearKeepsExactlyTheCursorRow) {
    for (int row : {5, 7, 7, 8})
        for (int x : {-1, 0, 2}) Scenery().CreatePart({x, 0, row}, scenery->orderWall);
    Scenery().CurrentPosition(7);
    Scenery().Clear();
    Tick();
    EXPECT_EQ(Scenery().Parts().size(), 6u);
    EXPECT_EQ(PartsAt(7).size(), 6u);
}

TEST_F(SceneryTest, ATintTweenReplacesTheRunningOneFromTheCurrentColour) {
    Scenery().DoColorA({0.f, 0.f, 0.f, 1.f}, 1.f);
    Tick(30);
    hearth::Color halfway = Scenery().ColorA();
    EXPECT_GT(halfway.r, 0.05f);
    EXPECT_LT(halfway.r, 0.95f);
    Scenery().DoColorA({1.f, 1.f, 1.f, 1.f}, 0.f);
    Tick(2);
    EXPECT_EQ(Scenery().ColorA(), hearth::Color(1.f));
    // Runs past the end of the first one-second tween, which would have pulled the colour back
    // towards black if it were still alive.
    Tick(60);
    EXPECT_EQ(Scenery().ColorA(), hearth::Color(1.f));  // the first tween is gone
}

TEST_F(SceneryTest, ALevelLaysOutItsTablesAroundItsStagesAndTheNextLevelKeepsOnlyTheLastRow) {
    std::shared_ptr<LevelData> first = MakeLevel({"a", "b"}), second = MakeLevel({"c"});
    SetLocations({{first, second}});
    PlayerData::Instance().level = 1;
    Runtime::Instance().LoadLevel();
    Tick();
    // The two one-row stages take rows 0 and 1, so the table of the next level stands in row 2.
    EXPECT_EQ(PartsAt(0), (Strings{"Order table", "Wall", "Stage A", "Wall"}));
    EXPECT_EQ(PartsAt(1), (Strings{"Stage B", "Wall"}));
    EXPECT_EQ(PartsAt(2), (Strings{"Order table", "Wall"}));
    GameCycle& cycle = GameCycle::Instance();
    EXPECT_EQ(cycle.ActiveOrderTable()->Owner().Position().z, 0.f);
    EXPECT_EQ(cycle.NextOrderTable()->Owner().Position().z, 200.f);
    EXPECT_EQ(camera->Position(), hearth::Vec3(0.f, 5.f, -6.f));  // at the table's view at once
    EXPECT_EQ(Scenery().ColorA(), hearth::Color(0.5f, 0.6f, 0.7f, 1.f));

    cycle.SkipLevel();
    Tick();
    EXPECT_EQ(PartsAt(0), Strings{});
    // Row 2 now opens the second level. Its names appear once, so the pair laid by the first level
    // did not stay under the new one.
    EXPECT_EQ(PartsAt(2), (Strings{"Order table", "Wall", "Stage A", "Wall"}));  // the kept table and wall replaced
    EXPECT_EQ(PartsAt(3), (Strings{"Order table", "Wall"}));
    // The view stands 6 behind the table, and 200 - 6 = 194.
    EXPECT_EQ(camera->Position().z, 194.f);
}

TEST_F(SceneryTest, ALevelThatTakesNoRoomHasOneTableAndOneWallForBothLevels) {
    SetLocations({{MakeLevel({}), MakeLevel({})}});
    Runtime::Instance().LoadLevel();
    Tick();
    EXPECT_EQ(PartsAt(0), (Strings{"Order table", "Wall"}));
    GameCycle& cycle = GameCycle::Instance();
    EXPECT_EQ(cycle.NextOrderTable(), cycle.ActiveOrderTable());

    cycle.SkipLevel();
    Tick();
    EXPECT_EQ(PartsAt(0), (Strings{"Order table", "Wall"}));
    // Without this, two null tables would pass the comparison below.
    ASSERT_NE(cycle.ActiveOrderTable(), nullptr);
    EXPECT_EQ(cycle.NextOrderTable(), cycle.ActiveOrderTable());
}

TEST_F(SceneryTest, FarOutTheGridComesBackToRowZeroUnseen) {
    // Seven one-row stages carry the grid forward seven rows a level, so a few skips reach the
    // limit.
    std::shared_ptr<LevelData> level = MakeLevel({"a", "b", "c", "d", "e", "f", "g"});
    SetLocations({{level}});
    // Belongs to no grid part, so it shows whether a shift also carries the other objects of the
    // scene.
    hearth::Handle<hearth::Object> bystander = world.Create("Customer");
    Runtime& runtime = Runtime::Instance();
    runtime.LoadLevel();
    int shifts = 0;
    for (int i = 0; i < 12; ++i) {
        bystander->SetPosition(GameCycle::Instance().NextOrderTable()->GetOrderAnchor());  // waits at the next table
        GameCycle::Instance().SkipLevel();
        Tick();
        int row = Scenery().CurrentPosition();
        // The limit may be passed by the length of a level before the grid comes back.
        EXPECT_LE(row, Runtime::MAX_GRID_ROWS + 8);
        hearth::Vec3 table = GameCycle::Instance().ActiveOrderTable()->Owner().Position();
        EXPECT_EQ(camera->Position() - table, hearth::Vec3(0.f, 5.f, -6.f));  // the view never moved against it
        EXPECT_EQ(bystander->Position(), GameCycle::Instance().ActiveOrderTable()->GetOrderAnchor());
        // A skip moves the active table forward, so finding it at z 0 afterwards means the grid
        // was shifted.
        if (table.z == 0.f) ++shifts;
    }
    // More than one shift shows that the rows are counted afresh after the first.
    EXPECT_GE(shifts, 2);
    EXPECT_TRUE(log_.Contains("is row 0 again"));
}

// Two gifts are independent: finishing level 1 gives the decorating item, and a level with a
// progress item gives that item. Level 3 without one therefore grants nothing, yet is still
// skipped.
TEST_F(SceneryTest, ResumingAPaidLevelGrantsItsGiftsAndSkipsIt) {
    struct Case {
        int level;
        bool mechanicProgress;
        Strings granted;
    } cases[] = {{1, false, {"item m_2decorating"}},
                 {1, true, {"item m_2decorating", "item pan"}},
                 {3, true, {"item pan"}},
                 {3, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.mechanicProgress);
        PlayerData& player = PlayerData::Instance();
        player.inventory.Value().clear();
        player.level = c.level;
        std::vector<std::shared_ptr<LevelData>> levels;
        for (int i = 0; i < 4; ++i) levels.push_back(MakeLevel({"stage"}));
        // Level numbers start at 1 and the list at 0, so level 3 is element 2.
        if (c.mechanicProgress)
            levels[static_cast<std::size_t>(c.level - 1)]->progressItemPresent =
                Database::Instance().GetItemByName("Pan");
        SetLocations({levels});
        ZQ::GameData::SetBool(Runtime::LEVEL_FINISHED_KEY, true);
        // Starts true, so the check below also fails if the hook never runs.
        bool flagWhileSkipping = true;
        TestStage::onPrepare = [&](TestStage&) {
            flagWhileSkipping = ZQ::GameData::GetBool(Runtime::LEVEL_FINISHED_KEY);
        };
        events.clear();
        notes.clear();
        Runtime::Instance().Start();
        EXPECT_EQ(Events("item"), c.granted);
        // The skip raises no level events; only the gifts are reported.
        EXPECT_TRUE(Events("level").empty());
        EXPECT_EQ(player.level.Value(), c.level + 1);
        EXPECT_FALSE(ZQ::GameData::GetBool(Runtime::LEVEL_FINISHED_KEY));
        EXPECT_FALSE(flagWhileSkipping);  // cleared before the skip lays out the next level
        // The static hook refers to a local of this round, so it must go before the round ends.
        TestStage::onPrepare = nullptr;
        EXPECT_EQ(notes.back(), "show START_GAME");
        Runtime::Instance().Start();  // once: the flag is gone
        EXPECT_EQ(player.level.Value(), c.level + 1);
    }
}

}  // namespace
}  // namespace level_test
