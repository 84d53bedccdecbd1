#pragma once
// The level cycle: prepares a level along the scenery, runs its stages one at a time, and walks the end-of-level
// sequence (the customer's result, the rewards, the progress screen) before the next level is prepared.
//
//   Prepare(level) -> StartCycle -> stage 1 ... stage n -> Squension -> Runtime::CompleteLevel -> Prepare(next)

#include "core/conductors/level/order_table.h"
#include "core/level/game_phase.h"
#include "core/level/level_data.h"
#include "core/singleton.h"

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>

class PersonsQueue;

class GameCycle : public Singleton<GameCycle> {
public:
    void Describe(hearth::Fields& fields) override;
    void Setup() override {}

    /// At the scene's start: the scene's queue becomes the active one and fills for the saved level.
    void LoadFirst();

    /// Lays the level out: tints, its order table and wall, the stages' parts, then the next order table and wall
    /// where the stages end. Clears the previous level's stages first.
    void Prepare(std::shared_ptr<LevelData> levelData);
    /// Plays the prepared level from its first stage.
    void StartCycle();
    /// Called by a stage when it is done; ignored while no level is being played.
    void ToNextPhase();
    /// Plays the current stage again after it was spoiled.
    void RestartCurrentPhase();
    /// Clears every stage of the prepared level, whatever its variant.
    void ClearPhases();
    /// The end-of-level sequence, run by the screen manager.
    hearth::Routine Squension();
    /// Moves on to the next level without playing or paying for this one.
    void SkipLevel();
    /// Gives what a paid level hands out whatever the player chooses (the first level's decorating, a new dish as
    /// the level's progress item), each unless owned; a resumed paid level gets them before it is skipped.
    void GrantUnchosenGifts();

    OrderTable* ActiveOrderTable() const { return activeOrderTable.Get(); }
    void ActiveOrderTable(OrderTable* table) { activeOrderTable = table; }
    OrderTable* NextOrderTable() const { return nextOrderTable.Get(); }
    void NextOrderTable(OrderTable* table) { nextOrderTable = table; }
    /// The queue at the table being played; from the end sequence's first step on, the next table's.
    PersonsQueue* ActivePersonsQueue() const;
    void ActivePersonsQueue(PersonsQueue* queue);
    /// The copy of the active queue made for the next table.
    PersonsQueue* NextPersonsQueue() const;
    void NextPersonsQueue(PersonsQueue* queue);
    const std::shared_ptr<GamePhase>& CurrentGamePhase() const { return currentGamePhase; }
    void CurrentGamePhase(std::shared_ptr<GamePhase> stage) { currentGamePhase = std::move(stage); }
    /// Whether a level is being played: from StartCycle until its last stage has ended.
    bool IsPlayingLevel() const { return playingLevel; }

    std::shared_ptr<LevelData> level;
    int phaseNumber = 0;
    int realPhaseNumber = 1;
    /// The scene's customer queue.
    hearth::Handle<PersonsQueue> personsQueue;
    /// Where the running stage builds its objects.
    hearth::Handle<hearth::Object> currentPhaseTransform;

private:
    void ExecutePhase(int number);
    void StartSquension();
    /// The next table's queue becomes the active one; the played table's queue goes with its customers.
    void TakeNextQueue();

    hearth::Handle<OrderTable> activeOrderTable;
    hearth::Handle<OrderTable> nextOrderTable;
    hearth::Handle<PersonsQueue> activePersonsQueue;
    hearth::Handle<PersonsQueue> nextPersonsQueue;
    std::shared_ptr<GamePhase> currentGamePhase;
    bool playingLevel = false;
};
