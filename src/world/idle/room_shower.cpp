/*
 * Opens and closes the idle room as a small state machine: Closed, Opening, Open, Closing.
 * ShowRoom and HideRoom change the phase and start the routines Showing and Hiding, which swap the
 * level and the room behind a black screen. A request that comes in the middle of a swap is kept
 * in wantOpen_ or wantClose_ and carried out when the swap ends. visit_ counts openings and
 * closings, so that a routine waking from a wait can tell that its visit is over.
 */
#include "world/idle/room_shower.h"

#include "world/idle/idle_model.h"
#include "world/idle/idle_progress.h"
#include "world/idle/room.h"
#include "world/money/black_screen.h"

#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_idle_money.h"
#include "ui/screens/room/widget_idle_progress.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "ui/tutorials/room/widget_idle_focus.h"

#include "core/audio/vibration_initiator.h"
#include "core/camera/eye.h"
#include "core/conductors/level/game_cycle.h"
#include "core/conductors/level/order_table.h"
#include "core/level/environment.h"
#include "core/remote/remote_records.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/base/log.h"
#include "platform/content/json_records.h"
#include "platform/graphics/scene_light.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"

#include <cmath>
#include <optional>

HEARTH_COMPONENT(RoomShower);

namespace {
// Gives nothing for an empty text as well as for one that fails to parse; the room is then built
// with a null table, and a bad text is logged but doesn't stop the opening.
std::optional<JSONRoom> RemoteRoomTable() {
    const std::string& text = QuibKit::gameConfig().json_room;
    if (text.empty()) return std::nullopt;
    JSONRoom record;
    std::string error;
    if (!hearth::FromJson(text, record, &error, {.strictFields = false})) {
        hearth::log::Error("json_room: {}", error);
        return std::nullopt;
    }
    return record;
}

// Reads the items off the template itself, so levels can be registered and prices compared without
// building a room.
std::vector<RoomItem*> TemplateItems(const std::shared_ptr<hearth::Template>& room) {
    if (!room || !room->Source()) return {};
    return room->Source()->GetAllInChildren<RoomItem>(true);
}
}  // namespace

void RoomShower::Describe(hearth::Fields& f) {
    f("roomTemplate", roomTemplate);
    f("room", room_);
    f("ObjectFocuser", objectFocuser_);
    f("time", time);
}

// Hooks Back up to HideRoom after whatever the button did before, and gives each item type a saved
// level. Each call adds another HideRoom to the button, so call it once.
void RoomShower::Setup() {
    if (ScreenRoom* screen = UIScreens::Instance().GetElement<ScreenRoom>())
        if (CustomButton* back = screen->BackButton()) {
            hearth::Handle<RoomShower> self(this);
            back->OnClickAction = [before = std::move(back->OnClickAction), self] {
                if (before) before();
                if (self) self->HideRoom();
            };
        }
    for (RoomItem* item : TemplateItems(roomTemplate)) item->RegistrateRoomItem();
}

// True for a room that stands open as well as during the swaps.
bool RoomShower::IsBusy() const { return phase_ != Phase::Closed; }

void RoomShower::ShowRoom() {
    switch (phase_) {
        case Phase::Closed:
            break;
        case Phase::Closing:
            wantOpen_ = true;
            return;  // opens again once the closing is over
        case Phase::Opening:
            // A second wish undoes the first: Back and then open during the opening leaves the
            // room open.
            wantClose_ = false;
            return;
        case Phase::Open:
            return;
    }
    phase_ = Phase::Opening;
    wantOpen_ = wantClose_ = false;
    // Raised before Showing starts, because Showing copies it as its first step.
    ++visit_;
    if (StartRoutine(Showing()).Id() == 0) {
        phase_ = Phase::Closed;  // switched off: nothing opened
        return;
    }
    time = static_cast<float>(hearth::World::Current().RealNow());
    QuibKit::trackEvent("OpenIdleGame");
}

void RoomShower::HideRoom() {
    switch (phase_) {
        case Phase::Closed:
            return;
        case Phase::Closing:
            wantOpen_ = false;
            return;
        case Phase::Opening:
            wantClose_ = true;
            return;  // closes as soon as the opening is done
        case Phase::Open:
            break;
    }
    // A present still on its way is given in the room it was earned in; closing now would show it over the start
    // screen. This tap gives it, the next one leaves.
    if (IdleProgress* progress = Owner().Get<IdleProgress>(); progress && progress->SettleOwedPresent()) return;
    phase_ = Phase::Closing;
    wantOpen_ = wantClose_ = false;
    if (StartRoutine(Hiding()).Id() == 0) {
        phase_ = Phase::Open;  // switched off: the room still stands, and Back works once it is on again
        return;
    }
    ++visit_;  // a tutorial still waiting for this visit lets it go
    VibrationInitiator::Instance().QuickVibrate();
    double seconds = hearth::World::Current().RealNow() - time;
    QuibKit::trackEvent("CloseIdleGame", std::round(seconds));
}

// Does nothing without a room or when the room's object has no light.
void RoomShower::SetRoomLight(bool on) {
    if (room_)
        if (hearth::SceneLight* light = room_->Owner().Get<hearth::SceneLight>()) light->SetEnabled(on);
}

void RoomShower::OnDisable() {
    // Switching off kills the running opening or closing; left as it was, the phase would never move again.
    wantOpen_ = wantClose_ = false;
    if (phase_ == Phase::Closing) {
        phase_ = Phase::Open;  // the room is torn down only after the fade, so it still stands
    } else if (phase_ == Phase::Opening) {
        if (room_) {
            room_->ClearRoom();
            hearth::Destroy(room_->OwnerHandle());
        }
        room_ = {};
        phase_ = Phase::Closed;
    }
}

Room* RoomShower::GetInstanceRoom() {
    if (!roomTemplate) return nullptr;
    hearth::Handle<hearth::Object> made = roomTemplate->Instantiate(OwnerHandle());
    return made ? made->Get<Room>() : nullptr;
}

hearth::Routine RoomShower::Showing() {
    // The copy lives in the routine, while visit_ moves on with the next closing or opening.
    const int visit = visit_;
    Room* made = GetInstanceRoom();
    room_ = made;
    if (made) {
        std::optional<JSONRoom> table = RemoteRoomTable();
        // The table lives just to the end of this block, so the pointer is good for the length of
        // the call.
        made->SetJSON(table ? &*table : nullptr);
    } else {
        hearth::log::Error("RoomShower: no room template to open");
    }
    objectFocuser_ = Owner().Get<::ObjectFocuser>();
    UIScreens& screens = UIScreens::Instance();
    if (BlackScreen* black = screens.GetElement<BlackScreen>()) black->Show(false);
    // Gives the black screen 0.2 seconds before the screens, camera and environment change behind
    // it.
    co_await hearth::WaitRealtime(0.2f);

    screens.GoToScreen(TypeScreen::ROOM_SCREEN, false);
    // The room's light stays off in the template, so a hidden copy never takes over the level's look.
    SetRoomLight(true);
    if (room_)
        if (hearth::SceneCamera* eye = room_->Eye()) Eye::Instance().DoCamera(*eye, 0.f, true);
    if (room_) room_->SetButtons();
    // Kept because Hiding has to switch the same environment on again.
    environment_ = &Environment::Instance();
    environment_->Owner().SetActive(false);
    Idle::IdleModel::Instance().Launch();
    // Must be set before HideRoom is called: in the Opening phase HideRoom would just note the
    // wish again, and the room would stay open.
    phase_ = Phase::Open;
    if (wantClose_) {
        HideRoom();
        co_return;
    }

    PlayerData& player = PlayerData::Instance();
    const PlayerData::Tutorals& flags = player.tutorials.Value();
    // One unfinished step of the three is enough to start the tutorial. The extra second applies
    // when the start screen's step has been shown; otherwise it begins at once.
    if (!(flags.isShowedIdleTableFocus && flags.isShowedIdleMoneyFocus && flags.isShowedIdleMoneyFocusExit)) {
        if (flags.isShowedIdleStartScreenFocus) {
            co_await hearth::Wait(1.f);
            // A room closed (or opened anew) during the wait has no use for this visit's tutorial.
            if (visit != visit_ || phase_ != Phase::Open) co_return;
        }
        ShowTutorial();
    }
    const PlayerData::Tutorals& now = player.tutorials.Value();
    // Needs level 15 or more: 14 starts nothing. A visit that ended during the wait above has
    // already left the routine and doesn't get here.
    if (room_)
        if (CrystalsTutor* tutor = room_->Tutor())
            if (!tutor->IsTutor() && !now.isShowedCrystalButtonFocus && player.level.Value() >= 15)
                tutor->StartTutorial();
}

// Until the wait ends nothing but the black screen has changed, which is why OnDisable can put an
// interrupted closing back to Open. The teardown after it runs without another wait, so it can't
// be cut off halfway by the routine being stopped.
hearth::Routine RoomShower::Hiding() {
    UIScreens& screens = UIScreens::Instance();
    if (BlackScreen* black = screens.GetElement<BlackScreen>()) black->Show(false);
    co_await hearth::WaitRealtime(0.5f);
    Idle::IdleModel::Instance().Stop();
    SetRoomLight(false);
    if (room_) {
        room_->ClearRoom();
        hearth::Destroy(room_->OwnerHandle());
    }
    room_ = {};
    // With no active order table or anchor the camera is left where it is.
    if (OrderTable* table = GameCycle::Instance().ActiveOrderTable())
        if (hearth::SceneCamera* anchor = table->GetEyeAnchor()) Eye::Instance().DoCamera(*anchor, 0.f, true);
    screens.GoToScreen(TypeScreen::START_GAME, false);
    if (environment_) environment_->Owner().SetActive(true);
    if (WidgetIdleFocus* focus = screens.GetElement<WidgetIdleFocus>()) focus->Hide(true);
    // Comes before ShowRoom, which in the Closing phase would just set wantOpen_ again and open
    // nothing.
    phase_ = Phase::Closed;
    if (wantOpen_) ShowRoom();
}

bool RoomShower::IsAnyUpgradeAvailable() {
    // The template's prices, not the remote table's: the hint does not build a room to ask.
    for (RoomItem* item : TemplateItems(roomTemplate))
        if (item->IsCanBeUpgraded()) return true;
    return false;
}

// Gathers the things the tutorial points at: the money widget, the tutorial table with its button,
// and the progress bar. A missing one is passed on as null instead of stopping the tutorial;
// without the focus widget nothing is shown.
void RoomShower::ShowTutorial() {
    UIScreens& screens = UIScreens::Instance();
    WidgetIdleFocus* focus = screens.GetElement<WidgetIdleFocus>();
    if (!focus) return;
    focus->Show(true);
    hearth::Object* money = nullptr;
    if (WidgetIdleMoney* widget = screens.GetElement<WidgetIdleMoney>())
        if (hearth::ui::RectTransform* item = widget->FocusItem()) money = &item->Owner();
    hearth::Object* table = nullptr;
    hearth::ui::Image* buttonImage = nullptr;
    if (room_) {
        int index = room_->TutorialTableId();
        const std::vector<hearth::Handle<RoomItem>>& items = room_->RoomItems();
        // The id comes from the room and may not match its list, so both the range and the handle
        // are checked.
        if (index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<std::size_t>(index)]) {
            RoomItem& item = *items[static_cast<std::size_t>(index)];
            table = item.Table();
            if (UpgradeButton* button = item.GetUpgradeButton()) buttonImage = button->Owner().Get<hearth::ui::Image>();
        }
    }
    hearth::Object* bar = nullptr;
    if (WidgetIdleProgress* progress = screens.GetElement<WidgetIdleProgress>())
        if (hearth::ui::Image* item = progress->FocusItem()) bar = &item->Owner();
    focus->StartTutorialFocus(money, table, buttonImage, bar);
}

// Moves the focus on to the bar step; the widget itself is hidden in Hiding. RoomItem::OnClick
// calls this after a purchase.
void RoomShower::HideTutorial() {
    if (WidgetIdleFocus* focus = UIScreens::Instance().GetElement<WidgetIdleFocus>()) focus->ActivateBarFocus();
}
