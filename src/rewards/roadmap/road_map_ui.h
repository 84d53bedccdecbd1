#pragma once
// The roadmap's day badge: the location number on a background coloured by the level of the room's bar table.

#include "core/screens/localization_text.h"

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"

#include <vector>

class RoadMapUI : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;

    hearth::ui::Image* DayDisplayBackground() const { return _dayDisplayBackground.Get(); }
    /// The saved level of the room's bar table; 0 before the room has registered it.
    static int BarTableLevel();

    hearth::Handle<hearth::ui::Image> _dayDisplayBackground;
    hearth::Handle<LocalizationText> _dayDisplayText;
    std::vector<hearth::Color> _backgroundColors;
};
