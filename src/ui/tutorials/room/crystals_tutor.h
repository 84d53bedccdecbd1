#pragma once
// The crystals tutorial of the room: the camera turns to one item, a finger shows its crystal upgrade through a dark
// overlay, and then the crystal counter is pointed out. It waits for the room to be on screen before it moves the
// camera, and it does not start when the item could not be bought with the crystals there are.

#include "ui/tutorials/room/focus_item.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"

class RoomItem;
class WidgetCrystalsTutor;

class CrystalsTutor : public hearth::Component {
public:
    static constexpr float kCounterSeconds = 3.f;    ///< The counter step's longest wait, real time.
    static constexpr float kRoomWaitSeconds = 10.f;  ///< How long a start waits for the room to come on screen.

    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// Starts only with crystals to spend on an item that can take them, and not over the first-run tutorial. A start
    /// refused for any reason but a lack of crystals still marks the tutorial as offered.
    void StartTutorial();
    bool IsTutor() const { return isTutor_; }
    /// Whether the item's next level is on sale for crystals the player has, in the main hall, on show.
    static bool CanTeachOn(const RoomItem& item);

    hearth::Handle<RoomItem> upgradedRoomItem;
    hearth::Handle<hearth::SceneCamera> tutorCameraPos;

    // Run time.
    hearth::Handle<WidgetCrystalsTutor> widgetCrystalsTutor;
    bool breakWait = false;

private:
    hearth::Routine Tutorial();
    hearth::Routine Waiter();
    hearth::Routine Exit();
    /// The overlay and the camera's drag as they were, the lifted pieces back home.
    void Release();
    /// The bought button takes taps again and goes home from over the dark.
    void GiveButtonBack();

    bool isTutor_ = false;
    bool running_ = false;  ///< From the start to the overlay's hiding, a little past IsTutor.
    hearth::RoutineHandle waiter, routine_;
    FocusItem liftedButton_, liftedCounter_, liftedWallet_;
    hearth::Handle<hearth::ui::CanvasGroup> buttonGroup_;  ///< Keeps the bought button from taps for a moment.
};
