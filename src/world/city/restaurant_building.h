#pragma once
// A building of the city for the leaderboard levels from its lowest to its highest.

#include "platform/content/content.h"
#include "platform/scene/fields.h"

#include <memory>

struct RestaurantBuilding {
    int MinLevel() const { return _minLevel; }
    int MaxLevel() const { return _maxLevel; }
    void Describe(hearth::Fields& f) {
        f("_minLevel", _minLevel);
        f("_maxLevel", _maxLevel);
        f("building", building);
    }

    int _minLevel = 0;
    int _maxLevel = 0;
    std::shared_ptr<hearth::Template> building;
};
