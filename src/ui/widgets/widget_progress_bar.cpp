/*
 * Picks the regular or the reward badge for the current level, fills in the regular level number
 * and slides the bar in; Hide slides it out.
 */
#include "ui/widgets/widget_progress_bar.h"

#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"

#include "platform/scene/object.h"

#include <string>

HEARTH_COMPONENT(WidgetProgressBar);

void WidgetProgressBar::Describe(hearth::Fields& f) {
    f("levelRoot", levelRoot);
    f("vipGuestRoot", vipGuestRoot);
    f("levelLabel", levelLabel);
}

void WidgetProgressBar::Show(bool) {
    std::shared_ptr<LevelData> level = Runtime::Instance().CurrentLevelData();
    // No current level counts as a regular one, so levelRoot is shown.
    const bool reward = level && level->RewardLevel();
    if (levelRoot) levelRoot->SetActive(!reward);
    if (vipGuestRoot) vipGuestRoot->SetActive(reward);
    if (levelLabel) levelLabel->SetContext({std::to_string(PlayerData::Instance().usualLevel.Value())});
    slide_.In(Owner(), kAwayY);
}

void WidgetProgressBar::Hide(bool immediately) { slide_.Out(Owner(), kAwayY, immediately); }
