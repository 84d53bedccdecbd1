// The city: which leaderboard place each point shows, the building by level, the labels' words and badges, the city
// built from its content and the transfers that ignore a second press, the one-time city tutorial, and the scenery
// dimming.

#include "world/city/city.h"
#include "world/city/city_builder.h"
#include "world/city/focus_container.h"
#include "world/city/leader_board_system.h"
#include "world/city/restaurant.h"
#include "world/city/restaurant_info.h"
#include "world/city/restaurant_object_focuser.h"
#include "world/city/restaurant_spawn_point.h"

#include "ui/screens/city/screen_city.h"
#include "ui/screens/city/screen_leader_board.h"
#include "ui/screens/room/screen_room.h"

#include "core/conductors/level/runtime.h"
#include "core/level/level_data.h"

#include "core/camera/eye.h"
#include "core/saves/player_data.h"
#include "core/saves/player_prefs_data.h"
#include "core/screens/localization_text.h"
#include "core/screens/ui_screens.h"

#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/render/property_block.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include "support/quiet_quibkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The place is the player's place plus the offset. When that passes the top by up to 100, the
// second offset counts from the player instead: 3 - 5 = -2 gives 3 + 4 = 7. Further above it is
// the leader: 899 - 1000 = -101 gives 0, while 900 - 1000 = -100 gives 900 + 2 = 902. The row {0,
// 10, 0, -1} is empty although 0 + 0 is a place, so a leading player takes the second offset there
// too.
TEST(CityPlaces, EachPointShowsThePlayerAtItsOffsetOrStaysEmpty) {
    struct Case {
        int player, count, offset, safe;
        std::optional<int> place;
    } cases[] = {
        {4, 10, -2, 0, 2},            // a rival above
        {4, 10, 7, 0, std::nullopt},  // beyond the last place: empty
        {4, 10, 5, 0, 9},             // the last place
        {0, 10, -3, 5, 5},            // the player leads: the second offset
        {0, 10, 0, 0, 0},
        {500, 1000, -1000, 3, 0},  // far above the top: the leader
        {899, 1000, -1000, 3, 0},
        {3, 10, -5, 4, 7},             // just above the top: the second offset
        {900, 1000, -1000, 2, 902},    // exactly -100 above counts as just above
        {0, 10, 0, -1, std::nullopt},  // a negative place never indexes the list
        {2, 10, -5, -4, std::nullopt},
        {5, 10, -7, 6, std::nullopt},  // the second offset beyond the end
        {0, 0, 0, 0, std::nullopt},    // no field at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(CityBuilder::PlaceFor(c.player, c.count, c.offset, c.safe), c.place)
            << "player at " << c.player << " of " << c.count << ", offsets " << c.offset << " / " << c.safe;
}

TEST(CityBuildings, TheBuildingByLevelWithTheEndsHeldAndGapsEmpty) {
    auto a = std::make_shared<hearth::Template>();
    auto b = std::make_shared<hearth::Template>();
    auto c = std::make_shared<hearth::Template>();
    // Both ends of a range belong to it. Levels below the first range take the first building and
    // levels above the last take the last one, while 12 lies between 9 and 20 and gets none, so
    // callers must cope with null.
    const std::vector<RestaurantBuilding> buildings = {{1, 4, a}, {5, 9, b}, {20, 30, c}};
    struct Case {
        int level;
        std::shared_ptr<hearth::Template> building;
    } cases[] = {{0, a}, {1, a}, {4, a}, {5, b}, {9, b}, {12, nullptr}, {20, c}, {31, c}, {1000, c}};
    for (const Case& k : cases) EXPECT_EQ(CityBuilder::ChooseBuilding(buildings, k.level), k.building) << k.level;
    EXPECT_EQ(CityBuilder::ChooseBuilding({}, 3), nullptr);
    // The building must follow the level the label shows, not the stored fraction: 4.7 cut to 4
    // would still choose a, while the shown 5 chooses b.
    EXPECT_EQ(RestaurantInfo::ShownLevel(4.7f), 5);
    EXPECT_EQ(CityBuilder::ChooseBuilding(buildings, RestaurantInfo::ShownLevel(4.7f)), b)
        << "a level of 4.7 stands in the building for 5";
}

/// Twenty units a code point, whatever its script.
float TwentyUnitsAPoint(std::string_view text) {
    float width = 0.f;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a Chinese
    // character of three bytes counts once. The unsigned char keeps the mask test free of sign
    // extension.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += 20.f;
    return width;
}

TEST(CityLabels, LongNamesAreCutAtACodePointWithAnEllipsis) {
    // Twenty units a code point: the box holds six.
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Momo", "Momo"},
        {"Dumpli", "Dumpli"},  // exactly full
        {"SleepyDumpling", "Sleep\u2026"},
        {"小笼包大王子殿下", "小笼包大王\u2026"},  // never half a character
        {"", ""},
    };
    // The ellipsis takes room too: SleepyDumpling would need 14 * 20 = 280, so five letters and
    // the ellipsis fill the 120. A width of exactly 120 still fits, which is why Dumpli stays
    // whole.
    for (const Case& c : cases)
        EXPECT_EQ(RestaurantInfo::ShortenToFit(c.name, 120.f, TwentyUnitsAPoint), c.shown) << c.name;
    // The ellipsis alone is 20 wide and does not fit in 10 either, yet it is still returned rather
    // than an empty label.
    EXPECT_EQ(RestaurantInfo::ShortenToFit("Momo", 10.f, TwentyUnitsAPoint), "\u2026")
        << "a box too small for any letter";
}

// Each line may be 120 wide, six code points here. SleepyMochi splits into 6 and 5. MrNoodle could
// be halved 4 and 4, but the word start at 2 and 6 is preferred because both parts fit.
// SleepyDumplingKing has 18 points and two lines hold 12, so it falls back to the cut on a single
// line.
TEST(CityLabels, ALongNameBreaksOverTwoLinesAtAWordWhereOneServes) {
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Dumpli", "Dumpli"},                    // one line when it fits
        {"SleepyMochi", "Sleepy\nMochi"},        // at the capital
        {"MrNoodle", "Mr\nNoodle"},              // a word's start even when uneven
        {"Ru年糕饭团子", "Ru\n年糕饭团子"},      // where the script changes
        {"快乐小笼包子王", "快乐小\n笼包子王"},  // no word to break at: the halves even
        {"abcdefghijkl", "abcdef\nghijkl"},
        {"SleepyDumplingKing", "Sleep\u2026"},  // no two lines hold it: cut on one
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestaurantInfo::FitInTwoLines(c.name, 120.f, TwentyUnitsAPoint), c.shown) << c.name;
}

// The city tests share real screens from content, a camera, and a leaderboard of two groups. The
// tests reach the screens, the eye and the player data through their Instance() calls, so the
// fixture creates them before any city exists.
class CityWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws the same on every run.
        world.Rng().Seed(3);
        // The screens' root stays inactive until UIScreens has its compositions, so nothing under
        // it starts with the list still empty.
        screens = world.CreateInactive("Screens");
        UIScreens& manager = screens->Add<UIScreens>();
        cityScreen = content.Instantiate("ui/screens/city/city_screen", screens)->Get<ScreenCity>();
        leaderScreen = content.Instantiate("ui/screens/city/leader_board_screen", screens)->Get<ScreenLeaderBoard>();
        roomScreen = content.Instantiate("ui/screens/room/room_screen", screens)->Get<ScreenRoom>();
        // Only the city and leaderboard screens get a composition. The room screen is created for
        // its button and hint, and the tests still expect ROOM_SCREEN to become current without an
        // entry here.
        manager.compositions = {{TypeScreen::CITY_SCREEN, {{true, cityScreen->OwnerHandle()}}},
                                {TypeScreen::LEADER_BOARD_SCREEN, {{true, leaderScreen->OwnerHandle()}}}};
        screens->SetActive(true);
        hearth::Handle<hearth::Object> eye = world.Create("Eye");
        eye->Add<hearth::SceneCamera>();
        eye->Add<Eye>();
        leaders = &world.Create("Leader board")->Add<LeaderBoardSystem>();
        leaders->groups = {{0.f, 1.f, 1.f}, {5.f, 0.1f, 0.1f}};
    }
    void Run(float seconds) {
        // Sixty ticks make a second. Adding a half rounds to the nearest tick, so a product that
        // lands just under a whole number, such as 0.05 * 60, does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) world.Tick();
    }
    /// Ten players by level, the player fifth (index 4).
    void StoreTen() {
        std::vector<IdlePlayer> field;
        // The rivals' levels fall by 3 from 27.5 to 3.5; the fourth has 18.5 and the fifth 15.5.
        for (int i = 1; i <= 9; ++i)
            field.push_back({i, "R" + std::to_string(i), 1, 30.f - 3.f * static_cast<float>(i) + 0.5f});
        // At 16.7 the player belongs between those two, so the stored order is already the order
        // by level and index 4 is the player's place in both.
        field.insert(field.begin() + 4, IdlePlayer{0, "你", 0, 16.7f});
        PlayerData::Instance().idlePlayers = field;
    }

    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> screens;
    ScreenCity* cityScreen = nullptr;
    ScreenLeaderBoard* leaderScreen = nullptr;
    ScreenRoom* roomScreen = nullptr;
    LeaderBoardSystem* leaders = nullptr;
};

// Nothing is built here: the points come from the real city content and only PlaceFor is asked. It
// therefore checks the offsets set in the content as much as the rule, and moving a point or
// changing its offsets can make it fail.
TEST_F(CityWorldTest, NearTheTopNoLotRepeatsAPlayerAndTheRowAboveReadsInOrder) {
    hearth::Handle<hearth::Object> made = content.Instantiate("world/city/city");
    CityBuilder* city = made->Get<CityBuilder>();
    ASSERT_NE(city, nullptr);
    // In a field of ten, points can reach past the last place and stay empty. In a field of a
    // thousand only the top of the list gets in the way.
    for (int count : {10, 1000}) {
        for (int player = 0; player <= 5; ++player) {
            SCOPED_TRACE(testing::Message() << "player at " << player << " of " << count);
            std::set<int> shown;
            int lots = 0;
            std::vector<std::pair<float, int>> above;  // x and place of the row above
            for (const hearth::Handle<RestaurantSpawnPoint>& point : city->_restaurantPoints) {
                // The landmark always holds the leader, who may also stand in a lot.
                if (point->IsUniqueBuilding() && player > 0) continue;
                const std::optional<int> place =
                    CityBuilder::PlaceFor(player, count, point->IndexOutOfPlayer(), point->SafeIndexOutOfPlayer());
                if (!place) continue;
                ++lots;
                // The set drops repeats, so it ends up smaller than lots as soon as two points
                // show the same place.
                shown.insert(*place);
                // Offsets -3 to -1 are the three points just ahead of the player.
                if (point->IndexOutOfPlayer() < 0 && point->IndexOutOfPlayer() >= -3)
                    above.push_back({point->Owner().LocalPosition().x, *place});
            }
            EXPECT_EQ(static_cast<int>(shown.size()), lots) << "a player in two lots";
            // For a player at 2 the offset -3 would give -1 and the second offset steps in, so the
            // order from left to right is checked only from 3 on.
            if (player >= 3) {
                // Pairs sort by x first, so the places then read from left to right, and a smaller
                // place is a better one.
                std::sort(above.begin(), above.end());
                ASSERT_EQ(above.size(), 3u);
                EXPECT_LT(above[0].second, above[1].second) << "better places to the left";
                EXPECT_LT(above[1].second, above[2].second);
            }
        }
    }
}

TEST_F(CityWorldTest, LabelsNameThePlayerAndRankThePlaces) {
    hearth::Handle<hearth::Object> made = content.Instantiate("ui/screens/city/restaurant_label", screens);
    RestaurantInfo* info = made->Get<RestaurantInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->_rankSprites.size(), 3u);
    struct Case {
        IdlePlayer player;
        int place;
        const char* name;
        const char* placeText;
        std::size_t sprite;
    } cases[] = {
        {{0, "ignored", 0, 3.f}, 6, "你", "7", 2}, {{7, "Momo", 1, 9.9f}, 0, "Momo", "1", 0},
        {{8, "Kiki", 1, 0.f}, 1, "Kiki", "2", 1},  {{9, "Lulu", 1, 0.f}, 2, "Lulu", "3", 1},
        {{5, "Toto", 1, 0.f}, 3, "Toto", "4", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same label is set up again for every case, so Setup has to overwrite all that the
        // last player left. Id 0 is the player, whose stored name gives way to "你". Places count
        // from 0 and are shown from 1, and the sprites go by place: the first for 0, the second
        // for 1 and 2, the third from 3 on.
        info->Setup(c.player, c.place);
        EXPECT_EQ(info->_nickName->text, c.name);
        EXPECT_EQ(info->_ratingPlace->text, c.placeText);
        EXPECT_EQ(info->_rankImage->sprite, info->_rankSprites[c.sprite]);
    }
    // The loop ended on a rival, so the player is set up once more before the colour is read.
    info->Setup({0, "", 0, 3.f}, 6);
    EXPECT_EQ(info->_nickName->color, info->_myNicknameColor) << "the player's own name in its own colour";
    LocalizationText* level = info->_level->Owner().Get<LocalizationText>();
    ASSERT_NE(level, nullptr) << "the level is framed in the running language";
    // A whole level of 3 is shown as 4, so the shown level is the whole part plus one and not a
    // rounding up. Only the number is handed over; the words around it come from the translation.
    EXPECT_EQ(level->values, (std::vector<std::string>{"4"}));
}

TEST_F(CityWorldTest, TheCityPutsEachPlayerAtItsPointWithTheBuildingOfItsLevel) {
    StoreTen();
    hearth::Handle<hearth::Object> made = content.Instantiate("world/city/city");
    CityBuilder* city = made->Get<CityBuilder>();
    ASSERT_NE(city, nullptr);
    // Build places the restaurants before it returns, so they can be checked without a tick.
    city->Build();
    ASSERT_EQ(city->SpawnedRestaurants().size(), city->_restaurantPoints.size()) << "one lot per point";
    const std::vector<IdlePlayer> players = leaders->GetPlayers();
    for (std::size_t i = 0; i < city->_restaurantPoints.size(); ++i) {
        // Points and restaurants run in parallel, index for index. A point without a place
        // therefore still gets a Restaurant, only with no body, and leaving it out would shift all
        // those after it.
        RestaurantSpawnPoint* point = city->_restaurantPoints[i].Get();
        Restaurant* restaurant = city->SpawnedRestaurants()[i].Get();
        SCOPED_TRACE(point->Owner().Name());
        // The 4 and 10 are the player's index and the field size that StoreTen sets up; they have
        // to change together.
        std::optional<int> place =
            CityBuilder::PlaceFor(4, 10, point->IndexOutOfPlayer(), point->SafeIndexOutOfPlayer());
        if (!place) {
            EXPECT_EQ(restaurant->Body(), nullptr);
            continue;
        }
        ASSERT_NE(restaurant->Body(), nullptr);
        // The landmark is left out because its building does not have to follow the level table.
        // For the others, the body's name is compared with that of the chosen building's source
        // object.
        if (!point->IsUniqueBuilding())
            EXPECT_EQ(restaurant->Body()->Name(),
                      city->GetBuilding(RestaurantInfo::ShownLevel(players[static_cast<std::size_t>(*place)].level))
                          ->Source()
                          ->Name());
    }
    EXPECT_TRUE(city->RestaurantInfos().empty()) << "labels wait for the camera";
    // The labels come only after the eye has been sent to the city's own view, so the camera is
    // moved by hand here and given 1.6 seconds.
    Eye::Instance().DoCamera(*city->Eye(), 0.f, true);
    Run(1.6f);
    EXPECT_FALSE(city->RestaurantInfos().empty());
    std::set<std::pair<int, int>> spots;
    for (const hearth::Handle<RestaurantInfo>& info : city->RestaurantInfos()) {
        EXPECT_TRUE(info->Owner().IsChildOf(cityScreen->BotsInfoPanel()->OwnerHandle()));
        const hearth::Vec2 at = info->Owner().Get<hearth::ui::RectTransform>()->AnchoredPosition();
        // Positions are cut to whole units and collected in a set, so labels that a layout had
        // stacked on one spot would fall together and make the count too small.
        spots.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    EXPECT_EQ(spots.size(), city->RestaurantInfos().size()) << "each label over its own restaurant, kept by the layout";
    // The labels hang under the city screen's panel and not under the city, so destroying the city
    // object would not take them along. ClearData has to remove them itself.
    city->ClearData();
    Run(0.05f);
    EXPECT_TRUE(cityScreen->BotsInfoPanel()->Owner().Children().empty()) << "the labels go with the city";
}

TEST_F(CityWorldTest, ATransferIgnoresPressesUntilItEnds) {
    StoreTen();
    City& city = world.Create("City")->Add<City>();
    // The template is set before the first tick, so City has it from its start.
    city.cityTemplate = content.Load<hearth::Template>("world/city/city");
    Run(0.05f);
    city.TransferToCity();
    // The second press comes within the same frame, before any tick could have moved the transfer
    // on.
    city.TransferToCity();
    Run(1.f);
    CityBuilder* built = city.ActiveCity();
    ASSERT_NE(built, nullptr);
    // One second in, the city already stands but the transfer is still running, so presses in both
    // directions must be ignored. A second transfer would show up as another city object or
    // another screen below.
    city.TransferToCity();
    city.TransferToRoom();
    Run(1.5f);
    EXPECT_EQ(city.ActiveCity(), built) << "neither press started anything";
    EXPECT_FALSE(city.IsInTransfering());
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::CITY_SCREEN);
    // The picture replaces the live world only a little after the transfer has ended, hence the
    // extra wait.
    Run(0.4f);
    EXPECT_TRUE(cityScreen->IsWorldFrozen()) << "the city at rest stands in as a picture";
    // The container has to gather its renderers before it can dim them. Dimming changes what the
    // world looks like, so a picture kept on screen would hide the fade.
    built->Owner().GetInChildren<FocusContainer>()->InitializeRenderes();
    built->Owner().GetInChildren<FocusContainer>()->HideObjects(false, true);
    Run(0.05f);
    EXPECT_FALSE(cityScreen->IsWorldFrozen()) << "scenery fading is drawn live";

    city.TransferToRoom();
    Run(1.f);
    EXPECT_EQ(city.ActiveCity(), nullptr) << "the city goes while the player is away";
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::ROOM_SCREEN);
}

TEST_F(CityWorldTest, TheCityButtonAndItsHintShowOnlyWhenTheCityIsOpen) {
    ScreenRoom* room = roomScreen;
    ASSERT_NE(room, nullptr);
    hearth::Handle<hearth::Object> level = world.Create("Level");
    Runtime& runtime = level->Add<Runtime>();
    auto levels = [](int count) {
        std::vector<std::shared_ptr<LevelData>> made;
        for (int i = 0; i < count; ++i) made.push_back(std::make_shared<LevelData>());
        return made;
    };
    // The two locations hold 5 + 7 = 12 levels, enough for a player who goes from level 10 to 11.
    runtime.locations = {{ABVersion::A, levels(5)}, {ABVersion::A, levels(7)}};
    // Only the value 1 opens the city. Starting with it means that the rounds with 0 and 2 also
    // have to hide a button that was showing before.
    for (int active : {1, 0, 2}) {
        SCOPED_TRACE(active);
        // The configuration is installed before this round's City is created, so the City starts
        // with the value under test.
        hearth::testing::InstallQuietQuibKit()->config.active_leaderboard = active;
        hearth::Handle<hearth::Object> holder = world.Create("City");
        holder->Add<City>();
        Run(0.05f);
        EXPECT_EQ(room->CityButton()->Owner().ActiveSelf(), active == 1);

        PlayerData& player = PlayerData::Instance();
        player.level = 10;
        // The hint's shown flag lives in the player data and outlasts the round, so it is cleared;
        // otherwise a missing hint in a later round would prove nothing.
        player.tutorials.Value().isShowedTapWorld = false;
        runtime.CompleteLevel();  // to level 11, where the hint points at the city button
        EXPECT_EQ(room->_worldTutorial->Owner().ActiveSelf(), active == 1) << "no hint at a hidden button";
        if (active == 1) {
            // Two presses in the one frame: a single transfer, which hides the hint.
            room->CityButton()->OnClickAction();
            room->CityButton()->OnClickAction();
            EXPECT_TRUE(City::Instance().IsInTransfering());
            // Half a second is enough for the press to hide the hint while the transfer goes on;
            // the next 1.5 seconds finish it.
            Run(0.5f);
            EXPECT_FALSE(room->_worldTutorial->Owner().ActiveSelf());
            Run(1.5f);
            EXPECT_FALSE(City::Instance().IsInTransfering());
            EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::CITY_SCREEN);
        }
        // The round's City is destroyed and given a few ticks to go, so the next round starts with
        // its own one alone.
        world.Destroy(holder);
        Run(0.05f);
    }
    // The kit is installed globally, so it is taken out again before other tests run.
    QuibKit::Install(nullptr);
}

TEST_F(CityWorldTest, TheCityTutorialEndsOnlyOnceTheLeaderboardWasOpenedAndClosedDuringIt) {
    PlayerData& data = PlayerData::Instance();
    data.level = 11;
    hearth::Handle<hearth::Object> visit = world.Create("Visit");
    visit->Add<RestaurantObjectFocuser>().StartWorldTutorial();
    EXPECT_TRUE(RestaurantObjectFocuser::isInTutorialProcess);
    Run(1.f);
    // Leaving in the middle destroys the focuser, but isInTutorialProcess is static and would stay
    // true. A later visit to the leaderboard would then finish a tutorial the player had left, so
    // the flag and the visible steps have to be cleared as the object goes.
    world.Destroy(visit);  // back to the room before the leaderboard
    Run(0.05f);
    EXPECT_FALSE(data.tutorials.Value().isShowedWorldTutorial);
    EXPECT_FALSE(RestaurantObjectFocuser::isInTutorialProcess) << "nothing waits for the leaderboard any more";
    for (const auto& step : cityScreen->CityTutorial()->_tutorialSteps)
        EXPECT_FALSE(step->Owner().ActiveSelf()) << "no step left on the city screen";

    world.Create("Visit again")->Add<RestaurantObjectFocuser>().StartWorldTutorial();
    EXPECT_TRUE(RestaurantObjectFocuser::isInTutorialProcess) << "at level 11 it runs again on the next arrival";
    // Six seconds take the tutorial to the point where closing the leaderboard counts as its end.
    Run(6.f);
    leaderScreen->Back();
    EXPECT_TRUE(data.tutorials.Value().isShowedWorldTutorial);
    EXPECT_FALSE(RestaurantObjectFocuser::isInTutorialProcess);
    // A new PlayerPrefsData under the same key reads what was saved, with empty tutorials as the
    // default. True here means the flag was written out and not only changed in memory.
    PlayerPrefsData<PlayerData::Tutorals> saved("tutorials", {});
    EXPECT_TRUE(saved.Value().isShowedWorldTutorial);

    // The level is still 11, so only the stored flag can keep the tutorial from starting again.
    RestaurantObjectFocuser::Instance().StartWorldTutorial();
    EXPECT_FALSE(RestaurantObjectFocuser::isInTutorialProcess) << "done for good";
}

TEST_F(CityWorldTest, TheCityTutorialWaitsForItsLevelAndTheLeaderboardAloneFinishesNothing) {
    PlayerData& data = PlayerData::Instance();
    // The tutorial belongs to level 11 alone, and 12 is already too late for it.
    data.level = 12;
    RestaurantObjectFocuser& focuser = world.Create("Visit")->Add<RestaurantObjectFocuser>();
    focuser.StartWorldTutorial();
    EXPECT_FALSE(RestaurantObjectFocuser::isInTutorialProcess);
    // Back still leads to the city screen, but it may mark the tutorial as shown only while one is
    // running.
    leaderScreen->Back();
    EXPECT_FALSE(data.tutorials.Value().isShowedWorldTutorial) << "no tutorial ran";
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::CITY_SCREEN);
}

// These tests need neither content nor screens: a bare world with a few coloured renderers under
// one group will do.
class FocusContainerTest : public ::testing::Test {
protected:
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) world.Tick();
    }
    hearth::Color ColorOf(hearth::MeshRenderer* renderer) {
        // Reads the colour from the renderer's own property block, which is where the dimming is
        // expected to arrive.
        return renderer->Properties().GetVector(hearth::PropertyIdOf("_Color"));
    }

    hearth::World world;
};

TEST_F(FocusContainerTest, DimsToAThirdRestoresAndPassesOverGoneRenderers) {
    hearth::Handle<hearth::Object> group = world.Create("Trees");
    FocusContainer& trees = group->Add<FocusContainer>();
    hearth::MeshRenderer* a = &world.Create("A", group)->Add<hearth::MeshRenderer>();
    hearth::MeshRenderer* b = &world.Create("B", group)->Add<hearth::MeshRenderer>();
    a->SetColor({1.f, 0.5f, 0.f, 1.f});
    b->SetColor({0.2f, 1.f, 1.f, 1.f});
    trees._canHide = false;
    // Called once the children exist and have their colours: hiding must give 0.3 times those
    // colours, and showing must bring the full ones back.
    trees.InitializeRenderes();
    // The first argument makes the change at once instead of fading, and the second forces it on a
    // group whose _canHide is false.
    trees.HideObjects(true, false);
    EXPECT_FALSE(trees.IsHided()) << "a group that may not hide stays lit";
    trees.HideObjects(true, true);
    EXPECT_TRUE(trees.IsHided());
    EXPECT_FLOAT_EQ(ColorOf(a).r, 0.3f);
    // All four channels are scaled, alpha included: 0.5 * 0.3 = 0.15 for this green and 1 * 0.3
    // for the alpha of b.
    EXPECT_FLOAT_EQ(ColorOf(a).g, 0.15f);
    EXPECT_FLOAT_EQ(ColorOf(b).a, 0.3f);

    trees.ShowObjects(false);
    // Nine ticks land in the middle of the fade, where the colour lies strictly between dimmed and
    // full.
    Run(0.15f);
    EXPECT_GT(ColorOf(a).r, 0.3f);
    EXPECT_LT(ColorOf(a).r, 1.f);
    // One renderer goes while the fade is still running, so each later step has to pass over it
    // and still bring the other to its full colour. From here on b points at nothing and must not
    // be read.
    world.Destroy(b->OwnerHandle());
    Run(0.3f);
    EXPECT_FALSE(trees.IsHided());
    EXPECT_FLOAT_EQ(ColorOf(a).r, 1.f);

    trees.HideObjects(false, true);
    Run(0.4f);
    EXPECT_TRUE(trees.IsHided());
    // An inactive group cannot be relied on to finish a fade, so switching it off has to restore
    // the colours without a tick.
    group->SetActive(false);
    EXPECT_FLOAT_EQ(ColorOf(a).r, 1.f) << "switched off, its colours come back at once";
}

}  // namespace
