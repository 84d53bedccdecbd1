#pragma once
// The fail screen: the level's ribbon, a crying drop and a restart button that starts the game's scene again.

#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

class ScreenFailGame : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    /// Wires the restart button, once.
    void OnEnable() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    /// Starts the game's scene again, once per showing.
    void OnRestart();

    hearth::Handle<hearth::ui::RectTransform> levelNumberLent;
    hearth::Handle<LocalizationText> levelNumberText;
    hearth::Handle<hearth::ui::Image> background;
    hearth::Handle<hearth::ui::RectTransform> cryLiquid;
    hearth::Handle<hearth::ui::RectTransform> arrowRestartImage;
    hearth::Handle<hearth::ui::Button> restartButton;

private:
    hearth::Routine ShowScreen();

    bool wired_ = false;
    bool restarted_ = false;
};
