/*
 * Stands a restaurant's building in the city and ties a label to it on screen. The building is a
 * child of its spawn point in the world, while the label lives under the city screen's panel and
 * is linked only by a projected position. That position is worked out once per call, so
 * CallculateRestaurantInfoPosition has to run again whenever the view moves.
 */
#include "world/city/restaurant.h"

#include "world/city/restaurant_info.h"

#include "ui/screens/city/screen_city.h"

#include "core/camera/eye.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

HEARTH_COMPONENT(Restaurant);

void Restaurant::Describe(hearth::Fields& fields) {
    fields("_buildingSpawnPoint", _buildingSpawnPoint);
    fields("_infoSpawnPoint", _infoSpawnPoint);
    fields("restaurantInfoTemplate", restaurantInfoTemplate);
}

void Restaurant::InitializeBody(const std::shared_ptr<hearth::Template>& building) {
    // The old building goes before the template is tested, so passing null clears the spot.
    if (_body) hearth::World::Current().Destroy(_body);
    _body = {};
    if (!building) return;
    hearth::Object* spot = _buildingSpawnPoint ? _buildingSpawnPoint.Get() : &Owner();
    _body = building->Instantiate(spot->Self());
    if (_body) _body->SetLocalPose(hearth::Vec3(0.f), hearth::Quat(1, 0, 0, 0));
}

RestaurantInfo* Restaurant::InitializeRestaurantInfo(const IdlePlayer& player, int place) {
    ScreenCity* screen = UIScreens::Instance().GetElement<ScreenCity>();
    hearth::ui::RectTransform* panel = screen ? screen->BotsInfoPanel() : nullptr;
    if (!panel || !restaurantInfoTemplate) return nullptr;
    hearth::Handle<hearth::Object> made = restaurantInfoTemplate->Instantiate(panel->OwnerHandle());
    RestaurantInfo* info = made ? made->Get<RestaurantInfo>() : nullptr;
    if (!info) {
        // An instance without the component would otherwise stay on the panel with nothing
        // referring to it.
        if (made) hearth::World::Current().Destroy(made);
        return nullptr;
    }
    // Stored before placing, since the position step finds the label through this handle.
    _restaurantInfo = hearth::Handle<RestaurantInfo>(info);
    info->Setup(player, place);
    CallculateRestaurantInfoPosition();
    return info;
}

void Restaurant::CallculateRestaurantInfoPosition() {
    RestaurantInfo* info = _restaurantInfo.Get();
    if (!info) return;
    // With no info point, the restaurant's own position is used. If the eye gives no screen spot
    // for it, the label stays where it was.
    hearth::Object* spot = _infoSpawnPoint ? _infoSpawnPoint.Get() : &Owner();
    hearth::ui::RectTransform* rect = info->Owner().Get<hearth::ui::RectTransform>();
    if (!rect) return;
    // Through the anchored position, so that the layout keeps it.
    if (std::optional<Eye::ScreenSpot> screen = Eye::Instance().ScreenSpotOf(spot->Position()))
        rect->SetScreenPosition(screen->point);
}
