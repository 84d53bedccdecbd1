// The room's tutorials: the first-run one is played through its panels' buttons and the purchase of the table the
// finger points at; the crystals one by buying the lit item with a crystal, then waiting out the counter's pointer.

#include "look.h"

#include "ui/screens/room/upgrade_button.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/widget_crystals_tutor.h"
#include "ui/tutorials/room/widget_idle_focus.h"
#include "world/idle/room_item.h"

#include "core/saves/player_data.h"

namespace playtest {
namespace {

CustomButton* ButtonOn(hearth::Object* object) { return object ? object->Get<CustomButton>() : nullptr; }

/// Opens an item's floating button, then presses its buy button.
std::optional<Answer> Buy(Bot& bot, RoomItem* item, const char* what) {
    UpgradeButton* button = item ? item->GetUpgradeButton() : nullptr;
    if (!button) return std::nullopt;
    if (button->IsOpened()) {
        if (auto at = Tappable(bot, button->OpenedButton())) return Answer::Do(Move::Tap(*at, what));
        return std::nullopt;
    }
    // Only the pill takes the tap; the rest of the button's rectangle is kept for its open panel.
    if (!button->IsActiveAndEnabled() || !button->IsClickable()) return std::nullopt;
    hearth::Handle<hearth::Object> pill = button->Owner().Find("Hit");
    if (auto at = bot.Reachable(pill ? pill.Get() : &button->Owner())) return Answer::Do(Move::Tap(*at, what));
    return std::nullopt;
}

Answer DecideFirstRun(Bot& bot) {
    WidgetIdleFocus* focus = Find<WidgetIdleFocus>(bot);
    if (!focus) return Answer::Pass();
    const std::pair<hearth::Object*, const char*> buttons[] = {
        {focus->_infoPanelBtn.Get(), "room tutorial: next"},
        {focus->_progressBarInfoBtn.Get(), "room tutorial: the bar, next"},
        {focus->_finishInfoPanelBtn.Get(), "room tutorial: let's go"},
        {focus->_infoUpgradePanelBtn.Get(), "room tutorial: upgrade guide, got it"}};
    for (const auto& [object, what] : buttons)
        if (auto at = Tappable(bot, ButtonOn(object))) return Answer::Do(Move::Tap(*at, what));
    if (focus->CurrentStage() == WidgetIdleFocus::Stage::Table) {
        for (RoomItem* item : bot.GetEngine().GetWorld().FindAll<RoomItem>())
            if (item->IsSetTutorialFinger())
                if (auto answer = Buy(bot, item, "room tutorial: buy the pointed table")) return *answer;
        return Answer::Wait("the pointed table's button");
    }
    if (focus->CurrentStage() == WidgetIdleFocus::Stage::None) return Answer::Pass();
    return Answer::Wait("the room tutorial's next panel");
}

Answer DecideCrystals(Bot& bot) {
    WidgetCrystalsTutor* overlay = Find<WidgetCrystalsTutor>(bot);
    if (!overlay) return Answer::Pass();
    CrystalsTutor* tutor = Find<CrystalsTutor>(bot);
    if (tutor && tutor->IsTutor() && !PlayerData::Instance().tutorials.Value().isShowedCrystalButtonFocus)
        if (auto answer = Buy(bot, tutor->upgradedRoomItem.Get(), "crystals tutorial: buy with a crystal"))
            return *answer;
    return Answer::Wait("the crystals tutorial");
}

}  // namespace
PLAYTEST_TEACHER(room_first_run, 15, DecideFirstRun);
PLAYTEST_TEACHER(room_crystals, 16, DecideCrystals);
}  // namespace playtest
