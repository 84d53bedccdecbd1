// The local leaderboard: the field made once by groups and kept, its growth by group, names that never run out, and
// the list's rows: their looks, scroll bounds and move times, and the re-ordering after the player climbs.

#include "world/city/leader_board_system.h"
#include "world/city/player_label.h"
#include "world/city/players_view.h"

#include "ui/screens/city/widget_leader_board.h"

#include "core/saves/player_data.h"
#include "core/saves/player_prefs_data.h"

#include "platform/content/content.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

#include "support/quiet_quibkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Gives count names, one to a line and without a line feed at the end, because a final line feed
// would add an empty name. Names(2) is "Rival0\nRival1".
std::string Names(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + std::string("Rival") + std::to_string(i);
    return text;
}

// The world holds only a LeaderBoardSystem, and the field itself lives in the PlayerData
// singleton. Tests either store a field by hand or let the first GetPlayers make one, so groups,
// names and playersCount must be set before that call.
class LeaderBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Rng().Seed(7);
        system = &world.Create("Leader board")->Add<LeaderBoardSystem>();
        // A group is its start level followed by two growth numbers, kept equal here so that each
        // upgrade adds a known amount. Group 0 is the player's own, and the rivals' groups run
        // from the strongest to the weakest.
        system->groups = {{0.f, 1.f, 1.f}, {40.f, 0.5f, 0.5f}, {24.f, 0.25f, 0.25f}, {12.f, 2.f, 2.f}, {3.f, 0.f, 0.f}};
        // The 99 rivals of a full field draw from 120 names, so no numbered names are needed.
        system->nicknamesText = Names(120);
    }
    // This is a live reference into the player data, so a test can change a level in place without
    // storing the field again.
    std::vector<IdlePlayer>& Stored() { return PlayerData::Instance().idlePlayers.Value(); }
    void Store(std::vector<IdlePlayer> players) { PlayerData::Instance().idlePlayers = std::move(players); }

    hearth::World world;
    LeaderBoardSystem* system = nullptr;
};

TEST(LeaderBoardGroups, RivalsFillTheGroupsAfterThePlayersInIdOrder) {
    struct Case {
        int players, groups, id, group;
    } cases[] = {
        {100, 5, 0, 0},  {100, 5, 1, 1},  {100, 5, 24, 1}, {100, 5, 25, 2}, {100, 5, 49, 2}, {100, 5, 50, 3},
        {100, 5, 74, 3}, {100, 5, 75, 4}, {100, 5, 99, 4}, {3, 5, 1, 2},    {3, 5, 2, 3},
    };
    // The expected groups follow 1 + id * (groups - 1) / players in whole numbers, with id 0 alone
    // in group 0. Of 100 players in 5 groups, id 24 gives 1 + 96 / 100 = 1 and id 25 gives 1 + 100
    // / 100 = 2. With fewer rivals than groups some groups stay empty: of 3 players, id 1 gives 1
    // + 4 / 3 = 2.
    for (const Case& c : cases)
        EXPECT_EQ(LeaderBoardSystem::GroupOf(c.id, c.players, c.groups), c.group)
            << c.players << " players in " << c.groups << " groups, id " << c.id;
}

TEST_F(LeaderBoardTest, TheFieldIsMadeOnceSortedByLevelAndSaved) {
    const std::vector<IdlePlayer> players = system->GetPlayers();
    ASSERT_EQ(players.size(), 100u);
    EXPECT_TRUE(std::is_sorted(players.begin(), players.end(),
                               [](const IdlePlayer& a, const IdlePlayer& b) { return a.level > b.level; }));
    EXPECT_EQ(Stored(), players) << "stored in the order it was made";
    std::set<std::string> names;
    std::set<int> ids;
    for (const IdlePlayer& p : players) {
        names.insert(p.nickname);
        ids.insert(p.id);
        EXPECT_EQ(p.groupNumber, LeaderBoardSystem::GroupOf(p.id, 100, 5)) << p.id;
        // No upgrade has run yet, so each level is exactly its group's start level and can be
        // compared without a tolerance.
        EXPECT_EQ(p.level, system->groups[static_cast<std::size_t>(p.groupNumber)].startLevel) << p.id;
        if (p.id == 0) EXPECT_EQ(p.nickname, "你");
    }
    EXPECT_EQ(names.size(), 100u) << "every nickname distinct";
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(players.back().id, 0) << "the player starts last, below the weakest group";

    // A separate PlayerPrefsData under the same key reads the saved copy, which shows that the
    // field was written out and not just kept in memory.
    PlayerPrefsData<std::vector<IdlePlayer>> saved("IdlePlayers", {});
    EXPECT_EQ(saved.Value(), players);
    system->nicknamesText = "Other";  // a second look must not make the field again
    EXPECT_EQ(system->GetPlayers(), players);
}

TEST_F(LeaderBoardTest, OnePlayerIsAFieldOfThePlayerAlone) {
    system->playersCount = 1;
    const std::vector<IdlePlayer> players = system->GetPlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].id, 0);
    EXPECT_EQ(players[0].nickname, "你");
}

TEST_F(LeaderBoardTest, EqualLevelsKeepTheStoredOrderAndSortingLeavesTheStoreAlone) {
    // Ids 3 and 1 share level 2, and 3 is stored first, so it must stay ahead: the order is 2 at
    // level 7, 0 at 5, then 3 and 1. This needs a stable sort, made on a copy because the store
    // keeps its own order.
    const std::vector<IdlePlayer> stored = {{3, "c", 1, 2.f}, {0, "你", 0, 5.f}, {1, "a", 1, 2.f}, {2, "b", 1, 7.f}};
    Store(stored);
    std::vector<int> order;
    for (const IdlePlayer& p : system->GetPlayers()) order.push_back(p.id);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(Stored(), stored);
}

TEST_F(LeaderBoardTest, AnUpgradeGrowsEveryoneByTheirGroupAndSavesInStoredOrder) {
    Store({{2, "b", 2, 1.f}, {0, "你", 0, 0.f}, {1, "a", 3, 5.f}});
    system->OnUpgrade();
    system->OnUpgrade();
    std::vector<float> levels;
    for (const IdlePlayer& p : Stored()) levels.push_back(p.level);
    // Two upgrades add twice the group's growth: 1 + 2 * 0.25 = 1.5 in group 2, 0 + 2 * 1 = 2 for
    // the player and 5 + 2 * 2 = 9 in group 3. These values are exact in a float, so plain
    // equality holds. The last entry now leads but keeps its stored position.
    EXPECT_EQ(levels, (std::vector<float>{1.5f, 2.f, 9.f}));
    PlayerPrefsData<std::vector<IdlePlayer>> saved("IdlePlayers", {});
    EXPECT_EQ(saved.Value(), Stored());
}

TEST_F(LeaderBoardTest, NamesNeverRunOutAndNeverRepeat) {
    // Two names for five rivals, one of them the player's own: the draw ends with numbered names.
    system->nicknamesText = "Momo\n你\nMomo\nKiki";
    system->playersCount = 6;
    std::set<std::string> names;
    for (const IdlePlayer& p : system->GetPlayers()) names.insert(p.nickname);
    EXPECT_EQ(names, (std::set<std::string>{"你", "Momo", "Kiki", "玩家1", "玩家2", "玩家3"}));
}

TEST_F(LeaderBoardTest, WithOneGroupTheRivalsShareItRatherThanReadPastTheList) {
    // With one group there is none after the player's, so the rivals fall back to group 0 and
    // start and grow as the player does: 2, then 2.5.
    system->groups = {{2.f, 0.5f, 0.5f}};
    system->playersCount = 4;
    for (const IdlePlayer& p : system->GetPlayers()) EXPECT_EQ(p.level, 2.f) << p.id;
    system->OnUpgrade();
    for (const IdlePlayer& p : Stored()) EXPECT_EQ(p.level, 2.5f) << p.id;
}

TEST_F(LeaderBoardTest, TheLibraryIsSplitAtLineFeedsAsItStands) {
    system->nicknamesText = "Momo\nKi ki\n";
    // Spaces inside a name stay, and the final line feed leaves an empty last entry, so the split
    // neither trims nor filters.
    EXPECT_EQ(system->Candidates(), (std::vector<std::string>{"Momo", "Ki ki", ""}));
}

TEST(PlayersViewRules, MovesTakeASixthOfASecondAPlaceUpToTwo) {
    struct Case {
        int oldPlace, newRank;
        float seconds;
    } cases[] = {{13, 0, 2.f}, {1, 12, 2.f}, {40, 0, 2.f}, {5, 4, 0.f}, {1, 3, 0.5f}, {4, 0, 0.5f}};
    // The old place counts from 1 and the new rank from 0, so the distance is |oldPlace - 1 -
    // newRank|. From 13 to 0 that is 12 places and 12 / 6 = 2 seconds, from 40 to 0 it is 39 and
    // is held at 2, and from 5 to 4 nothing moves.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayersView::MoveSeconds(c.oldPlace, c.newRank), c.seconds)
            << c.oldPlace << " to " << c.newRank;
}

TEST(PlayersViewRules, TheScrollKeepsThePlayersRowInViewWithinTheContent) {
    struct Case {
        float above, content, scroll;
    } cases[] = {
        {0.f, 3000.f, 0.f},       {300.f, 3000.f, 0.f},   {1000.f, 3000.f, 600.f},
        {2900.f, 3000.f, 2140.f}, {400.f, 600.f, -260.f}, {399.f, 600.f, 0.f},
    };
    // Up to 400 above the row there is no scroll. From there it is above - 400, held to content -
    // 860: 1000 gives 600, and 2900 gives 2140 rather than 2500. Content shorter than 860 makes
    // that limit negative, so 400 in 600 gives -260 while 399 still gives 0.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayersView::ScrollFor(c.above, c.content), c.scroll) << c.above << " in " << c.content;
}

TEST(PlayerLabelRules, LooksByRank) {
    using S = PlayerLabel::State;
    // Ranks count from 0. The podium is decided before the question whose row it is, so the
    // player's own look appears only from rank 3 on.
    EXPECT_EQ(PlayerLabel::StateFor(0, false), S::First);
    EXPECT_EQ(PlayerLabel::StateFor(0, true), S::First);
    EXPECT_EQ(PlayerLabel::StateFor(2, true), S::Second) << "the player on the podium wears the podium's look";
    EXPECT_EQ(PlayerLabel::StateFor(3, true), S::You);
    EXPECT_EQ(PlayerLabel::StateFor(3, false), S::Default);
}

// Adds the real leaderboard widget to the field fixture, so that the rows, their labels and the
// board around them come from content.
class PlayersViewTest : public LeaderBoardTest {
protected:
    void SetUp() override {
        // The base goes first: it creates the LeaderBoardSystem and its groups, which the view's
        // rows are made from.
        LeaderBoardTest::SetUp();
        content_ = std::make_unique<hearth::Content>(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
        hearth::Handle<hearth::Object> list = content_->Instantiate("ui/screens/city/leader_board_widget");
        ASSERT_TRUE(list);
        list->SetActive(true);
        view = list->GetInChildren<PlayersView>(true);
        ASSERT_NE(view, nullptr);
    }
    // Gives null for an id without a row. The tests use the result unchecked, so they may only ask
    // for ids in the stored field.
    PlayerLabel* LabelOf(int id) {
        for (PlayerLabel* label : view->Labels())
            if (label->PlayerId() == id) return label;
        return nullptr;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) world.Tick();
    }

    std::unique_ptr<hearth::Content> content_;
    PlayersView* view = nullptr;
};

TEST_F(PlayersViewTest, RowsShowPlaceNameLevelAndTheLookOfTheirRank) {
    Store({{1, "Momo", 1, 9.f}, {0, "你", 0, 3.7f}, {2, "Kiki", 1, 2.f}, {3, "Lulu", 1, 1.f}});
    struct ChineseKit : hearth::testing::QuietQuibKit {
        // Only the level phrase has a translation, so that other texts do not depend on this kit.
        bool hasLocalizedMessage(std::string_view key) const override { return key == "leader_level"; }
        std::string getLocalizedString(std::string_view) const override { return "{0}级"; }
    };
    // The kit has to be in place before the rows are created, because their texts are looked up
    // while it is installed.
    hearth::testing::InstallQuietQuibKit<ChineseKit>();
    view->CreatePlayers();
    ASSERT_TRUE(view->isPlayerLabelsCreated());
    std::vector<PlayerLabel*> labels = view->Labels();
    ASSERT_EQ(labels.size(), 4u);
    std::vector<PlayerLabel::State> looks;
    for (PlayerLabel* label : labels) looks.push_back(label->CurrentState());
    using S = PlayerLabel::State;
    EXPECT_EQ(looks, (std::vector<S>{S::First, S::Second, S::Second, S::Default}));
    EXPECT_EQ(labels[1]->PlayerId(), 0);
    EXPECT_EQ(labels[1]->PlaceNumber(), 2);
    EXPECT_EQ(labels[1]->PlayerName()->text, "你");
    EXPECT_EQ(labels[1]->levelText->text, "4级") << "a stored 3.7 reads as the level it has reached";
    // The kit is no longer needed once the level text has been read, and it is taken out before
    // the remaining checks.
    QuibKit::Install(nullptr);
    EXPECT_EQ(labels[1]->Owner().Get<hearth::ui::Canvas>(), nullptr) << "no canvas for the player on the podium";
    // Four rows of 150 each make a content height of 600.
    EXPECT_FLOAT_EQ(view->ContentSizeY(), 4 * 150.f);

    // The canvas gives the player's row its own sorting order, so it is drawn over the rows it
    // passes. Rows that start on the podium get one only here, which is why this call must be
    // ready to add it.
    view->EnableYouLabelCanvasOverride(true);
    hearth::ui::Canvas* canvas = labels[1]->Owner().Get<hearth::ui::Canvas>();
    ASSERT_NE(canvas, nullptr) << "added at the first re-ordering instead";
    EXPECT_EQ(canvas->SortingOrder(), 1);
}

TEST_F(PlayersViewTest, ALoneFieldIsOneFirstRow) {
    // Set before CreatePlayers, which makes the field when none is stored. The only row is the
    // player's, and it wears the first place's look.
    system->playersCount = 1;
    view->CreatePlayers();
    ASSERT_EQ(view->Labels().size(), 1u);
    EXPECT_EQ(view->Labels()[0]->CurrentState(), PlayerLabel::State::First);
}

TEST_F(PlayersViewTest, AfterAClimbTheRowsMoveToTheirNewPlacesInThePlayersTime) {
    std::vector<IdlePlayer> field;
    // The rivals' levels run from 19 down to 8, so a player at 0 starts in place 13.
    for (int i = 1; i <= 12; ++i) field.push_back({i, "R" + std::to_string(i), 1, 20.f - static_cast<float>(i)});
    field.push_back({0, "你", 0, 0.f});
    Store(field);
    view->CreatePlayers();
    ASSERT_EQ(LabelOf(0)->PlaceNumber(), 13);
    EXPECT_EQ(LabelOf(0)->CurrentState(), PlayerLabel::State::You);

    Stored().back().level = 50.f;  // from last to first: 12 places
    // The impossible value shows that the update really writes a new duration: 12 places at a
    // sixth of a second each are 2 seconds.
    view->transitionDuration = -1.f;
    view->UpdatePlayersPosition();
    Run(0.1f);
    EXPECT_FLOAT_EQ(view->transitionDuration, 2.f);
    // Three more seconds cover the 2-second move and leave time for the places and looks to
    // settle.
    Run(3.f);
    EXPECT_EQ(LabelOf(0)->PlaceNumber(), 1);
    EXPECT_EQ(LabelOf(0)->CurrentState(), PlayerLabel::State::First);
    EXPECT_EQ(LabelOf(1)->PlaceNumber(), 2);
    EXPECT_EQ(LabelOf(12)->CurrentState(), PlayerLabel::State::Default);
    // The rows stay where they are and the labels change parents, so a label's place in the list
    // is the row it hangs under.
    EXPECT_EQ(LabelOf(0)->Owner().Parent(), view->Owner().Child(0)) << "the player's label now in the first row";
    EXPECT_EQ(LabelOf(0)->Owner().Get<hearth::ui::Canvas>()->SortingOrder(), 0) << "the lift ends with the move";

    // The field is unchanged since the last update, so the player's distance is 0 and so is the
    // time.
    view->UpdatePlayersPosition();  // nobody moved: no time at all
    Run(0.1f);
    EXPECT_FLOAT_EQ(view->transitionDuration, 0.f);
}

TEST_F(PlayersViewTest, ABoardPutAwayMidReorderSettlesEveryRowAtOnce) {
    std::vector<IdlePlayer> field;
    for (int i = 1; i <= 12; ++i) field.push_back({i, "R" + std::to_string(i), 1, 20.f - static_cast<float>(i)});
    field.push_back({0, "你", 0, 0.f});
    Store(field);
    view->CreatePlayers();
    Stored().back().level = 50.f;
    view->UpdatePlayersPosition();
    Run(1.f);  // halfway through the move and the count
    // Switching the list off half way leaves no ticks to finish the move. Places, looks, positions
    // and the lifted canvas must all be final at once, or the board would come back with its rows
    // half moved.
    view->Owner().SetActive(false);
    EXPECT_EQ(LabelOf(0)->PlaceNumber(), 1);
    EXPECT_EQ(LabelOf(0)->CurrentState(), PlayerLabel::State::First);
    // Everyone the player passed drops by one, so the last rival goes from 12 to 13.
    EXPECT_EQ(LabelOf(12)->PlaceNumber(), 13);
    EXPECT_FLOAT_EQ(LabelOf(0)->Owner().Get<hearth::ui::RectTransform>()->AnchoredPosition().y, 0.f);
    EXPECT_EQ(LabelOf(0)->Owner().Get<hearth::ui::Canvas>()->SortingOrder(), 0) << "no longer lifted";
}

TEST_F(PlayersViewTest, RowsMovedWhileTheBoardPopsInLandInTheirRows) {
    // The board grows from nothing as it shows, while the rows already change places.
    Store({{1, "Momo", 1, 9.f}, {2, "Kiki", 1, 8.f}, {0, "你", 0, 1.f}});
    // The board is looked for among the view's parents, inactive ones included.
    WidgetLeaderBoard* board = view->Owner().GetInParent<WidgetLeaderBoard>(true);
    ASSERT_NE(board, nullptr);
    // Hidden at once, the board starts its next Show from nothing, so the rows change places while
    // its scale is still close to zero.
    board->Hide(true);
    Stored().back().level = 20.f;
    // The test never asks for a re-ordering itself; showing the board has to notice the changed
    // level and start it.
    board->Show(false);
    Run(3.f);
    for (PlayerLabel* label : view->Labels()) {
        SCOPED_TRACE(label->PlayerId());
        // Moving a label to a new parent of almost no size can leave it with a large local offset
        // or scale. Both are checked on every row after the board has fully grown.
        EXPECT_NEAR(label->Owner().LocalPosition().y, 0.f, 0.01f) << "settled in its row";
        EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, 1.f);
    }
    EXPECT_EQ(LabelOf(0)->Owner().Parent(), view->Owner().Child(0));
}

}  // namespace
