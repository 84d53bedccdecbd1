/*
 * Builds the square grid of loot prizes from the palette rows. The rows are copied into working
 * lists, at most one item cell and one crystal cell are drawn, the remaining money of each row is
 * split over its plain cells, and the grid is flattened row by row. The working lists are members
 * that must be empty when a run starts, so each run ends with ClearData.
 */
#include "rewards/loot/loot_prize.h"

#include "core/items/database.h"
#include "core/saves/player_data.h"

#include "platform/scene/time.h"

#include <cmath>

HEARTH_ASSET(LootPrizeData);

std::shared_ptr<Inventory::Item> LootGenerator::FindBestPrizeCandidate() {
    // Entries that the catalogue does not know or the player already owns are passed over, not
    // removed. A null result means the grid has no item cell.
    for (const PlayerData::DeferredItem& entry : PlayerData::Instance().deferredItems.Value()) {
        std::shared_ptr<Inventory::Item> item = Database::Instance().GetItemByName(entry.name);
        if (item && !Database::IsOwned(item->Name())) return item;
    }
    return nullptr;
}

std::vector<LootPrize> LootGenerator::GenerateLoot(const LootPrizeData& data) {
    return GenerateLoot(data, FindBestPrizeCandidate(), [](int below) { return hearth::Rng().Range(0, below); });
}

std::vector<LootPrize> LootGenerator::GenerateLoot(const LootPrizeData& data,
                                                   std::shared_ptr<Inventory::Item> candidate, const Draw& draw) {
    const int n = static_cast<int>(data._lootPallete.size());
    _bestPrize = candidate;
    // The totals are cut below, so the work is done on copies and the palette asset stays as
    // loaded.
    for (const LootPallete& row : data._lootPallete) {
        _totalMoneys.push_back(row._totalMoney);
        _bestPrizeChanses.push_back(row._bestPrizeChanse);
        _bestPrizeInfluences.push_back(row._bestPrizeMoneyInflunce);
        _crystalChanses.push_back(row._crystalChanse);
        _crystalInfluences.push_back(row._crystalMoneyInfluence);
    }

    // Where the two special cells land; -1 when nowhere.
    int bestRow = -1, bestCell = -1, crystalRow = -1, crystalCell = -1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (candidate) {
                // The draw stands before the bestRow test, so it is used up even after the item is
                // placed; swapping them would shift every later draw. A chance of 20 wins on 0 to
                // 19.
                if (draw(100) < _bestPrizeChanses[i] && bestRow < 0) {
                    bestRow = i;
                    bestCell = j;
                    _totalMoneys[i] -= _bestPrizeInfluences[i];
                    // A cell holds one prize, so the crystal draw is skipped here.
                    continue;
                }
            }
            if (draw(100) < _crystalChanses[i] && crystalRow < 0) {
                crystalRow = i;
                crystalCell = j;
                _totalMoneys[i] -= _crystalInfluences[i];
            }
        }

    std::vector<int> cells(static_cast<std::size_t>(n) * n, 0);
    for (int i = 0; i < n; ++i) {
        const int total = _totalMoneys[i];
        const int r = (total / 3) % 10;
        // The number of plain cells in the row. It can be 0 only when each cell is special, and
        // those are skipped before the division by k.
        const int k = n - (bestRow == i ? 1 : 0) - (crystalRow == i ? 1 : 0);
        // With three rows and a total of 250, r is 3 and the bonus 10: cells of 80, 80 and 90. If
        // the item took 80 from that row, 170 gives 79 and 99, rounded up later to 80 and 100.
        const int bonus = static_cast<int>(std::ceil(r * 3 / 10.0)) * 10;
        bool bonusGiven = false;
        for (int j = 0; j < n; ++j) {
            const bool special = (bestRow == i && bestCell == j) || (crystalRow == i && crystalCell == j);
            int& cell = cells[static_cast<std::size_t>(i * n + j)];
            if (special) continue;
            cell = total / k - r;
            if (!bonusGiven) {
                const int hit = draw(n);
                // A plain cell takes the bonus when its draw equals its column; the last column
                // needs no hit. Drawing stops once it is given.
                if (hit == j || j == n - 1) {
                    cell += bonus;
                    bonusGiven = true;
                }
            }
        }
    }
    for (int& v : cells)
        if (v % 10 != 0) v = v - v % 10 + 10;

    std::vector<LootPrize> prizes;
    prizes.reserve(cells.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int v = cells[static_cast<std::size_t>(i * n + j)];
            // bestRow is set only when there is a candidate, so it is not null here.
            if (bestRow == i && bestCell == j)
                prizes.emplace_back(PrizeType::Item, v, candidate->Name(), candidate->shopSprite);
            else
                prizes.emplace_back(crystalRow == i && crystalCell == j ? PrizeType::Crystal : PrizeType::Money, v,
                                    "Money", nullptr);
        }
    ClearData();
    return prizes;
}

void LootGenerator::ClearData() {
    _totalMoneys.clear();
    _bestPrizeChanses.clear();
    _bestPrizeInfluences.clear();
    _crystalChanses.clear();
    _crystalInfluences.clear();
    _deferedItems.clear();
}
