#pragma once
// The level runtime: builds the locations from the level list, lays out the saved level when the scene starts,
// starts levels from the start screen, completes them from the end-of-level sequence, and reports both.

#include "core/level/level_data.h"
#include "core/singleton.h"

#include "platform/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

class LevelOrder;

class Runtime : public Singleton<Runtime> {
public:
    /// A level asset known to the game, by the path the level list names it with.
    struct Container {
        std::string path;
        std::shared_ptr<LevelData> data;
        void Describe(hearth::Fields& f) {
            f("path", path);
            f("data", data);
        }
    };

    /// Saved once a paid level's money is in; the next start skips that level.
    static constexpr const char* LEVEL_FINISHED_KEY = "currLevelFinished";
    /// The level list used when the remote one is empty or cannot be read.
    static constexpr const char* PACKAGED_LEVELS = "files/levels.json";
    /// The grid cursor is brought back to row 0 once it is further out than this.
    static constexpr int MAX_GRID_ROWS = 20;

    void Describe(hearth::Fields& fields) override;
    /// Fixes the frame rate at 60 and builds the locations.
    void Setup() override;
    /// Lays out the saved level and shows the start screen; resumes past a paid level.
    void Start() override;

    /// Builds the locations from a level list text (days of level paths); false when it holds no level.
    bool BuildLocations(std::string_view levelsText);

    void LoadLevel();
    /// From the start-level buttons: reports the start and plays the level.
    void StartLevel();
    /// From the end-of-level sequence: reports the completion and moves the saved level on.
    void CompleteLevel();
    void Fail();

    std::shared_ptr<LevelData> CurrentLevelData() const;
    std::shared_ptr<LevelData> NextLevelData() const;
    const Location* CurrentLocationData() const;
    /// The location number of the saved level, counting every location entered.
    int LevelCircle() const;
    static bool IsPlay();
    LevelOrder* GetLevelOrder();

    /// Runs a routine to its end within this call; waits are skipped.
    static void RunToEnd(hearth::Routine routine) { routine.RunToEnd(); }

    std::vector<Container> resourcesLocations;
    std::vector<Location> locations;
    int RewardStars = 0;
    bool Boosted = false;
    bool isCameraReset = false;
    std::shared_ptr<LevelData> DebugLevelData;

private:
    /// Brings the cursor row, with all that stands on it and the rest of the world, back to row 0, unseen.
    void RecenterGrid();

    hearth::Handle<LevelOrder> levelOrder;
};
