#pragma once
// The wallet on most screens: the player's money and crystals. It reads the saved values when it is shown and when
// a caller asks it to; a caller that pays with a counting animation writes the money label itself on every step.

#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

class WidgetWallet : public hearth::Component, public IScreenElement {
public:
    /// The crystals are shown from this player level on.
    static constexpr int CRYSTALS_FROM_LEVEL = 16;

    void Describe(hearth::Fields& fields) override;
    /// Writes both counters, and shows the crystals from level 16 on, except over the tip jar's payout.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    void UpdateCounter(bool playSound);
    void UpdateCrystalsCounter(bool playSound);
    /// Pops the money icon with the cash sound, unless a pop is still playing.
    void MoneyPunch();
    void CrystalPunch();

    hearth::ui::Label* MoneyConutText() const { return moneyCountText.Get(); }
    hearth::ui::RectTransform* MoneyImageTransform() const { return _moneyImageTransform.Get(); }
    hearth::ui::Label* CrystalsCountText() const { return crystalsCountText.Get(); }
    hearth::ui::RectTransform* CrystalsImageTransform() const { return _crystalsImageTransform.Get(); }

    hearth::Handle<hearth::ui::Label> moneyCountText;
    hearth::Handle<hearth::ui::RectTransform> _moneyImageTransform;
    hearth::Handle<hearth::ui::Image> _moneyImage;
    hearth::TweenHandle tweener;
    hearth::Handle<hearth::ui::Label> crystalsCountText;
    hearth::Handle<hearth::ui::RectTransform> _crystalsImageTransform;
    hearth::Handle<hearth::ui::Image> _crystalsImage;  ///< Its object holds the crystal counter too.
    hearth::TweenHandle crystalsTweener;

private:
    static void Punch(hearth::ui::RectTransform* icon, hearth::TweenHandle& running);
    static int ShownCrystals();
};
