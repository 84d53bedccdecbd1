#pragma once
// The crystals tutorial of the room: the camera turns to one item, a finger shows its crystal upgrade through a dark
// overlay, and then the crystal counter is pointed out.

#include "platform/graphics/scene_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

class RoomItem;
class WidgetCrystalsTutor;

class CrystalsTutor : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;

    /// Starts only with crystals to spend on an item that can take them, and not over the first-run tutorial.
    void StartTutorial();
    bool IsTutor() const { return isTutor_; }

    hearth::Handle<RoomItem> upgradedRoomItem;
    hearth::Handle<hearth::SceneCamera> tutorCameraPos;

private:
    bool isTutor_ = false;
};
