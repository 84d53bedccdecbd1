#pragma once
// A place in the city where one leaderboard player's restaurant stands: the player whose place is the player's own
// place plus this offset.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

class RestaurantSpawnPoint : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    int IndexOutOfPlayer() const { return _indexOutOfPlayer; }
    /// Used while the player leads, and when the first offset lands just above the top.
    int SafeIndexOutOfPlayer() const { return _stepneyIndexOutOfPlayer; }
    bool IsUniqueBuilding() const { return _isUniqueBuilding; }

    int _indexOutOfPlayer = 0;
    int _stepneyIndexOutOfPlayer = 0;
    bool _isUniqueBuilding = false;
};
