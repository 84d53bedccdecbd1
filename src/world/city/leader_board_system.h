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

    /// The player's own nickname, "you".
    static constexpr const char* kPlayerNickname = "你";
    /// Names made once the library has no unused one left: this, then a number.
    static constexpr const char* kSpareNickname = "玩家";

    void Describe(hearth::Fields& fields) override;
    void Setup() override {}

    /// The field by level, highest first; made first when none is stored.
    std::vector<IdlePlayer> GetPlayers();
    void LoadData();
    std::string GetRandomNickname();
    void OnUpgrade();
    void ShowPlayersInfo();

    /// The group a rival of this id joins, for a field of that many players in that many groups.
    static int GroupOf(int id, int playersCount, int groupsCount);
    /// The library's names: its text split at every line feed, each piece as it stands.
    std::vector<std::string> Candidates();

    std::vector<Group> groups;
    int playersCount = 100;
    /// A plain-text file of the content's files folder, one name a line.
    std::string nicknamesLibrary = "nicknames.txt";
    /// The library's text; read from the file on first use when empty.
    std::string nicknamesText;

private:
    const Group* GroupAt(int index) const;
};
