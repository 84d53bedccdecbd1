#pragma once
// The room's income panel: the room level with its bar and the money the seated guests earn.

#include "core/screens/screen_element.h"

#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

class WidgetIdleMoney : public hearth::Component, public IScreenElement {
public:
    static constexpr const char* UPGRADE_GUIDE_FLAG = "shwoGuide_roomUpgrade8";
    static constexpr int UPGRADE_GUIDE_LEVEL = 8;

    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    void SetMoneyPerSecondCount(int count);
    void SetFillAmount(float amount);
    /// Does nothing: the shown level is the upgrade count.
    void SetLevel(int level);
    void UpdateLevelDisplay();

    hearth::ui::RectTransform* FocusItem() const { return _focusItem.Get(); }
    hearth::ui::RectTransform* FocusItemParent() const;

    hearth::Handle<hearth::ui::RectTransform> _focusItem;
    hearth::Handle<hearth::ui::Label> level;
    hearth::Handle<hearth::ui::Image> fillImage;
    hearth::Handle<hearth::ui::RectTransform> moneyIcon;
    hearth::Handle<hearth::ui::Label> MPSCount;
    hearth::TweenHandle fillTweener;
};
