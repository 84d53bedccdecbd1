#pragma once
// The city: its camera anchors, its spawn points and the buildings by level. Building it puts at every point the
// restaurant of the leaderboard player placed there relative to the player.

#include "world/city/restaurant_building.h"

#include "core/saves/player_data.h"

#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <optional>
#include <vector>

class Restaurant;
class RestaurantInfo;
class RestaurantSpawnPoint;

class CityBuilder : public hearth::Component {
public:
    /// The labels wait this long, so that the camera has settled where they are placed.
    static constexpr float kInfoDelay = 1.5f;

    void Describe(hearth::Fields& fields) override;

    void Build();
    void ClearData();
    /// The building for a level, or none when the ranges leave a gap there.
    std::shared_ptr<hearth::Template> GetBuilding(int level) const;
    static std::shared_ptr<hearth::Template> ChooseBuilding(const std::vector<RestaurantBuilding>& buildings,
                                                            int level);
    /// The leaderboard index a point shows, for the player at `playerPlace` in a list of `count`: none when it
    /// falls outside the list (the point stays empty).
    static std::optional<int> PlaceFor(int playerPlace, int count, int offset, int safeOffset);

    hearth::SceneCamera* Eye() const { return _eye.Get(); }
    hearth::SceneCamera* EyeBegin() const { return _eyeBegin.Get(); }
    const std::vector<hearth::Handle<Restaurant>>& SpawnedRestaurants() const { return _spawnedRestaurants; }
    const std::vector<hearth::Handle<RestaurantInfo>>& RestaurantInfos() const { return _restaurantInfos; }

    hearth::Handle<hearth::SceneCamera> _eye;
    hearth::Handle<hearth::SceneCamera> _eyeBegin;
    std::shared_ptr<hearth::Template> restaurantTemplate;
    std::vector<RestaurantBuilding> _restarantBuildings;
    std::shared_ptr<hearth::Template> _uniqueRestaurant;
    std::vector<hearth::Handle<RestaurantSpawnPoint>> _restaurantPoints;

private:
    void GenerateRestaurants();
    hearth::Routine MakeInfo(hearth::Handle<Restaurant> restaurant, IdlePlayer player, int place);

    std::vector<hearth::Handle<Restaurant>> _spawnedRestaurants;
    std::vector<hearth::Handle<RestaurantInfo>> _restaurantInfos;
};
