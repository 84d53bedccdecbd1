#pragma once
// One restaurant of the city: the building of its player's level and the label over it.

#include "core/saves/player_data.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <memory>

class RestaurantInfo;

class Restaurant : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    void InitializeBody(const std::shared_ptr<hearth::Template>& building);
    /// Makes the label under the city screen's label panel, set up and placed over the restaurant.
    RestaurantInfo* InitializeRestaurantInfo(const IdlePlayer& player, int place);
    void CallculateRestaurantInfoPosition();

    hearth::Object* Body() const { return _body.Get(); }
    RestaurantInfo* Info() const { return _restaurantInfo.Get(); }

    hearth::Handle<hearth::Object> _buildingSpawnPoint;
    hearth::Handle<hearth::Object> _infoSpawnPoint;
    std::shared_ptr<hearth::Template> restaurantInfoTemplate;
    hearth::Handle<RestaurantInfo> _restaurantInfo;
    hearth::Handle<hearth::Object> _body;
};
