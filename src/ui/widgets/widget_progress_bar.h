#pragma once
// The level label at the top of the screen: "Level 7" on a regular level, the VIP-guest badge on a reward level. It
// counts regular levels only, so a reward guest leaves the number where it was.

#include "ui/widgets/hud_slide.h"

#include "core/screens/localization_text.h"
#include "core/screens/screen_element.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

class WidgetProgressBar : public hearth::Component, public IScreenElement {
public:
    static constexpr float kAwayY = 200.f;

    void Describe(hearth::Fields& fields) override;

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return slide_.Showing(Owner()); }

    hearth::Handle<hearth::Object> levelRoot;
    hearth::Handle<hearth::Object> vipGuestRoot;
    hearth::Handle<LocalizationText> levelLabel;  ///< Its text has the level number as {0}.

private:
    HudSlide slide_;
};
