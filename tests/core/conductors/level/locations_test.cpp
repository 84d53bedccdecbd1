// Level numbers walking the locations, and the location list built from the level list text.

#include "level_fixture.h"

#include "core/saves/player_data.h"

#include "platform/base/log.h"

#include <climits>

#include <filesystem>
#include <fstream>

namespace level_test {
namespace {

// Checks how a level number finds its place in the location list, and how that list is made from
// JSON. Sizes fills the runtime with locations of chosen lengths, and Translate gathers what the
// two modes of the translation call report into one value to compare. The lookups by number are
// then held against the same runtime list. The later tests set the table of levels by path first,
// since building the list looks its paths up there.
class LocationsTest : public LevelFixture {
protected:
    /// Locations of these sizes, each level its own asset.
    void Sizes(const std::vector<int>& sizes) {
        std::vector<std::vector<std::shared_ptr<LevelData>>> lists;
        for (int size : sizes) {
            lists.emplace_back();
            // A fresh level per slot lets the tests tell slots apart by pointer.
            for (int i = 0; i < size; ++i) lists.back().push_back(MakeLevel({}));
        }
        SetLocations(lists);
    }
    struct Place {
        int location, level, walked;
        bool operator==(const Place&) const = default;
    };
    static Place Translate(int number) {
        Place place{};
        Location::TranslateCurrentLevelNumber(number, place.location, place.level, false);
        int ignored = 0;
        // With true the call gives the count of locations walked, repeats included, in place of
        // the position in the list.
        Location::TranslateCurrentLevelNumber(number, place.walked, ignored, true);
        return place;
    }
};

// The first pass covers 3 + 4 + 2 = 9 levels, and later passes skip location 1 and take 6. So 10
// is back at location 2 as the fourth one walked, and 5998 = 4 + 999 * 6 lands there after 999
// more passes of two locations.
TEST_F(LocationsTest, LevelNumbersWalkTheLocationsAndRepeatFromTheSecond) {
    Sizes({3, 4, 2});
    struct Case {
        int number;
        Place place;
    } cases[] = {{1, {1, 1, 1}},
                 {3, {1, 3, 1}},
                 {4, {2, 1, 2}},
                 {8, {3, 1, 3}},
                 {9, {3, 2, 3}},
                 {10, {2, 1, 4}},
                 {14, {3, 1, 5}},
                 {16, {2, 1, 6}},
                 {0, {1, 1, 1}},
                 {-5, {1, 1, 1}},
                 {5998, {2, 1, 2 + 2 * 999}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Translate(c.number), c.place);
    }
    const std::vector<Location>& locations = Runtime::Instance().locations;
    EXPECT_EQ(Location::FindLevelContainer(8), locations[2].levelContainers[0]);
    EXPECT_EQ(Location::FindLevelContainer(10), locations[1].levelContainers[0]);
    EXPECT_EQ(Location::FindLocation(16), &locations[1]);

    PlayerData::Instance().level = INT_MAX;  // an edited save: the next level must not wrap round to level 1
    EXPECT_EQ(Runtime::Instance().NextLevelData(), Runtime::Instance().CurrentLevelData());
    EXPECT_NE(Runtime::Instance().CurrentLevelData(), locations[0].levelContainers[0]);
}

// With one location of two levels, number 5 is its first level on the third walk. An empty
// location is not skipped: number 3 stops at location 2 and finds no level, though location 3 has
// some.
TEST_F(LocationsTest, OddListsStayInsideThemselves) {
    Sizes({2});  // one location repeats
    EXPECT_EQ(Translate(5), (Place{1, 1, 3}));
    EXPECT_EQ(Location::FindLevelContainer(4), Runtime::Instance().locations[0].levelContainers[1]);

    Sizes({2, 0, 3});  // an empty location stops the walk
    EXPECT_EQ(Translate(3).location, 2);
    EXPECT_EQ(Location::FindLevelContainer(3), nullptr);
    EXPECT_GE(log_.Count(hearth::log::Level::Error, "Empty Location!"), 2);

    Sizes({});
    EXPECT_EQ(Translate(7), (Place{1, 1, 1}));
    EXPECT_EQ(Location::FindLevelContainer(7), nullptr);
    EXPECT_EQ(Location::FindLocation(7), nullptr);
    EXPECT_GE(log_.Count(hearth::log::Level::Error, "There is no locations in massive!"), 1);
}

TEST_F(LocationsTest, TheLevelListNamesLevelsByPathAndAnUnknownPathTakesTheFirstLevel) {
    Runtime& runtime = Runtime::Instance();
    std::shared_ptr<LevelData> one = MakeLevel({}), two = MakeLevel({});
    // The null entry stands first, so the fallback for an unknown path has to pass over it to
    // reach Levels/One.
    runtime.resourcesLocations = {{"Levels/Empty", nullptr}, {"Levels/One", one}, {"Levels/Two", two}};
    ASSERT_TRUE(runtime.BuildLocations(
        R"({"days": [{"levels": [{"path": "Levels/Two"}, {"path": "Levels/Gone"}]}, {"levels": [{"path": "Levels/One"}]}]})"));
    ASSERT_EQ(runtime.locations.size(), 2u);
    EXPECT_EQ(runtime.locations[0].levelContainers, (std::vector<std::shared_ptr<LevelData>>{two, one}));
    EXPECT_EQ(runtime.locations[1].levelContainers, (std::vector<std::shared_ptr<LevelData>>{one}));

    for (const char* broken : {"", "{", R"({"days": []})", R"({"days": [{"levels": []}]})"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(runtime.BuildLocations(broken));
        EXPECT_EQ(runtime.locations.size(), 2u);  // the last good list stays
    }
}

TEST_F(LocationsTest, AnEmptyOrBrokenRemoteListFallsBackToThePackagedOne) {
    std::filesystem::create_directories(root_.Path() / "files");
    // The temporary stream closes at the end of the statement, so the text is on disk before Setup
    // reads it.
    std::ofstream(root_.Path() / Runtime::PACKAGED_LEVELS)
        << R"({"days": [{"levels": [{"path": "Levels/One"}, {"path": "Levels/One"}]}]})";
    Runtime& runtime = Runtime::Instance();
    runtime.resourcesLocations = {{"Levels/One", MakeLevel({})}};
    for (const char* remote : {"", "not json", R"({"days": []})"}) {
        SCOPED_TRACE(remote);
        // A failed build keeps the last good list, so without this the list from the round before
        // could pass for the fallback.
        runtime.locations.clear();
        quibkit->config.json_levels = remote;
        runtime.Setup();
        ASSERT_EQ(runtime.locations.size(), 1u);
        EXPECT_EQ(runtime.locations[0].levelContainers.size(), 2u);
    }
    EXPECT_TRUE(log_.Contains("@@@@@ Runtime.Setup: rawData: not json"));
}

}  // namespace
}  // namespace level_test
