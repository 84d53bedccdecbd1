#pragma once
// The city tutorial's panels on the city screen: one step shows at a time, and the restaurant labels step aside
// while any does.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/canvas.h"

#include <vector>

class BigCityUITutorial : public hearth::Component {
public:
    static constexpr float kSeconds = 0.3f;

    void Describe(hearth::Fields& fields) override;

    void ActivateStep(int step, bool immediatly);
    void HideAllSteps(bool immediatly);

    hearth::Handle<hearth::ui::CanvasGroup> _restaurantInfoPanel;
    std::vector<hearth::Handle<hearth::ui::CanvasGroup>> _tutorialSteps;
};
