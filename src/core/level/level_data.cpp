/*
 * Lays out a level's stages for the running variant, and turns a player's level number into a
 * location and a level within it. Prepare takes the variant from ABManager, so that must be set up
 * first. Translate keeps no state and works on whatever list it is given.
 */
#include "core/level/level_data.h"

#include "core/level/ab_manager.h"
#include "core/level/environment.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"

#include <algorithm>
#include <cctype>

HEARTH_ASSET(LevelData);

namespace {
// The switch is static and would otherwise keep its last value; this puts it back to its declared
// default.
HEARTH_STATIC_RESET([] { LevelData::keySystemEnabled = true; });
}

void LevelData::Describe(hearth::Fields& f) {
    f("environmentData", environmentData);
    f("character", character);
    f("_levelType", _levelType);
    f("progressItemPresent", progressItemPresent);
    f("_rewardItem", _rewardItem);
    f("_chestBox", _chestBox);
    f("_orderType", _orderType);
    f("withKey", withKey);
    f("withCrystal", withCrystal);
    f("orderIcon", orderIcon);
    f("rewardLevel", rewardLevel);
    f("levelSprite", levelSprite);
    f("present", present);
    f("levelStages", levelStages);
}

void LevelData::Prepare() {
    ABVersion running = ABManager::Instance().Version();
    // Null entries are skipped. A stage flagged A and C (1 + 4 = 5) runs in C, as 5 & 4 is 4, but
    // not in B, as 5 & 2 is 0.
    for (const std::shared_ptr<GamePhase>& stage : levelStages)
        if (stage && RunsIn(stage->version, running)) stage->Prepare(*this);
}

void LevelData::ResetVersion() {
    for (const std::shared_ptr<GamePhase>& stage : levelStages)
        if (stage) stage->version = ABVersion::A;
}

std::string LevelData::Tag() const {
    std::string tag = character ? character->Name() : std::string();
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char may hold for non-ASCII bytes.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    return tag;
}

// Example with locations of 3, 4 and 5 levels and number 14: the first location leaves 11, one
// whole round of 4 + 5 is skipped and leaves 2, so the result is location 2, level 2. The
// locations entered were 1, 2, 3, 2, so the fake number is 4.
void Location::Translate(const std::vector<Location>& locations, int curlevelNumber, int& locNum, int& levelNum,
                         bool isFakeLocationNumber) {
    // Set before any return, so an empty list still gives location 1, level 1.
    locNum = 1;
    levelNum = 1;
    int walked = 1;
    if (locations.empty()) {
        hearth::log::Error("There is no locations in massive!");
        return;
    }
    // Level 1 is the first of location 1; after the last location the walk goes on from location 2 (the first is
    // played once), or stays in the only one. Each location entered counts toward `walked`.
    std::size_t location = 0;
    int remaining = std::max(curlevelNumber, 1);
    while (true) {
        int count = static_cast<int>(locations[location].levelContainers.size());
        if (count == 0) {
            // The walk stops here with levelNum still 1 and the location number naming this empty
            // location.
            hearth::log::Error("Empty Location!");
            break;
        }
        if (remaining <= count) {
            levelNum = remaining;
            break;
        }
        remaining -= count;
        location = location + 1 < locations.size() ? location + 1 : (locations.size() > 1 ? 1 : 0);
        ++walked;
        // Whole rounds of the repeating locations are skipped at once, so that a far level costs no long walk.
        if (location == (locations.size() > 1 ? 1u : 0u)) {
            int round = 0;
            bool anyEmpty = false;
            for (std::size_t i = location; i < locations.size(); ++i) {
                round += static_cast<int>(locations[i].levelContainers.size());
                anyEmpty = anyEmpty || locations[i].levelContainers.empty();
            }
            // An empty location turns the skip off, so that the walk itself reaches it and stops
            // there.
            if (!anyEmpty && round > 0 && remaining > round) {
                // Taking one off before dividing keeps `remaining` within 1..round: with a round
                // of 9, 18 left skips one round and leaves 9, the last level, where 18 / 9 would
                // leave 0.
                int rounds = (remaining - 1) / round;
                remaining -= rounds * round;
                walked += rounds * static_cast<int>(locations.size() - location);
            }
        }
    }
    locNum = static_cast<int>(location) + 1;
    if (isFakeLocationNumber) locNum = walked;
}
