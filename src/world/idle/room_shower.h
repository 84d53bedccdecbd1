#pragma once
// Opens and closes the idle room. Opening builds a fresh room from its template with the remote room table applied,
// fades through black to the room screen and starts the model and the room tutorials; closing tears it down and
// goes back to the start screen. The start screen asks it whether anything in the room can be bought.

#include "world/idle/room.h"

#include "ui/tutorials/room/object_focuser.h"

#include "core/singleton.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>

class Environment;

class RoomShower : public Singleton<RoomShower> {
public:
    void Describe(hearth::Fields& fields) override;
    /// Hooks the room screen's back button and registers every item of the template.
    void Setup() override;
    void OnDisable() override;

    void ShowRoom();
    void HideRoom();
    /// A room built under the shower from the template, without the remote table.
    Room* GetInstanceRoom();
    bool IsAnyUpgradeAvailable();
    void ShowTutorial();
    void HideTutorial();

    Room* room() const { return room_.Get(); }
    ::ObjectFocuser* ObjectFocuser() const { return objectFocuser_.Get(); }
    /// The room is opening, open or closing.
    bool IsBusy() const;
    /// The room is opening or closing.
    bool IsInTransition() const { return phase_ == Phase::Opening || phase_ == Phase::Closing; }

    std::shared_ptr<hearth::Template> roomTemplate;
    float time = 0.f;  ///< Real time at which the room was opened.

private:
    hearth::Routine Showing();
    hearth::Routine Hiding();
    void SetRoomLight(bool on);

    enum class Phase { Closed, Opening, Open, Closing };

    hearth::Handle<Room> room_;
    hearth::Handle<::ObjectFocuser> objectFocuser_;
    hearth::Handle<Environment> environment_;
    Phase phase_ = Phase::Closed;
    bool wantOpen_ = false;   ///< Asked to open while closing.
    bool wantClose_ = false;  ///< Asked to close while opening.
    int visit_ = 0;           ///< Counts openings and closings, so a late tutorial knows its visit is over.
};
