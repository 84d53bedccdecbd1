// The level cycle: stages in order by variant, their reports, restarts, stray ends, the end-of-level sequence and
// skipping a paid level.

#include "level_fixture.h"

#include "rewards/keys/key_collector.h"
#include "rewards/tea_bank/tea_bank.h"

#include "core/audio/vibration_initiator.h"
#include "core/items/database.h"
#include "core/items/item.h"
#include "core/saves/game_data.h"
#include "core/saves/player_data.h"
#include "core/saves/save_store.h"

#include "platform/base/log.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"

namespace level_test {
namespace {

using Strings = std::vector<std::string>;

// Plays levels made of stages that only write notes, so a test reads two records: the notes for
// what stages and screens did, and the events for what was reported. A test ends a stage by
// calling ToNextPhase itself, and ticks the world only to let the end sequence run.
class LevelCycleTest : public LevelFixture {
protected:
    /// Lays the level out as the saved level 1 and starts it.
    void Play(std::shared_ptr<LevelData> level) {
        // The second level gives the end sequence something to move on to once the first is
        // complete.
        SetLocations({{level, MakeLevel({"next"})}});
        Runtime::Instance().LoadLevel();
        // Drops what laying the level out wrote, such as the prepare notes, so both records begin
        // with the start of the level.
        notes.clear();
        events.clear();
        Runtime::Instance().StartLevel();
    }
    GameCycle& Cycle() { return GameCycle::Instance(); }
};

TEST_F(LevelCycleTest, StagesRunInOrderAndEachEndStartsTheNext) {
    Play(MakeLevel({"roll", "cut", "serve"}));
    EXPECT_EQ(notes, (Strings{"execute roll"}));
    Cycle().ToNextPhase();
    Cycle().ToNextPhase();
    EXPECT_EQ(notes, (Strings{"execute roll", "execute cut", "execute serve"}));
    // Start numbers count from 1, and a stage's completion is reported before the next start. The
    // third stage is still running here, so its completion is missing.
    EXPECT_EQ(Events("chunk"), (Strings{"chunk started TestStage 1", "chunk completed", "chunk started TestStage 2",
                                        "chunk completed", "chunk started TestStage 3"}));
    EXPECT_TRUE(Cycle().IsPlayingLevel());
    // The third end has no stage to move to, so it closes the level and sets the phase number back
    // to 0 for the next one.
    Cycle().ToNextPhase();
    EXPECT_FALSE(Cycle().IsPlayingLevel());
    EXPECT_EQ(Cycle().phaseNumber, 0);
    // One second at 60 ticks, which is longer than the camera turn that comes before the order
    // result.
    Tick(60);
    EXPECT_EQ(notes.back(), "show ORDER_RESULT");  // the end sequence runs
}

TEST_F(LevelCycleTest, VariantsChooseTheStagesAndPassedOverOnesStillReportACompletion) {
    struct Case {
        // The remote value is an index while the forced one is a flag value: remote 2 and forced 4
        // both mean C. Remote 7 is outside the list and falls back to A. In the last row the
        // forced C wins over the remote B for one setup only.
        int remote, forced;
        ABVersion running, nextRun;
    } cases[] = {{0, 0, ABVersion::A, ABVersion::A},
                 {2, 0, ABVersion::C, ABVersion::C},
                 {7, 0, ABVersion::A, ABVersion::A},
                 {1, 4, ABVersion::C, ABVersion::B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote * 10 + c.forced);
        quibkit->config.ABVerison = c.remote;
        ABManager::DebugVersion(c.forced);
        ABManager::Instance().Setup();
        EXPECT_EQ(ABManager::Instance().Version(), c.running);
        EXPECT_EQ(ABManager::DebugVersion(), 0);  // a forced variant holds for one run
        // A second setup stands for the next run of the game: the forced value was used up by the
        // first, so the remote one decides.
        ABManager::Instance().Setup();
        EXPECT_EQ(ABManager::Instance().Version(), c.nextRun);
        // The second setup may have changed the variant, so it is put back before the stages are
        // chosen.
        ABManager::Instance().version = c.running;

        // The flags combine: 1 | 4 marks a stage for both A and C. Under A the first stage runs,
        // and under C it is passed over and the second one runs.
        Play(MakeLevel({"a-only", "both", "c-only"}, {ABVersion::A, static_cast<ABVersion>(1 | 4), ABVersion::C}));
        if (c.running == ABVersion::A)
            EXPECT_EQ(notes, (Strings{"execute a-only"}));
        else
            EXPECT_EQ(notes, (Strings{"execute both"}));
        // The case leaves its level unfinished, so the shared sequence is emptied before the next
        // one starts.
        UIScreens::Instance().ClearSquension();
    }
}

TEST_F(LevelCycleTest, APassedOverStageInTheMiddleKeepsTheStartNumbersCountingPlayedStages) {
    Play(MakeLevel({"roll", "b-only", "serve"}, {ABVersion::A, ABVersion::B, ABVersion::A}));
    // One call ends the first stage, passes over the second and starts the third. The passed-over
    // stage reports a completion without a start, and the third is reported as start 2 because it
    // is the second one played.
    Cycle().ToNextPhase();
    EXPECT_EQ(notes, (Strings{"execute roll", "execute serve"}));
    EXPECT_EQ(Events("chunk"), (Strings{"chunk started TestStage 1", "chunk completed", "chunk completed",
                                        "chunk started TestStage 2"}));
}

TEST_F(LevelCycleTest, ALevelWhoseStagesAllBelongElsewhereEndsAtOnce) {
    // Both stages are passed over inside StartLevel, so the level is already finished when Play
    // returns, with no stage executed and no call to ToNextPhase.
    Play(MakeLevel({"b1", "b2"}, {ABVersion::B, ABVersion::B}));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Events("chunk"), (Strings{"chunk completed", "chunk completed"}));
    EXPECT_FALSE(Cycle().IsPlayingLevel());
    Tick(60);
    EXPECT_EQ(notes, (Strings{"show ORDER_RESULT"}));
}

TEST_F(LevelCycleTest, ALevelWithNoStagesGoesStraightToItsEnd) {
    // An empty stage list reports no chunk at all, unlike a list of passed-over stages, yet it
    // reaches the same end sequence.
    Play(MakeLevel({}));
    EXPECT_TRUE(Events("chunk").empty());
    Tick(60);
    EXPECT_EQ(notes, (Strings{"show ORDER_RESULT"}));
}

TEST_F(LevelCycleTest, ARestartedStageReportsAFailureAndNoNewStartNorItsCompletion) {
    Play(MakeLevel({"roll", "cut"}));
    // A restart clears the stage and executes it again, and reports only a failure. When that
    // stage later ends, its completion is left out, so the next event is the start of stage 2.
    Cycle().RestartCurrentPhase();
    EXPECT_EQ(notes, (Strings{"execute roll", "clear roll", "execute roll"}));
    Cycle().ToNextPhase();
    EXPECT_EQ(Events("chunk"), (Strings{"chunk started TestStage 1", "chunk failed", "chunk started TestStage 2"}));
    EXPECT_EQ(notes.back(), "execute cut");
}

TEST_F(LevelCycleTest, AStageEndingOutsideAPlayedLevelIsIgnored) {
    // Without a level the call must only log an error.
    Cycle().level.reset();
    Cycle().ToNextPhase();
    EXPECT_EQ(log_.Count(hearth::log::Level::Error, "level is null!"), 1);

    SetLocations({{MakeLevel({"roll", "cut"}), MakeLevel({"next"})}});
    Runtime::Instance().LoadLevel();
    notes.clear();
    Cycle().ToNextPhase();  // before the level starts
    EXPECT_TRUE(notes.empty());
    Runtime::Instance().StartLevel();
    Cycle().ToNextPhase();
    Cycle().ToNextPhase();
    // Five ticks leave the end sequence under way but its first screen not yet shown, which is
    // when a stray end could start the sequence a second time.
    Tick(5);
    Cycle().ToNextPhase();  // a second end from a stage that already ended
    Cycle().ToNextPhase();
    EXPECT_EQ(notes, (Strings{"execute roll", "execute cut"}));
    // One completion for each of the two stages: neither the early call nor the two late ones
    // added any.
    EXPECT_EQ(Events("chunk completed").size(), 2u);
    Tick(60);
    // Counted over the whole list, since a doubled sequence could show the screen twice and still
    // end on the same note.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "show ORDER_RESULT"), 1);
}

TEST_F(LevelCycleTest, AStageOfASkippedLevelCannotStartTheNextLevel) {
    Play(MakeLevel({"roll", "cut"}));
    // Skipping lays the next level out but does not start it. A late end from the old stage
    // therefore finds no level being played, and the phase number stays at 0, so the next level
    // still begins with its first stage.
    Cycle().SkipLevel();  // from the debug panel, mid-level
    notes.clear();
    Cycle().ToNextPhase();  // the cleared stage ends late
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(Cycle().IsPlayingLevel());
    EXPECT_EQ(Cycle().phaseNumber, 0);
}

TEST_F(LevelCycleTest, TheEndSequenceWaitsForEachScreenAndAnEarlyReleaseStillCounts) {
    PlayerData& player = PlayerData::Instance();
    player.level = 1;
    player.usualLevel = 1;
    // The release comes while the screen is being shown, possibly before the sequence has begun to
    // wait for it, so it has to be remembered and not lost.
    Screen(TypeScreen::ORDER_RESULT).onShow = [] { UIScreens::NextSquension(); };  // pays at once
    VibrationInitiator& vibration = world.Create("Vibration")->Add<VibrationInitiator>();
    vibration.isActive = vibration.androidRollingVibration = true;
    hearth::InputTick held;
    held.down = true;
    hearth::input::SetThisTick(held);
    Play(MakeLevel({"roll"}));
    // Leaves the roll vibration running into the end of the level, to show that the end sequence
    // stops it although the finger is still down.
    vibration.UpdateVibrationByX(2);  // the finger still on the roll as its last stage ends
    Cycle().ToNextPhase();
    // Half a second, still inside the camera turn; the next 30 ticks pass its end.
    Tick(30);  // the camera turns for 0.7 s first
    EXPECT_TRUE(std::find(notes.begin(), notes.end(), "show ORDER_RESULT") == notes.end());
    EXPECT_TRUE(vibration._isActive);
    Tick(30);
    EXPECT_FALSE(vibration._isActive);  // stopped as the order result opened
    hearth::input::SetThisTick({});
    EXPECT_EQ(notes.back(), "show GAME_PROGRESS");  // the early release did not stall the sequence
    // Two more seconds without a release: the screen must stay and the level number must not move
    // yet.
    Tick(120);
    EXPECT_EQ(notes.back(), "show GAME_PROGRESS");  // the progress screen holds until its button
    EXPECT_EQ(player.level.Value(), 1);

    // The test screen only releases the sequence and stores nothing, so the flag is set by hand.
    // Completing the level must clear it again.
    ZQ::GameData::SetBool(Runtime::LEVEL_FINISHED_KEY, true);  // as the paid order result stores it
    UIScreens::NextSquension();
    Tick(3);
    EXPECT_EQ(player.level.Value(), 2);
    EXPECT_EQ(player.usualLevel.Value(), 2);
    EXPECT_EQ(Events("level completed"), (Strings{"level completed  1 0"}));
    EXPECT_EQ(notes.back(), "show START_GAME");
    EXPECT_FALSE(ZQ::GameData::GetBool(Runtime::LEVEL_FINISHED_KEY));
    // Moving on from level 1 also grants this item, and the event carries its name in lower case.
    EXPECT_TRUE(Database::IsOwned("M_2Decorating"));
    EXPECT_EQ(Events("item"), (Strings{"item m_2decorating"}));
}

TEST_F(LevelCycleTest, WithTheKeySystemOnTheLevelEndKeepsTheKeysAndThreeOpenTheLootBoxes) {
    // Three keys with the system on open the loot boxes, two are only kept for later, and with the
    // system off three keys are neither kept nor spent on a screen.
    struct Case {
        bool system;
        int keys;
        bool lootBoxes;
        int saved;
    } cases[] = {{true, 3, true, 3}, {true, 2, false, 2}, {false, 3, false, 0}};
    Screen(TypeScreen::ORDER_RESULT).onShow = [] { UIScreens::NextSquension(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system * 10 + c.keys);
        PlayerData::Instance().level = 1;  // each case the location's first level, which opens no tip-jar popup
        // The saved count starts at 0 in each case, so the number read after the level was written
        // during this case.
        PlayerData::Instance().currentKeyCount = 0;
        KeyCollector& keys = KeyCollector::Instance();
        keys._isSystemEnabled = c.system;
        keys.CurrentKeysCount(c.keys);
        notes.clear();
        Play(MakeLevel({"roll"}));
        Cycle().ToNextPhase();
        Tick(120);
        EXPECT_EQ(PlayerData::Instance().currentKeyCount.Value(), c.saved);
        const bool shown = std::find(notes.begin(), notes.end(), "show LOOTBOX_SCREEN") != notes.end();
        EXPECT_EQ(shown, c.lootBoxes);
        if (c.lootBoxes) {
            EXPECT_EQ(notes.back(), "show LOOTBOX_SCREEN");  // waits for the loot boxes' one release
            UIScreens::NextSquension();
            Tick(3);
        }
        EXPECT_EQ(notes.back(), "show GAME_PROGRESS");
        // Each case is played through to the start screen, so no waiting step is left over for the
        // next one.
        UIScreens::NextSquension();
        Tick(3);
        EXPECT_EQ(notes.back(), "show START_GAME");
    }
}

TEST_F(LevelCycleTest, AChestLevelsPresentWaitsForOneReleaseUnlessItIsOwnedAlready) {
    Screen(TypeScreen::ORDER_RESULT).onShow = [] { UIScreens::NextSquension(); };
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        PlayerData& player = PlayerData::Instance();
        player.level = 1;  // the location's first level, which opens no tip-jar popup
        // A nameless item is known by the empty name, so owning it is an entry of that name.
        player.inventory = owned ? std::vector<PlayerData::Item>{{"", false}} : std::vector<PlayerData::Item>{};
        std::shared_ptr<LevelData> level = MakeLevel({"roll"});
        level->_chestBox = LevelData::ChestBox::Chest;
        // The knife is left without a name on purpose; the owned case matches it through the empty
        // inventory name above.
        level->present = std::make_shared<Inventory::Knife>();
        Play(level);
        Cycle().ToNextPhase();
        Tick(120);
        if (!owned) {
            EXPECT_EQ(notes.back(), "show PRESENT_HUD");
            // Two more seconds show that the present screen waits for its release and does not
            // time out.
            Tick(120);
            EXPECT_EQ(notes.back(), "show PRESENT_HUD");  // until the present screen releases
            UIScreens::NextSquension();
            Tick(3);
        }
        // An owned present skips the screen altogether. Without this count, a present shown and
        // passed by itself would still end on the progress screen.
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "show PRESENT_HUD"), owned ? 0 : 1);
        EXPECT_EQ(notes.back(), "show GAME_PROGRESS");
        UIScreens::NextSquension();
        Tick(3);
        EXPECT_EQ(notes.back(), "show START_GAME");
    }
}

TEST_F(LevelCycleTest, ALocationsLastLevelMarksTheJarCollectableAndWaitsForOneReleaseOfItsPopup) {
    // The popup needs both conditions: the last level of the location and jars in use. The other
    // two rows each take one of them away.
    struct Case {
        const char* what;
        int level;  ///< Of a location of two.
        bool needed, popup;
    } cases[] = {{"the last level", 2, true, true},
                 {"the first level", 1, true, false},
                 {"the last level, no jars", 2, false, false}};
    Screen(TypeScreen::ORDER_RESULT).onShow = [] { UIScreens::NextSquension(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeaBank::isBankNeeded = c.needed;
        PlayerData& player = PlayerData::Instance();
        player.level = c.level;
        player.canCollectTeabank = false;
        // Both levels belong to one location, so saved level 2 is its last. Play is not used
        // because it builds its own pair of levels.
        SetLocations({{MakeLevel({"first"}), MakeLevel({"last"})}});
        Runtime::Instance().LoadLevel();
        notes.clear();
        Runtime::Instance().StartLevel();
        Cycle().ToNextPhase();
        Tick(120);
        EXPECT_EQ(player.canCollectTeabank.Value(), c.popup);
        // Looks at the stored text as well as the value in memory. The reset to false at the top
        // of each case must reach the store too, or the first case's true would still be found in
        // the later ones.
        EXPECT_EQ(SaveStore().GetText("CanCollectTeabank").find("true") != std::string::npos, c.popup);
        if (c.popup) {
            EXPECT_EQ(notes.back(), "show TEABANK_SCREEN");
            Tick(120);
            EXPECT_EQ(notes.back(), "show TEABANK_SCREEN");  // until the popup releases
            UIScreens::NextSquension();
            Tick(3);
        }
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "show TEABANK_SCREEN"), c.popup ? 1 : 0);
        EXPECT_EQ(notes.back(), "show GAME_PROGRESS");
        UIScreens::NextSquension();
        Tick(3);
        EXPECT_EQ(notes.back(), "show START_GAME");
    }
}

TEST_F(LevelCycleTest, PreparingALevelClearsTheLastOrderResult) {
    // A stand-alone order that counts towards the result with a fixed 80, so the total of a single
    // order is known. It is passed by address and has to live as long as the screen uses it.
    struct Order : IOrder {
        bool IsAccount() override { return true; }
        OrderPhaseType PhaseType() override { return OrderPhaseType::Rolling; }
        int GetResult() override { return 80; }
    } order;
    Play(MakeLevel({"roll"}));
    orderResult->AddPhaseToScreen(&order);
    orderResult->UpdateMoneyAward(100);
    // Asserted first, since a zero after the reload proves nothing unless there was a result to
    // clear.
    ASSERT_EQ(orderResult->GetOrderCompleteResult(), 80);
    Runtime::Instance().LoadLevel();
    EXPECT_EQ(orderResult->GetOrderCompleteResult(), 0);
    EXPECT_TRUE(orderResult->screenOrderCompletionDefault->Orders().empty());
    EXPECT_EQ(orderResult->screenOrderCompletionDefault->MoneyBoost(), 0);
}

TEST_F(LevelCycleTest, CompletingLevelsGivesTheFirstCrystalAtSixteenAndTheDecoratingOnlyOnce) {
    // The crystal comes on reaching level 16 with none in hand and the tutorial not done. A count
    // of -2 becomes 1, so the value is set and not added to, which would give -1. Reaching 15, or
    // passing 16 with 3 in hand, changes nothing.
    struct Case {
        int level, crystals;
        bool tutorialDone;
        int crystalsAfter;
    } cases[] = {{15, 0, false, 1}, {15, -2, false, 1}, {15, 0, true, 0}, {14, 0, false, 0}, {20, 3, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.crystals);
        PlayerData& player = PlayerData::Instance();
        player.level = c.level;
        player.crystals = c.crystals;
        player.tutorials.Value().isShowedCrystalsIdleRoom = c.tutorialDone;
        // Called directly, without playing a level, because only the rewards for the new level
        // number matter here.
        Runtime::Instance().CompleteLevel();
        EXPECT_EQ(player.level.Value(), c.level + 1);
        EXPECT_EQ(player.crystals.Value(), c.crystalsAfter);
    }

    PlayerData::Instance().level = 1;
    // The item is owned before level 1 is completed, so the grant must add no second entry and
    // send no event.
    PlayerData::Instance().inventory = std::vector<PlayerData::Item>{{"M_2Decorating", false}};
    Screen(TypeScreen::ORDER_RESULT).onShow = [] { UIScreens::NextSquension(); };
    // Both screens release themselves, so the end sequence runs through to the next level without
    // a release by hand.
    Screen(TypeScreen::GAME_PROGRESS).onShow = [] { UIScreens::NextSquension(); };
    Play(MakeLevel({"roll"}));
    Cycle().ToNextPhase();
    Tick(120);
    EXPECT_EQ(PlayerData::Instance().level.Value(), 2);
    EXPECT_TRUE(Events("item").empty());  // owned already
    EXPECT_EQ(PlayerData::Instance().inventory.Value().size(), 1u);
}

TEST_F(LevelCycleTest, SkippingMovesOnWithoutPayingAndCountsOnlyUsualOrSavedRewardLevels) {
    // The usual-level count starts at 3. A plain level adds one, a reward level adds nothing, and
    // a reward level whose number is among the saved ones adds one again.
    struct Case {
        bool reward, saved;
        int usual;
    } cases[] = {{false, false, 4}, {true, false, 3}, {true, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward * 10 + c.saved);
        PlayerData& player = PlayerData::Instance();
        player.level = 1;
        player.usualLevel = 3;
        player.savedRewardLevels = c.saved ? std::vector<int>{1} : std::vector<int>{};
        std::shared_ptr<LevelData> level = MakeLevel({"roll"});
        level->rewardLevel = c.reward;
        SetLocations({{level, MakeLevel({"second"})}});
        // The level is laid out but not started, so the notes hold no execute and skipping is
        // shown to work before play begins.
        Runtime::Instance().LoadLevel();
        events.clear();
        notes.clear();
        Cycle().SkipLevel();
        EXPECT_EQ(player.level.Value(), 2);
        EXPECT_EQ(player.usualLevel.Value(), c.usual);
        EXPECT_TRUE(Events("level").empty());
        EXPECT_EQ(Cycle().level, Runtime::Instance().locations[0].levelContainers[1]);
        // The order matters: the old stages are cleared before the next level is prepared, and the
        // start screen opens last.
        EXPECT_EQ(notes, (Strings{"clear roll", "prepare second", "show START_GAME"}));
    }
}

}  // namespace
}  // namespace level_test
