/*
 * Turns the sum of the saved item levels into the bar's fill, its presents and the kitchen unlock.
 * UpdateDisplay handles the kitchen first, then either sets the bar at once or starts a tween
 * toward the current threshold. A fill that reaches the threshold ends in OnProgressFinished,
 * which gives _present and then redraws the bar for the next stretch. owesPresent_ ties the
 * present to the running tween, so it is paid once whether the fill completes or is cut short.
 */
#include "world/idle/idle_progress.h"

#include "world/idle/idle_kitchen.h"
#include "world/idle/room.h"
#include "world/idle/room_item.h"
#include "world/idle/room_shower.h"

#include "ui/screens/present/screen_idle_present.h"
#include "ui/screens/room/screen_kitchen_unlocked.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_idle_progress.h"

#include "rewards/presents/chest.h"

#include "core/items/database.h"
#include "core/saves/player_data.h"
#include "core/screens/ui_screens.h"

#include "platform/scene/object.h"

#include <algorithm>

HEARTH_COMPONENT(IdleProgress);

void IdleProgress::Describe(hearth::Fields& f) {
    f("_firstUpdate", _firstUpdate);
    f("_secondUpdate", _secondUpdate);
    f("_thirdUpdate", _thirdUpdate);
    f("_firstPresent", _firstPresent);
    f("_secondPresent", _secondPresent);
    f("_thirdPresent", _thirdPresent);
    f("_kitchenUnlockSteps", _kitchenUnlockSteps);
    f("_firstLevelTables", _firstLevelTables);
    f("_present", _present);
    f("_widgetIdleProgress", _widgetIdleProgress);
    f("_isFinishedBar", _isFinishedBar);
}

void IdleProgress::Start() {
    if (!_widgetIdleProgress) _widgetIdleProgress = UIScreens::Instance().GetElement<WidgetIdleProgress>();
}

int IdleProgress::CurrentUpdatesCount() const {
    // The sum is kept in 64 bits and clamped before the cast, so the narrowing to int cannot
    // overflow. Levels 3, 2 and 2 with _firstLevelTables at 3 count as 4 upgrades.
    long long sum = 0;
    for (const PlayerData::RoomItemState& entry : PlayerData::Instance().roomItemsStates.Value()) sum += entry.level;
    return static_cast<int>(std::clamp<long long>(sum - _firstLevelTables, -1'000'000'000, 1'000'000'000));
}

void IdleProgress::UpdateDisplay(UpgradeButton* button, bool immediately) {
    UpdateKitchenDisplay();
    if (_isFinishedBar) return;
    WidgetIdleProgress* widget = _widgetIdleProgress.Get();
    const int c = CurrentUpdatesCount(), f = _firstUpdate, s = _secondUpdate, t = _thirdUpdate;
    // A span of zero or less counts as full, which also avoids dividing by zero when two
    // thresholds are equal.
    auto share = [](int done, int span) { return span > 0 ? static_cast<float>(done) / span : 1.f; };

    if (immediately) {
        // The comparisons are strict, so a count on a threshold already shows the next stretch
        // empty: with thresholds 4 and 9, a count of 4 gives 0 / 5 = 0. This is the state the bar
        // takes after a present.
        float value = c < f ? share(c, f) : c < s ? share(c - f, s - f) : c < t ? share(c - s, t - s) : 0.f;
        if (widget) widget->SetProgress(value, true);
        CheckForFinishBar();
        return;
    }

    // A purchase that cuts the previous fill short still owes its present.
    StopBarTween();
    // The stop above must come before _present is chosen below, because a cut fill still pays out
    // the present of its own stretch.
    float value = 0.f;
    // Here a count on the threshold belongs to the stretch it completes: 4 of 4 gives 1 and owes
    // the first present, while 6 gives (6 - 4) / (9 - 4) = 0.4 and owes nothing.
    if (c <= f) {
        _present = _firstPresent;
        value = share(c, f);
    } else if (c <= s) {
        _present = _secondPresent;
        value = share(c - f, s - f);
    } else if (c <= t) {
        _present = _thirdPresent;
        value = share(c - s, t - s);
    }
    if (button && widget) widget->StartSpawnDiamondsProcess(button->Owner(), nullptr, value, 10);
    // Reaching a threshold fills the bar to 1, and that fill ends on the present.
    owesPresent_ = value >= 1.f;
    // The callbacks run after this call has returned, so they hold handles and test them instead
    // of relying on raw pointers.
    hearth::Handle<WidgetIdleProgress> bar(widget);
    hearth::Handle<IdleProgress> self(this);
    _tween = hearth::tween::Value(widget ? widget->CurrentProgressValue() : 0.f, value, 0.3f,
                                  [bar](float v) {
                                      if (bar) bar->SetProgress(v, false);
                                  })
                 .Delay(0.3f)
                 .Target(hearth::TweenTarget(this))
                 .OnComplete([self] {
                     if (!self || !self->owesPresent_) return;
                     // Cleared before the present is given, so that nothing called from there can
                     // find the debt still open and pay it again.
                     self->owesPresent_ = false;
                     self->OnProgressFinished();
                 });
}

bool IdleProgress::SettleOwedPresent() {
    // Must be read before StopBarTween, which clears the flag as it pays.
    const bool owed = _tween.IsActive() && owesPresent_;
    StopBarTween();
    return owed;
}

void IdleProgress::StopBarTween() {
    if (!_tween.IsActive()) return;
    _tween.Kill();
    // A fill that was to end short of a threshold is simply dropped; the caller's next fill starts
    // from the value the bar shows.
    if (!owesPresent_) return;
    owesPresent_ = false;
    // The killed tween no longer brings the bar to its end, so the full bar is set by hand.
    if (WidgetIdleProgress* widget = _widgetIdleProgress.Get()) widget->SetProgress(1.f, false);
    OnProgressFinished();
}

void IdleProgress::OnProgressFinished() {
    hearth::Handle<IdleProgress> self(this);
    auto afterwards = [self](bool) {
        if (!self) return;
        self->UpdateDisplay(nullptr, true);
        if (ScreenIdlePresent* screen = UIScreens::Instance().GetElement<ScreenIdlePresent>())
            if (screen->IsShowing()) screen->Hide(false);
        self->CheckForFinishBar();
    };
    // The follow-up also runs when no present is set; otherwise the bar would stay full instead of
    // starting the next stretch.
    if (_present)
        Chest::Instance().GivePresent(_present, afterwards, false, true);
    else
        afterwards(false);
}

void IdleProgress::CheckForFinishBar() {
    // With the default threshold the bar is finished at 14 upgrades. UpdateDisplay then still
    // updates the kitchen but returns before any bar work.
    if (CurrentUpdatesCount() < _thirdUpdate) return;
    if (WidgetIdleProgress* widget = _widgetIdleProgress.Get()) widget->Hide(false);
    _isFinishedBar = true;
}

void IdleProgress::UpdateKitchenDisplay() {
    Room* room = nullptr;
    if (RoomShower* shower = Owner().Get<RoomShower>()) room = shower->room();
    // Ownership is tested before the count, so an owned kitchen stays open whatever the count is,
    // and the item is not added again.
    if (Database::IsOwned(RoomItem::KITCHEN_ITEM)) {
        UnlockKitchen();
        if (room)
            if (IdleKitchen* kitchen = room->Kitchen()) kitchen->ActivateItems();
        return;
    }
    // With 12 steps, a count of 9 shows 3 remaining. A count of 13 gives -1, which the sign shows
    // as 0 and which unlocks the kitchen.
    int remaining = _kitchenUnlockSteps - CurrentUpdatesCount();
    if (room)
        if (KitchenUnlockDisplay* sign = room->UnlockDisplay()) sign->UpdateInformation(std::max(0, remaining));
    if (remaining > 0) return;
    PlayerData& player = PlayerData::Instance();
    player.inventory.Value().push_back({RoomItem::KITCHEN_ITEM, false});
    player.inventory.Save();
    if (ScreenKitchenUnlocked* screen = UIScreens::Instance().GetElement<ScreenKitchenUnlocked>()) screen->Show(false);
    UnlockKitchen();
}

void IdleProgress::UnlockKitchen() {
    if (RoomShower* shower = Owner().Get<RoomShower>())
        if (Room* room = shower->room())
            if (KitchenUnlockDisplay* sign = room->UnlockDisplay()) sign->HideBlockPanel();
}
