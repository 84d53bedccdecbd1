#pragma once
// The shop: a page per item kind laid side by side under tabsParent, chosen by the tab buttons; the balances; the
// back button to the start screen. Every showing builds the lists anew.

#include "rewards/shop/inventory_tab.h"

#include "ui/screens/world_cover.h"

#include "core/screens/custom_button.h"
#include "core/screens/screen_element.h"

#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

#include <vector>

class ScreenInventory : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    /// The pages are not drawn while the shop's reveal covers them.
    void Update() override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return showing_; }

    void SelectTab(InventoryScreen::InventoryTab* tab);
    void Back();
    hearth::ui::Label* MoneyCountText() const { return moneyCountText.Get(); }
    hearth::ui::Label* CrystalsCountText() const { return crystalsCountText.Get(); }

    hearth::Handle<CustomButton> backButton;
    hearth::Handle<hearth::ui::RectTransform> tabsParent;
    hearth::Handle<hearth::ui::Label> moneyCountText;
    hearth::Handle<hearth::ui::Label> crystalsCountText;
    std::vector<hearth::Handle<InventoryScreen::InventoryTab>> InventoryTabs;

private:
    bool showing_ = false;
    WorldCover cover_;
};
