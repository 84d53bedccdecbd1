/*
 * Makes and keeps the field of rivals that the player is ranked against. The list lives in
 * PlayerData: GetPlayers has LoadData create it when it is empty, OnUpgrade raises the levels in
 * it, and readers get a sorted copy. A player's groupNumber leads through GroupAt to the start
 * level and the range of growth, so the groups must be set up before the list is first made.
 */
#include "world/city/leader_board_system.h"

#include "platform/base/file_text.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

HEARTH_COMPONENT(LeaderBoardSystem);

namespace {
/// Highest level first; equal levels keep their order (the position breaks the tie).
std::vector<IdlePlayer> SortedByLevel(const std::vector<IdlePlayer>& players) {
    std::vector<std::size_t> order(players.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // std::sort does not keep equal elements in order by itself, so positions are sorted and
    // compared on a tie. Levels 3, 5, 3 give the order 1, 0, 2.
    std::sort(order.begin(), order.end(), [&players](std::size_t a, std::size_t b) {
        if (players[a].level != players[b].level) return players[a].level > players[b].level;
        return a < b;
    });
    std::vector<IdlePlayer> sorted;
    sorted.reserve(players.size());
    for (std::size_t i : order) sorted.push_back(players[i]);
    return sorted;
}
}  // namespace

void LeaderBoardSystem::Group::Describe(hearth::Fields& f) {
    f("startLevel", startLevel);
    f("minUpgradeCoefficient", minUpgradeCoefficient);
    f("maxUpgradeCoefficient", maxUpgradeCoefficient);
}

void LeaderBoardSystem::Describe(hearth::Fields& fields) {
    fields("groups", groups);
    fields("playersCount", playersCount);
    fields("nicknamesLibrary", nicknamesLibrary);
}

int LeaderBoardSystem::GroupOf(int id, int playersCount, int groupsCount) {
    // Group 0 is kept for the player, whose id is 0; rivals start at group 1.
    if (id <= 0) return 0;
    // Single precision on purpose: the rounding decides where the groups break (100 in 5: ids 1-24, 25-49, ...).
    const float share = static_cast<float>(playersCount) / static_cast<float>(groupsCount - 1);
    // With 100 players in 5 groups the share is 25: id 24 gives 0.96, cut to 0, so group 1; id 25
    // gives group 2 and id 99 group 4. With a single group the share is infinite and every rival
    // gets 1, which GroupAt brings back to 0.
    return static_cast<int>(static_cast<float>(id) / share) + 1;
}

const LeaderBoardSystem::Group* LeaderBoardSystem::GroupAt(int index) const {
    if (groups.empty()) return nullptr;
    // Too few groups leave no group for a rival; the strongest one takes them rather than reading past the end.
    return &groups[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(groups.size()) - 1))];
}

std::vector<std::string> LeaderBoardSystem::Candidates() {
    // The library is read on first need and kept. After a failed read the text is still empty, so
    // the next call tries again and logs again.
    if (nicknamesText.empty() && !nicknamesLibrary.empty()) {
        std::string root = hearth::Content::TryCurrent() ? hearth::Content::Current().Root() : std::string(".");
        std::string file = root + "/" + hearth::Content::kFilesFolder + "/" + nicknamesLibrary;
        if (std::optional<std::string> text = hearth::ReadFileText(file))
            nicknamesText = std::move(*text);
        else
            hearth::log::Error("LeaderBoardSystem: no nickname library at {}", file);
    }
    std::vector<std::string> pieces;
    std::string_view text = nicknamesText;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        // Each piece is a copy, so the caller may move names out without touching the kept text.
        // The last line needs no line break after it.
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::string LeaderBoardSystem::GetRandomNickname() {
    std::unordered_set<std::string> taken;
    for (const IdlePlayer& player : PlayerData::Instance().idlePlayers.Value()) taken.insert(player.nickname);
    // Drawing among the names nobody has is the same draw as drawing again on every taken one, and it ends.
    std::vector<std::string> free;
    // A name that stands twice in the library is twice as likely to be drawn, but once taken, both
    // copies drop out.
    for (std::string& name : Candidates())
        if (!taken.contains(name)) free.push_back(std::move(name));
    if (!free.empty()) return free[static_cast<std::size_t>(hearth::Rng().Range(0, static_cast<int>(free.size())))];
    // The library is used up: numbered names, so that the field can still be made.
    for (int number = 1;; ++number) {
        // The lowest free number wins: with 1 and 2 taken, the next name ends in 3.
        std::string name = std::string(kSpareNickname) + std::to_string(number);
        if (!taken.contains(name)) return name;
    }
}

// Appends without clearing, so it expects the empty list that GetPlayers checks for.
void LeaderBoardSystem::LoadData() {
    PlayerData& data = PlayerData::Instance();
    const int groupsCount = static_cast<int>(groups.size());
    for (int i = 0; i < playersCount; ++i) {
        IdlePlayer player;
        player.id = i;
        if (i == 0) {
            player.nickname = kPlayerNickname;
            player.groupNumber = 0;
        } else {
            player.nickname = GetRandomNickname();
            player.groupNumber = GroupOf(i, playersCount, groupsCount);
        }
        const Group* group = GroupAt(player.groupNumber);
        // Without any groups everyone starts at level 0, and OnUpgrade leaves them there.
        player.level = group ? group->startLevel : 0.f;
        data.idlePlayers.Value().push_back(std::move(player));  // in the list at once: the next name avoids it
    }
    // Players of one group start level with each other, so within a group the first ranking
    // follows the ids.
    data.idlePlayers = SortedByLevel(data.idlePlayers.Value());
}

std::vector<IdlePlayer> LeaderBoardSystem::GetPlayers() {
    PlayerData& data = PlayerData::Instance();
    if (data.idlePlayers.Value().empty()) LoadData();
    // OnUpgrade changes levels without reordering the stored list, so the ranking is worked out on
    // each call. Callers get a copy and cannot change the stored players through it.
    return SortedByLevel(data.idlePlayers.Value());
}

void LeaderBoardSystem::OnUpgrade() {
    PlayerData& data = PlayerData::Instance();
    for (IdlePlayer& player : data.idlePlayers.Value()) {
        const Group* group = GroupAt(player.groupNumber);
        // Each player draws a separate gain from the range of their own group, the player with id
        // 0 included, so places can change within a group as well.
        if (group) player.level += hearth::Rng().Range(group->minUpgradeCoefficient, group->maxUpgradeCoefficient);
    }
    // The levels were changed in place, and one save after the loop covers them all.
    data.idlePlayers.Save();
}

void LeaderBoardSystem::ShowPlayersInfo() {
    // Logs in stored order, which can differ from the ranking once levels have grown. It does not
    // create the list, so an empty one logs nothing.
    for (const IdlePlayer& player : PlayerData::Instance().idlePlayers.Value())
        hearth::log::Info("id - {0} ; nickname - {1} ; group - {2} ; level - {3}", player.id, player.nickname,
                          player.groupNumber, player.level);
}
