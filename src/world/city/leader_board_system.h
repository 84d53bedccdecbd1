#pragma once
// The local leaderboard: a field of invented rivals, made once and kept, each growing by its group's pace whenever
// the player upgrades the room. Nothing leaves the device.

#include "core/saves/player_data.h"
#include "core/singleton.h"

#include "platform/scene/fields.h"

#include <string>
#include <vector>

class LeaderBoardSystem : public Singleton<LeaderBoardSystem> {
public:
    struct Group {
        float startLevel = 0.f;
        float minUpgradeCoefficient = 0.f;
        float maxUpgradeCoefficient = 0.f;
        void Describe(hearth::Fields& f);
    };

    void Describe(hearth::Fields& fields) override;
    void Setup() override {}

    /// The field by level, highest first; made first when none is stored.
    std::vector<IdlePlayer> GetPlayers();
    void LoadData();
    std::string GetRandomNickname();
    void OnUpgrade();
    void ShowPlayersInfo();
};
