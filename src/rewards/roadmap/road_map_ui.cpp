/*
 * Refreshes the day badge each time the component is enabled, taking the bar table's level from
 * the save and the location number from the runtime.
 */
#include "rewards/roadmap/road_map_ui.h"

#include "core/conductors/level/runtime.h"
#include "core/saves/player_data.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <string>

HEARTH_COMPONENT(RoadMapUI);

void RoadMapUI::Describe(hearth::Fields& f) {
    f("_dayDisplayBackground", _dayDisplayBackground);
    f("_dayDisplayText", _dayDisplayText);
    f("_backgroundColors", _backgroundColors);
}

// The first bar table entry wins; a save with none counts as level 0, which picks the first
// colour.
int RoadMapUI::BarTableLevel() {
    for (const PlayerData::RoomItemState& state : PlayerData::Instance().roomItemsStates.Value())
        if (state.type == RoomItemType::BarTable) return state.level;
    return 0;
}

void RoadMapUI::OnEnable() {
    if (_dayDisplayBackground && !_backgroundColors.empty()) {
        // A bar table beyond the colours keeps the last one: the room may grow faster than the badge's palette.
        const int last = static_cast<int>(_backgroundColors.size()) - 1;
        const int level = BarTableLevel();
        if (level < 0 || level > last)
            hearth::log::Warning("The day badge has no colour for bar table level {}", level);
        // With three colours last is 2, so level 5 takes colour 2 and level -1 takes colour 0.
        _dayDisplayBackground->color = _backgroundColors[static_cast<std::size_t>(std::clamp(level, 0, last))];
    }
    if (_dayDisplayText) _dayDisplayText->SetContext({std::to_string(Runtime::Instance().LevelCircle())});
}
