/*
 * Ties the two place offsets and the unique-building mark to the names they are described under.
 */
#include "world/city/restaurant_spawn_point.h"

HEARTH_COMPONENT(RestaurantSpawnPoint);

void RestaurantSpawnPoint::Describe(hearth::Fields& fields) {
    fields("_indexOutOfPlayer", _indexOutOfPlayer);
    fields("_stepneyIndexOutOfPlayer", _stepneyIndexOutOfPlayer);
    fields("_isUniqueBuilding", _isUniqueBuilding);
}
