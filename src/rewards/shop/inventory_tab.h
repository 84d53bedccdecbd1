#pragma once
// One page of the shop: the list of the items of exactly one kind (the kind of `itemType`), its scroll view, and the
// tab button that chooses it.

#include "rewards/shop/items_view.h"

#include "ui/buttons/tab_button.h"

#include "platform/scene/event.h"
#include "platform/ui/scroll_rect.h"

namespace InventoryScreen {

class InventoryTab : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;

    void SetItems();
    void ClearItems();
    void SelectTab();
    void DeselectTab();
    void UpdateItemsState();
    void OnPressButton();
    InventoryScreen::ItemsView* GetItemsView() const { return itemsView.Get(); }

    hearth::Handle<hearth::ui::ScrollRect> scrollRect;
    hearth::Handle<InventoryScreen::ItemsView> itemsView;
    hearth::Handle<TabButton> chooseTabButton;
    std::shared_ptr<Inventory::Item> itemType;
    hearth::Event<InventoryTab*> OnSelectedEvent;
};

}  // namespace InventoryScreen
