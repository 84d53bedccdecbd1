#pragma once
// The way between the idle room and the city: a sky sweeps over the screen, the room goes out of sight under it and
// the city is built (or the other way about), and the camera flies to the new view.

#include "world/city/city_builder.h"

#include "core/audio/sound_effect.h"
#include "core/singleton.h"

#include "platform/content/content.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>

class RoomShower;
class ScreenCity;
class ScreenRoom;
class ScreenSkyTransition;

class City : public Singleton<City> {
public:
    static constexpr float kSkySeconds = 3.f;

    void Describe(hearth::Fields& fields) override;
    void Setup() override {}
    void Start() override;

    /// Whether the remote settings let players into the city at all; its button and hint show only then.
    static bool IsOpen();

    void TransferToCity();
    void TransferToRoom();
    void BuildCity();
    void DestroyCity();

    CityBuilder* ActiveCity() const { return _activeCityBuilder.Get(); }
    bool IsInTransfering() const { return _isInTransfering; }

    std::shared_ptr<hearth::Template> cityTemplate;
    std::shared_ptr<SoundEffect> skySound;     ///< The sky sweeping over, either way.
    std::shared_ptr<SoundEffect> arriveSound;  ///< The city coming into view.

private:
    hearth::Routine ToCity();
    hearth::Routine ToRoom();

    hearth::Handle<CityBuilder> _activeCityBuilder;
    hearth::Handle<ScreenCity> _screenCity;
    hearth::Handle<ScreenRoom> _screenRoom;
    hearth::Handle<ScreenSkyTransition> _screenSkyTransition;
    hearth::Handle<RoomShower> _roomShower;
    bool _isInTransfering = false;
};
