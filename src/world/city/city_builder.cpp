/*
 * Fills the city's spawn points with restaurants taken from the sorted leaderboard. Build clears
 * what stood before, then GenerateRestaurants finds the player's own place, lets PlaceFor turn
 * each point's offsets into a list index and ChooseBuilding turn that entry's level into a
 * building. MakeInfo adds the label later, on a routine of its own. The two lists of handles
 * record what was spawned, and ClearData destroys by them.
 */
#include "world/city/city_builder.h"

#include "world/city/leader_board_system.h"
#include "world/city/restaurant.h"
#include "world/city/restaurant_info.h"
#include "world/city/restaurant_spawn_point.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(CityBuilder);

void CityBuilder::Describe(hearth::Fields& fields) {
    fields("_eye", _eye);
    fields("_eyeBegin", _eyeBegin);
    fields("restaurantTemplate", restaurantTemplate);
    fields("_restarantBuildings", _restarantBuildings);
    fields("_uniqueRestaurant", _uniqueRestaurant);
    fields("_restaurantPoints", _restaurantPoints);
}

std::shared_ptr<hearth::Template> CityBuilder::ChooseBuilding(const std::vector<RestaurantBuilding>& buildings,
                                                              int level) {
    if (buildings.empty()) return nullptr;
    // The entries have to be in rising order of level, since only the last one's maximum and the
    // first one's minimum are tested. With ranges 1-5, 6-10 and 15-20, level 25 gets the last
    // building, level 0 the first, and level 12 none.
    if (level > buildings.back().MaxLevel()) return buildings.back().building;
    if (level < buildings.front().MinLevel()) return buildings.front().building;
    // Both ends of a range count as inside; where ranges overlap, the earlier entry wins.
    for (const RestaurantBuilding& entry : buildings)
        if (level >= entry.MinLevel() && level <= entry.MaxLevel()) return entry.building;
    return nullptr;
}

std::shared_ptr<hearth::Template> CityBuilder::GetBuilding(int level) const {
    return ChooseBuilding(_restarantBuildings, level);
}

std::optional<int> CityBuilder::PlaceFor(int playerPlace, int count, int offset, int safeOffset) {
    // The leader has nobody above, so place 0 uses the safe offset from the start. Place 10 with
    // offset -3 shows index 7.
    int place = playerPlace == 0 ? playerPlace + safeOffset : playerPlace + offset;
    if (place > count - 1) return std::nullopt;
    // Place 30 with offset -200 gives -170 and so the leader. Place 2 with offset -5 gives only
    // -3, so the safe offset is used instead: with 4 the point shows index 6.
    if (place < -100)
        place = 0;  // far above the top: the leader
    else if (place < 0)
        place = playerPlace + safeOffset;
    // Whatever the offsets, only a place inside the list shows anyone; the rest stay empty.
    if (place < 0 || place > count - 1) return std::nullopt;
    return place;
}

void CityBuilder::ClearData() {
    hearth::World& world = hearth::World::Current();
    // Something already destroyed elsewhere leaves an empty handle, which is passed over.
    for (hearth::Handle<RestaurantInfo>& info : _restaurantInfos)
        if (info) world.Destroy(info->OwnerHandle());
    for (hearth::Handle<Restaurant>& restaurant : _spawnedRestaurants)
        if (restaurant) world.Destroy(restaurant->OwnerHandle());
    _restaurantInfos.clear();
    _spawnedRestaurants.clear();
}

void CityBuilder::Build() {
    ClearData();
    GenerateRestaurants();
}

void CityBuilder::GenerateRestaurants() {
    const std::vector<IdlePlayer> players = LeaderBoardSystem::Instance().GetPlayers();
    // The entry with id 0 is the player; its index in the sorted list is the place. If it is
    // missing, the points are filled as if the player led.
    const auto own = std::find_if(players.begin(), players.end(), [](const IdlePlayer& p) { return p.id == 0; });
    const int playerPlace = own == players.end() ? 0 : static_cast<int>(own - players.begin());
    if (_restaurantPoints.empty()) {
        hearth::log::Error("There is no _restaurantPoints. Please do something with your life.");
        return;
    }
    for (const hearth::Handle<RestaurantSpawnPoint>& point : _restaurantPoints) {
        if (!point || !restaurantTemplate) continue;
        hearth::Handle<hearth::Object> made = restaurantTemplate->Instantiate(point->OwnerHandle());
        Restaurant* restaurant = made ? made->Get<Restaurant>() : nullptr;
        if (!restaurant) {
            // The instance is in no list yet, so ClearData would not find it later.
            if (made) hearth::World::Current().Destroy(made);
            hearth::log::Error("CityBuilder: a restaurant template without a Restaurant");
            continue;
        }
        // Zero offset and no rotation: the restaurant takes the pose of its spawn point.
        made->SetLocalPose(hearth::Vec3(0.f), hearth::Quat(1, 0, 0, 0));
        hearth::Handle<Restaurant> handle(restaurant);
        std::optional<int> place = PlaceFor(playerPlace, static_cast<int>(players.size()), point->IndexOutOfPlayer(),
                                            point->SafeIndexOutOfPlayer());
        if (!place) {
            // It gets no body and no label, but is listed so that ClearData removes it too.
            _spawnedRestaurants.push_back(handle);  // an empty lot, gone with the city
            continue;
        }
        const IdlePlayer& player = players[static_cast<std::size_t>(*place)];
        restaurant->InitializeBody(point->IsUniqueBuilding() ? _uniqueRestaurant
                                                             : GetBuilding(RestaurantInfo::ShownLevel(player.level)));
        _spawnedRestaurants.push_back(handle);
        StartRoutine(MakeInfo(handle, player, *place));
    }
}

// The player is passed by value because the routine outlives the loop and the local list that
// started it.
hearth::Routine CityBuilder::MakeInfo(hearth::Handle<Restaurant> restaurant, IdlePlayer player, int place) {
    co_await hearth::Wait(kInfoDelay);
    // The city may have been cleared during the wait, and then there is nothing left to label.
    if (!restaurant) co_return;
    if (RestaurantInfo* info = restaurant->InitializeRestaurantInfo(player, place))
        _restaurantInfos.push_back(hearth::Handle<RestaurantInfo>(info));
}
